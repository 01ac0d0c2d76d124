#include "importedrecipe.h"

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

} // namespace

ReviewQuestion ReviewQuestion::fromJson(const Json& json) {
    requireObject(json, "question");
    return {requireString(json, "id"), requireString(json, "question"), optionalString(json, "default")};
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
