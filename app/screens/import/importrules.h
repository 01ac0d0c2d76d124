#pragma once
// The small decisions of the recipe import pages, as pure functions: the user
// context sent with a review, the length rule, the remaining-imports badge, the
// failure texts, the review page's selections, answers and staggered entrance,
// and the preview's figures and step texts.

#include "data/userprofile.h"
#include "services/importedrecipe.h"
#include "services/recipeimportservice.h"
#include "widgets/figurecell.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>

namespace ImportRules {

// One to five lines describing the user: goal, diets, allergies, exclusions
// (each only when set) and "Household size: N" always, in that order.
[[nodiscard]] QString profileContext(const UserProfile& profile);

inline constexpr int minimumTextLength = 5;
// A pasted text is worth a review once it has 5 characters after trimming.
[[nodiscard]] bool isLongEnough(const QString& text);

// The remaining imports of today: none without usage figures; otherwise the
// limit minus today's imports within 0..limit (a negative limit counts as 0),
// in the warning colour at 1 or less; a screen reader hears `name`
// ("1 import left today").
struct Badge {
    bool shown = false;
    int remaining = 0;
    bool warning = false;
    QString name;
    friend bool operator==(const Badge&, const Badge&) = default;
};
[[nodiscard]] Badge badge(bool hasStats, int limit, int today);

// Where a call failed: the text page, the image page or the review page each
// have their own words.
enum class Page { Text, Image, Review };
inline constexpr const char* tooShortText = "Describe the recipe — at least a name and a few ingredients.";
inline constexpr const char* cannotExtractText = "Add a recipe name and at least one ingredient.";
inline constexpr const char* unreadablePhotoText = "Could not read the photo.";
// A chosen file larger than any photo.
inline constexpr const char* tooLargePhotoText = "The photo is too large.";
inline constexpr const char* importFailedText = "Import failed. Try again.";
// The HTTP status a failure carries, when it is the HTTP client's and had an answer.
[[nodiscard]] std::optional<int> failureStatus(const std::exception_ptr& failure);
[[nodiscard]] QString failureText(Page page, std::optional<int> status);

// Preset answers by question id (only "q_portions": 2, 4, 6, 8).
[[nodiscard]] QStringList presets(const QString& questionId);
// What a question starts with: its default, else its first preset, else "".
[[nodiscard]] QString initialAnswer(const ReviewQuestion& question);
// The answers sent with the extraction, in question order: a preset question's
// selection, any other's typed text trimmed; empty answers left out; none at
// all when nothing is left.
[[nodiscard]] std::optional<ReviewAnswers> answers(const QList<ReviewQuestion>& questions,
                                                   const QHash<QString, QString>& selected,
                                                   const QHash<QString, QString>& typed);

// The review page's entrance: one 700 ms progress; each element runs over
// [start, start + 0.45] clamped to 0..1 with the plain ease-out.
inline constexpr int entranceMs = 700;
struct Interval {
    double begin = 0;
    double end = 0;
    friend bool operator==(const Interval&, const Interval&) = default;
};
[[nodiscard]] Interval interval(double start);
[[nodiscard]] double questionStart(int index);
[[nodiscard]] double buttonStart(int questionCount);
// The element's eased value (0 hidden, 1 in place) at the entrance's progress.
[[nodiscard]] double entranceValue(Interval interval, double progress);

// Preview figures: "Cal" and "Protein" only when the recipe has them (whole
// numbers, fraction dropped), then "Ingredients" and "Steps".
[[nodiscard]] QList<FigureCell> previewCells(const ImportedRecipe& recipe);
// Ingredient ids in an instruction replaced by names: "(id)" first, then the
// bare id, plain text, case-sensitive, in list order; an ingredient without
// id or name is skipped.
[[nodiscard]] QString resolveInstruction(QString instruction, const QList<strictjson::Json>& ingredients);

// A text entry of a backend object ("name", "qtyDisplay"); empty when absent
// or not a text.
[[nodiscard]] QString textField(const strictjson::Json& object, const char* key);

} // namespace ImportRules
