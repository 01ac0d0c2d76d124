/*
 * Stateless rules behind the import pages: they build the texts, answers, figures and timings that
 * the view models show or send. The review page chains several of them, from presets to initial
 * answers to the answers sent, and from an element's start to its interval to its eased value.
 * Missing input mostly yields an empty string, list or optional, which callers test for.
 */
#include "screens/import/importrules.h"

#include "platform/httpclient.h"
#include "widgets/curves.h"
#include "widgets/uifunctions.h"

#include <algorithm>
#include <cmath>

using strictjson::Json;

namespace ImportRules {

QString profileContext(const UserProfile& profile) {
    QStringList lines;
    if (profile.goal && !profile.goal->isEmpty())
        lines.append(QStringLiteral("Goal: ") + *profile.goal);
    if (!profile.dietaryRestrictions.isEmpty())
        lines.append(QStringLiteral("Dietary restrictions: ") + profile.dietaryRestrictions.join(QStringLiteral(", ")));
    if (!profile.allergies.isEmpty())
        lines.append(QStringLiteral("Allergies: ") + profile.allergies.join(QStringLiteral(", ")));
    if (!profile.excludedIngredients.isEmpty())
        lines.append(QStringLiteral("Excluded ingredients: ") + profile.excludedIngredients.join(QStringLiteral(", ")));
    // Added unconditionally, so the context is never empty even for a blank profile.
    lines.append(QStringLiteral("Household size: ") + QString::number(profile.householdSize));
    return lines.join(QLatin1Char('\n'));
}

bool isLongEnough(const QString& text) { return text.trimmed().size() >= minimumTextLength; }

Badge badge(bool hasStats, int limit, int today) {
    if (!hasStats)
        return {};
    // Keeps the upper bound of the clamp below from falling under its lower bound, which
    // std::clamp does not allow. With limit 5, 4 imports today leave 1 and a warning; 7 imports
    // give -2, clamped to 0.
    const int cap = std::max(limit, 0);
    const int remaining = std::clamp(cap - today, 0, cap);
    return {true, remaining, remaining <= 1,
            UiFunctions::countLabel(remaining, QStringLiteral("import")) + QStringLiteral(" left today")};
}

// Rethrowing is how the stored exception's type is found. The pointer must not be null, since
// rethrowing a null one is undefined.
std::optional<int> failureStatus(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const HttpError& error) {
        return error.statusCode();
    } catch (...) {
        return std::nullopt;
    }
}

QString failureText(Page page, std::optional<int> status) {
    // An empty status compares unequal to 429, so a failure without an answer goes on to the
    // page's own text.
    if (status == 429)
        return page == Page::Review ? QStringLiteral("Daily import limit reached. Try again tomorrow.")
                                    : QStringLiteral("Daily scan limit reached. Try again tomorrow.");
    switch (page) {
    case Page::Text:
        return QStringLiteral("Could not reach server. Check your connection.");
    case Page::Image:
        return QStringLiteral("Could not reach server.");
    case Page::Review:
        // Leaves the switch for the general failure text below.
        break;
    }
    return QString::fromUtf8(importFailedText);
}

QStringList presets(const QString& questionId) {
    if (questionId == u"q_portions")
        return {QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("8")};
    return {};
}

// A default wins even when it is not among the presets; for "q_portions" without one the result is
// "2".
QString initialAnswer(const ReviewQuestion& question) {
    if (question.defaultAnswer)
        return *question.defaultAnswer;
    const QStringList options = presets(question.id);
    return options.isEmpty() ? QString() : options.first();
}

std::optional<ReviewAnswers> answers(const QList<ReviewQuestion>& questions, const QHash<QString, QString>& selected,
                                     const QHash<QString, QString>& typed) {
    ReviewAnswers result;
    for (const ReviewQuestion& question : questions) {
        // Presets decide which map is read, matching how the review page fills them. Typed text of
        // only spaces trims to empty and is dropped.
        const QString answer =
            presets(question.id).isEmpty() ? typed.value(question.id).trimmed() : selected.value(question.id);
        if (!answer.isEmpty())
            result.append({question.id, answer});
    }
    if (result.isEmpty())
        return std::nullopt;
    return result;
}

// A start of 0.10 gives 0.10 to 0.55; a start of 0.75 gives 0.75 to 1.0, a shorter run because the
// end is clamped.
Interval interval(double start) { return {std::clamp(start, 0.0, 1.0), std::clamp(start + 0.45, 0.0, 1.0)}; }

// Questions follow one another by 0.13: 0.10, 0.23, 0.36. From index 7 the value passes 1, and
// interval() clamps it.
double questionStart(int index) { return 0.10 + 0.13 * index; }

// The cap leaves the button a visible run: 6 questions would give 0.93, but 0.85 is used and the
// reveal ends at 1.0.
double buttonStart(int questionCount) { return std::clamp(0.15 + 0.13 * questionCount, 0.0, 0.85); }

double entranceValue(Interval interval, double progress) {
    // Tested first, so an interval clamped to 1..1 still shows its element at progress 1. The two
    // tests together also keep a zero-length interval away from the division below.
    if (progress >= interval.end)
        return 1.0;
    if (progress <= interval.begin)
        return 0.0;
    // Progress rescaled to the interval: 0.325 within 0.10 to 0.55 gives 0.5, which the curve then
    // eases.
    const double local = (progress - interval.begin) / (interval.end - interval.begin);
    return Curve::cubicAt(0, 0, 0.58, 1.0, local);
}

namespace {

// Truncates toward zero instead of rounding, so 12.9 shows as 12.
QString wholeNumber(double value) { return QString::number(static_cast<qint64>(std::trunc(value))); }

} // namespace

QList<FigureCell> previewCells(const ImportedRecipe& recipe) {
    QList<FigureCell> cells;
    // A figure of the wrong type may throw here; the preview page catches that and builds its own
    // shorter list.
    if (const std::optional<double> calories = recipe.calories())
        cells.append({QStringLiteral("Cal"), wholeNumber(*calories)});
    if (const std::optional<double> protein = recipe.proteinG())
        cells.append({QStringLiteral("Protein"), wholeNumber(*protein) + QLatin1Char('g')});
    cells.append({QStringLiteral("Ingredients"), QString::number(recipe.ingredientCount())});
    cells.append({QStringLiteral("Steps"), QString::number(recipe.stepCount())});
    return cells;
}

QString resolveInstruction(QString instruction, const QList<Json>& ingredients) {
    for (const Json& ingredient : ingredients) {
        const QString id = textField(ingredient, "id");
        const QString name = textField(ingredient, "name");
        if (id.isEmpty() || name.isEmpty())
            continue;
        // The bracketed form goes first, so the brackets vanish with the id: for id "i1" named
        // Flour, "Add (i1)" becomes "Add Flour". Replacing the bare id first would leave "Add
        // (Flour)".
        instruction.replace(QLatin1Char('(') + id + QLatin1Char(')'), name, Qt::CaseSensitive);
        instruction.replace(id, name, Qt::CaseSensitive);
    }
    return instruction;
}

// Absent keys, values of another type and non-objects all give the same empty string, so callers
// can't tell them apart.
QString textField(const Json& object, const char* key) {
    if (!object.is_object())
        return {};
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? strictjson::toQString(found->get<std::string>()) : QString();
}

} // namespace ImportRules
