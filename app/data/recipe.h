#pragma once
// A recipe as every view and controller sees it, with its ingredient lines and
// steps, and the readers that define the recipe format (the asset's objects and
// imported recipe objects). Records are immutable values.
//
// The readers walk JSON text parsed once (the ...View readers over a
// strictjson::JsonView); the fromJson/fromImported forms take an object already
// decoded into a Json tree and read it through its text with the same readers.

#include "data/optionalvalue.h"
#include "strictjson.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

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
    Q_GADGET
    QML_VALUE_TYPE(ingredient)
    Q_PROPERTY(QString qtyDisplay MEMBER qtyDisplay)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString note MEMBER note)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(double qty MEMBER qty)
    Q_PROPERTY(QString unit MEMBER unit)

public:
    QString qtyDisplay; // "2", "1 cup", "½", "1½ cups"
    QString name;
    QString note;
    QString id;       // slug, referenced by a step's ingredientsUsed
    double qty = 0.0; // for scaling
    QString unit;

    [[nodiscard]] static Ingredient fromView(const strictjson::JsonView& json);
    [[nodiscard]] static Ingredient fromJson(const strictjson::Json& json);
    friend bool operator==(const Ingredient&, const Ingredient&) = default;
};

// Optional fields read as null in views when absent.
struct RecipeStep {
    Q_GADGET
    QML_VALUE_TYPE(recipeStep)
    Q_PROPERTY(QString instruction MEMBER instruction)
    Q_PROPERTY(QVariant imageUrl READ imageUrlOrNull)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(int activeSeconds MEMBER activeSeconds)
    Q_PROPERTY(int passiveSeconds MEMBER passiveSeconds)
    Q_PROPERTY(QStringList equipment MEMBER equipment)
    Q_PROPERTY(QStringList ingredientsUsed MEMBER ingredientsUsed)
    Q_PROPERTY(QStringList dependsOn MEMBER dependsOn)
    Q_PROPERTY(QVariant timerSeconds READ timerSecondsOrNull)

public:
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

    [[nodiscard]] static RecipeStep fromView(const strictjson::JsonView& json);
    [[nodiscard]] static RecipeStep fromJson(const strictjson::Json& json);
    // The timer of a step with these times (see timerSeconds).
    [[nodiscard]] static std::optional<int> timerFor(int activeSeconds, int passiveSeconds);
    [[nodiscard]] QVariant imageUrlOrNull() const { return optionalToVariant(imageUrl); }
    [[nodiscard]] QVariant timerSecondsOrNull() const { return optionalToVariant(timerSeconds); }
    friend bool operator==(const RecipeStep&, const RecipeStep&) = default;
};

// Optional fields read as null in views when absent; the difficulty reads as its
// name ("easy", "medium", "hard").
struct Recipe {
    Q_GADGET
    QML_VALUE_TYPE(recipe)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString tagline MEMBER tagline)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QVariant imageUrl READ imageUrlOrNull)
    Q_PROPERTY(int minutes MEMBER minutes)
    Q_PROPERTY(QString difficulty READ difficultyText)
    Q_PROPERTY(QVariant calories READ caloriesOrNull)
    Q_PROPERTY(QVariant proteinG READ proteinGOrNull)
    Q_PROPERTY(QVariant carbsG READ carbsGOrNull)
    Q_PROPERTY(QVariant fatG READ fatGOrNull)
    Q_PROPERTY(int servings MEMBER servings)
    Q_PROPERTY(int fridgeDays MEMBER fridgeDays)
    Q_PROPERTY(QStringList tags MEMBER tags)
    Q_PROPERTY(QList<Ingredient> ingredients MEMBER ingredients)
    Q_PROPERTY(QList<RecipeStep> steps MEMBER steps)

public:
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
    [[nodiscard]] static Recipe fromView(const strictjson::JsonView& json, int index);
    [[nodiscard]] static Recipe fromJson(const strictjson::Json& json, int index);
    // An imported recipe object (from the import flow or the database).
    [[nodiscard]] static Recipe fromImportedView(const strictjson::JsonView& json);
    [[nodiscard]] static Recipe fromImported(const strictjson::Json& json);

    [[nodiscard]] QVariant imageUrlOrNull() const { return optionalToVariant(imageUrl); }
    [[nodiscard]] QString difficultyText() const { return difficultyName(difficulty); }
    [[nodiscard]] QVariant caloriesOrNull() const { return optionalToVariant(calories); }
    [[nodiscard]] QVariant proteinGOrNull() const { return optionalToVariant(proteinG); }
    [[nodiscard]] QVariant carbsGOrNull() const { return optionalToVariant(carbsG); }
    [[nodiscard]] QVariant fatGOrNull() const { return optionalToVariant(fatG); }

    friend bool operator==(const Recipe&, const Recipe&) = default;
};

Q_DECLARE_METATYPE(Ingredient)
Q_DECLARE_METATYPE(RecipeStep)
Q_DECLARE_METATYPE(Recipe)
