#pragma once
// A recipe as every view and controller sees it, with its ingredient lines and
// steps, and the readers that define the recipe format (the asset's objects and
// imported recipe objects). Records are immutable values.
//
// The readers walk JSON text parsed once (strictjson::JsonView); each also takes
// an object already decoded into a Json tree, which it reads through its text.

#include "strictjson.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace strictjson {
class JsonView;
}

enum class RecipeDifficulty { easy, medium, hard };

// How a plan is cooked: recipe after recipe, or along one merged timeline.
// Stored by name ("classic", "optimized").
enum class CookStrategy { classic, optimized };

[[nodiscard]] QString cookStrategyName(CookStrategy strategy);
// Reads a stored name; any other text is none.
[[nodiscard]] std::optional<CookStrategy> cookStrategyFromName(const QString& name);
[[nodiscard]] QString difficultyName(RecipeDifficulty difficulty);

struct Ingredient {
    QString qtyDisplay; // "2", "1 cup", "½", "1½ cups"
    QString name;
    QString note;
    QString id;       // slug, referenced by a step's ingredientsUsed
    double qty = 0.0; // for scaling
    QString unit;

    [[nodiscard]] static Ingredient fromJson(const strictjson::JsonView& json);
    [[nodiscard]] static Ingredient fromJson(const strictjson::Json& json);
    friend bool operator==(const Ingredient&, const Ingredient&) = default;
};

struct RecipeStep {
    QString instruction;
    std::optional<QString> imageUrl;
    QString id; // "step_0", referenced by dependsOn
    int activeSeconds = 0;
    int passiveSeconds = 0;
    QStringList equipment;
    QStringList ingredientsUsed;
    QStringList dependsOn;
    // Passive seconds when above 0, else active seconds when above 0, else none.
    std::optional<int> timerSeconds;

    [[nodiscard]] static RecipeStep fromJson(const strictjson::JsonView& json);
    [[nodiscard]] static RecipeStep fromJson(const strictjson::Json& json);
    // The timer of a step with these times (see timerSeconds).
    [[nodiscard]] static std::optional<int> timerFor(int activeSeconds, int passiveSeconds);
    friend bool operator==(const RecipeStep&, const RecipeStep&) = default;
};

struct Recipe {
    QString id;
    QString name;
    QString tagline;
    QString description;
    std::optional<QString> imageUrl;
    int minutes = 0; // prepMinutes + cookMinutes
    RecipeDifficulty difficulty = RecipeDifficulty::easy;
    std::optional<int> calories;
    std::optional<int> proteinG;
    std::optional<int> carbsG;
    std::optional<int> fatG;
    int servings = 4;
    int fridgeDays = 4;
    QStringList tags;
    QList<Ingredient> ingredients;
    QList<RecipeStep> steps; // a step's position is its index in step keys

    // One element of the recipe asset; `index` (its position in the asset) only
    // chooses the fallback picture. Pictures come from the picture tables.
    [[nodiscard]] static Recipe fromJson(const strictjson::JsonView& json, int index);
    [[nodiscard]] static Recipe fromJson(const strictjson::Json& json, int index);
    // An imported recipe object (from the import flow or the database).
    [[nodiscard]] static Recipe fromImported(const strictjson::JsonView& json);
    [[nodiscard]] static Recipe fromImported(const strictjson::Json& json);

    friend bool operator==(const Recipe&, const Recipe&) = default;
};
