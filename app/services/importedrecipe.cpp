#include "importedrecipe.h"

#include "boundedtext.h"

using namespace strictjson;

namespace {

QList<Json> objectList(const Json& recipe, std::string_view key) {
    QList<Json> out;
    const Json* list = optArray(recipe, key);
    if (!list)
        return out;
    for (const Json& element : *list)
        out.append(requireObject(element, key));
    return out;
}

std::optional<double> optionalNumber(const Json& recipe, std::string_view key) {
    if (isAbsent(recipe, key))
        return std::nullopt;
    return requireDouble(recipe, key);
}

int lengthOf(const Json& recipe, std::string_view key) {
    const Json* list = optArray(recipe, key);
    return list ? int(list->size()) : 0;
}

// Cuts every text within `value` to `length` characters.
void cutTexts(Json& value, qsizetype length) {
    if (value.is_string()) {
        // A text of no more bytes than the bound holds no more characters.
        if (qsizetype(value.get_ref<const std::string&>().size()) <= length)
            return;
        QString text = toQString(value.get_ref<const std::string&>());
        if (TextBounds::cutInPlace(text, length))
            value = toStd(text);
    } else if (value.is_array() || value.is_object()) {
        for (Json& element : value)
            cutTexts(element, length);
    }
}

// An id goes back to the backend, or into step keys and the stored cook
// session: past its bound it is refused, never cut.
void refuseLongId(const Json& object) {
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
    if (defaultAnswer)
        TextBounds::cutInPlace(*defaultAnswer, TextBounds::message);
    return {requireString(json, "id"), TextBounds::cut(requireString(json, "question"), TextBounds::message),
            std::move(defaultAnswer)};
}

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
        TextBounds::cutInPlace(warning, TextBounds::message);
    // Shown in the preview and the library, and stored as it is here.
    refuseLongId(out.recipe);
    cutTexts(out.recipe, TextBounds::passage);
    for (const char* key : {"name", "tagline"})
        if (const auto it = out.recipe.find(key); it != out.recipe.end())
            cutTexts(*it, TextBounds::name);
    return out;
}

QString ImportedRecipe::name() const { return optString(recipe, "name", QStringLiteral("Untitled")); }

QString ImportedRecipe::tagline() const { return optString(recipe, "tagline"); }

std::optional<double> ImportedRecipe::calories() const { return optionalNumber(recipe, "calories"); }

std::optional<double> ImportedRecipe::proteinG() const { return optionalNumber(recipe, "proteinG"); }

QList<Json> ImportedRecipe::ingredients() const { return objectList(recipe, "ingredients"); }

QList<Json> ImportedRecipe::steps() const { return objectList(recipe, "steps"); }

int ImportedRecipe::ingredientCount() const { return lengthOf(recipe, "ingredients"); }

int ImportedRecipe::stepCount() const { return lengthOf(recipe, "steps"); }
