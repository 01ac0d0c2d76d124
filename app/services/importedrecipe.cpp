/*
 * Turns the JSON about an imported recipe and its review into checked values. The fromJson
 * functions check the outer shape and pass texts through TextBounds, which shortens a long text,
 * while an over-long id is refused with an error. ImportedRecipe keeps the recipe as a JSON object
 * that its accessors read anew on each call, so a number or list of the wrong type surfaces there
 * and not in fromJson.
 */
#include "importedrecipe.h"

#include "boundedtext.h"

using namespace strictjson;

namespace {

// An absent list gives an empty one, while a single element that is not an object fails the whole
// call.
QList<Json> objectList(const Json& recipe, std::string_view key) {
    QList<Json> out;
    const Json* list = optArray(recipe, key);
    if (!list)
        return out;
    for (const Json& element : *list)
        out.append(requireObject(element, key));
    return out;
}

// Keeps a missing number apart from 0; a value of another type goes to requireDouble to be refused
// and is not taken as missing.
std::optional<double> optionalNumber(const Json& recipe, std::string_view key) {
    if (isAbsent(recipe, key))
        return std::nullopt;
    return requireDouble(recipe, key);
}

// Counts the elements without looking at them, so a list that objectList refuses for one bad
// element still has a length here.
int lengthOf(const Json& recipe, std::string_view key) {
    const Json* list = optArray(recipe, key);
    return list ? int(list->size()) : 0;
}

// Keeps every text within `value` as TextBounds keeps it, within `length` characters.
void keepTexts(Json& value, qsizetype length, TextBounds::Lines lines = TextBounds::Lines::one) {
    if (value.is_string()) {
        // A text already within its bounds ends here, without the conversion to QString and back.
        if (TextBounds::keptAsIs(value.get_ref<const std::string&>(), length))
            return;
        const QString text = toQString(value.get_ref<const std::string&>());
        const QString kept = TextBounds::kept(text, length, lines);
        if (kept != text)
            value = toStd(kept);
    } else if (value.is_array() || value.is_object()) {
        // For an object this walks the values; its keys stay as they came. Numbers, booleans and
        // null match neither branch and are left alone.
        for (Json& element : value)
            keepTexts(element, length, lines);
    }
}

// The recipe's texts: its name and tagline short, its description and the
// steps' instructions over lines, every other text on one line.
void keepRecipeTexts(Json& recipe) {
    using Lines = TextBounds::Lines;
    for (auto& [key, value] : recipe.items()) {
        if (key == "name" || key == "tagline") {
            keepTexts(value, TextBounds::name);
        } else if (key == "description") {
            keepTexts(value, TextBounds::passage, Lines::several);
        } else if (key == "steps" && value.is_array()) {
            for (Json& step : value) {
                // A step that is not an object is still bounded here, not refused; steps() refuses
                // it when the list is read.
                if (!step.is_object()) {
                    keepTexts(step, TextBounds::passage);
                    continue;
                }
                // With "instruction" as "a\nb" and "title" as "c\nd", the first is kept as several
                // lines and the second as one.
                for (auto& [stepKey, stepValue] : step.items())
                    keepTexts(stepValue, TextBounds::passage, stepKey == "instruction" ? Lines::several : Lines::one);
            }
        } else {
            keepTexts(value, TextBounds::passage);
        }
    }
}

// An id goes back to the backend, or into step keys and the stored cook
// session: past its bound it is refused, never cut.
void refuseLongId(const Json& object) {
    // contains comes first because operator[] on a const object must not be given a missing key.
    const Json* id = object.is_object() && object.contains("id") ? &object["id"] : nullptr;
    if (!id || !id->is_string())
        return;
    if (const auto refusal = TextBounds::tokenRefusal(toQString(id->get_ref<const std::string&>()), TextBounds::id))
        throw JsonError("id", "an id may not hold " + refusal->toStdString());
}

} // namespace

ReviewQuestion ReviewQuestion::fromJson(const Json& json) {
    requireObject(json, "question");
    refuseLongId(json);
    std::optional<QString> defaultAnswer = optionalString(json, "default");
    // An absent default stays nullopt, distinct from an empty one.
    if (defaultAnswer)
        TextBounds::keepInPlace(*defaultAnswer, TextBounds::message);
    return {requireString(json, "id"), TextBounds::kept(requireString(json, "question"), TextBounds::message),
            std::move(defaultAnswer)};
}

// The fields and the confidence are checked and then dropped: the result holds the questions and
// canExtract, yet one malformed field still fails the whole review.
ReviewResult ReviewResult::fromJson(const Json& json) {
    requireObject(json, "review");
    for (const Json& field : requireArray(json, "fields")) {
        requireObject(field, "fields");
        (void)requireString(field, "name");
        (void)requireString(field, "status");
        checkOptional(field, "note", Kind::String);
    }
    ReviewResult result;
    for (const Json& question : requireArray(json, "questions"))
        result.questions.append(ReviewQuestion::fromJson(question));
    (void)requireString(json, "confidence");
    result.canExtract = requireBool(json, "canExtract");
    return result;
}

ImportedRecipe ImportedRecipe::fromJson(const Json& json) {
    requireObject(json, "extraction");
    ImportedRecipe out;
    out.recipe = requireObjectAt(json, "recipe");
    out.warnings = requireStringList(json, "warnings");
    for (QString& warning : out.warnings)
        TextBounds::keepInPlace(warning, TextBounds::message);
    // Shown in the preview and the library, and stored as it is here.
    refuseLongId(out.recipe);
    // Runs after the id check because it passes the recipe's id through keepTexts too: the check
    // must see the id as it came, not shortened.
    keepRecipeTexts(out.recipe);
    return out;
}

QString ImportedRecipe::name() const { return optString(recipe, "name", QStringLiteral("Untitled")); }

QString ImportedRecipe::tagline() const { return optString(recipe, "tagline"); }

std::optional<double> ImportedRecipe::calories() const { return optionalNumber(recipe, "calories"); }

std::optional<double> ImportedRecipe::proteinG() const { return optionalNumber(recipe, "proteinG"); }

QList<Json> ImportedRecipe::ingredients() const { return objectList(recipe, "ingredients"); }

QList<Json> ImportedRecipe::steps() const { return objectList(recipe, "steps"); }

// Cheaper than ingredients().size(), which checks and copies each element.
int ImportedRecipe::ingredientCount() const { return lengthOf(recipe, "ingredients"); }

int ImportedRecipe::stepCount() const { return lengthOf(recipe, "steps"); }
