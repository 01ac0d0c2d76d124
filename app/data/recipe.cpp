/*
 * Turns recipe JSON into records, applying defaults and range checks on the way. Asset and
 * imported recipes share readRecipe; a flag decides whether pictures come from the picture tables
 * or from the JSON's own keys. Already decoded JSON is written out and parsed again, so it ends in
 * the same fromView readers as text does. The remaining functions convert enums to and from the
 * names used in storage and pick a step's timer.
 */
#include "data/recipe.h"

#include "data/picturetables.h"
#include "jsonview.h"

using namespace strictjson;

namespace {

// Ints held by the records come from 64-bit JSON numbers; out of range is a type error.
int toInt(std::int64_t value, std::string_view key) { return narrow<int>(value, key); }

// An absent number stays absent rather than becoming 0, so "unknown calories" and "no calories"
// remain different.
std::optional<int> toOptionalInt(const std::optional<std::int64_t>& value, std::string_view key) {
    if (!value)
        return std::nullopt;
    return toInt(*value, key);
}

// Any other text reads as easy, and the comparison is case-sensitive: "Hard" gives easy.
RecipeDifficulty difficultyFromText(const QString& text) {
    if (text == QLatin1String("medium"))
        return RecipeDifficulty::medium;
    if (text == QLatin1String("hard"))
        return RecipeDifficulty::hard;
    return RecipeDifficulty::easy;
}

// A step, optionally with its picture taken from the step picture table instead of
// its own `imageUrl` key (the key is then neither read nor checked).
RecipeStep readStep(const JsonView& json, const QString* pictureOverride) {
    requireObject(json, "steps");
    RecipeStep step;
    step.id = optString(json, "id");
    step.instruction = optString(json, "instruction");
    // A null override means the table has no picture for this step, or the recipe is not an asset
    // one; then the step's own key decides.
    step.imageUrl = pictureOverride ? std::optional<QString>(*pictureOverride) : optionalString(json, "imageUrl");
    step.activeSeconds = toInt(optInteger(json, "duration_active_seconds", 0), "duration_active_seconds");
    step.passiveSeconds = toInt(optInteger(json, "duration_passive_seconds", 0), "duration_passive_seconds");
    step.equipment = optStringList(json, "equipment");
    step.ingredientsUsed = optStringList(json, "ingredients_used");
    step.dependsOn = optStringList(json, "depends_on");
    // Derived from the two durations, so it must come after both are read.
    step.timerSeconds = RecipeStep::timerFor(step.activeSeconds, step.passiveSeconds);
    return step;
}

// The step picture of an asset step: by the step's `id` when that is a string.
const QString* assetStepPicture(const QString& recipeId, const JsonView& step) {
    // This runs before readStep has checked the step, so it has to put up with any shape. It
    // answers null for a malformed step and leaves the complaint to readStep.
    if (!step.isObject())
        return nullptr;
    const std::optional<JsonView> id = step.find("id");
    if (!id || !id->isString())
        return nullptr;
    const std::string_view text = id->text();
    return stepPicture(recipeId, QString::fromUtf8(text.data(), qsizetype(text.size())));
}

// The keys both recipe readers share. `assetRecipe` chooses how step pictures are found.
Recipe readRecipe(const JsonView& json, bool assetRecipe) {
    requireObject(json, "recipe");
    Recipe recipe;
    recipe.id = requireString(json, "id");
    recipe.name = requireString(json, "name");
    recipe.tagline = optString(json, "tagline");
    recipe.description = optString(json, "description");
    if (!assetRecipe)
        recipe.imageUrl = optionalString(json, "imageUrl");
    // Only the sum is kept. With neither key the recipe takes 15 + 20 = 35 minutes; with just a
    // cookMinutes of 45 it takes 60.
    const std::int64_t prepMinutes = optInteger(json, "prepMinutes", 15);
    const std::int64_t cookMinutes = optInteger(json, "cookMinutes", 20);
    // Each fits in 64 bits; their sum is checked before it could overflow.
    if ((cookMinutes > 0 && prepMinutes > std::numeric_limits<std::int64_t>::max() - cookMinutes) ||
        (cookMinutes < 0 && prepMinutes < std::numeric_limits<std::int64_t>::min() - cookMinutes))
        throw JsonError("cookMinutes", "value out of range");
    // The sum fits in 64 bits by now but may still be too large for an int, so it is narrowed with
    // a check too.
    recipe.minutes = toInt(prepMinutes + cookMinutes, "cookMinutes");
    recipe.difficulty = difficultyFromText(optString(json, "difficulty", QStringLiteral("easy")));
    recipe.calories = toOptionalInt(optionalTruncated(json, "calories"), "calories");
    recipe.proteinG = toOptionalInt(optionalTruncated(json, "proteinG"), "proteinG");
    recipe.carbsG = toOptionalInt(optionalTruncated(json, "carbsG"), "carbsG");
    recipe.fatG = toOptionalInt(optionalTruncated(json, "fatG"), "fatG");
    recipe.servings = toInt(optTruncated(json, "servings", 4), "servings");
    recipe.fridgeDays = toInt(optTruncated(json, "fridgeDays", 4), "fridgeDays");
    recipe.tags = optStringList(json, "tags");

    if (const auto ingredients = optArray(json, "ingredients")) {
        recipe.ingredients.reserve(qsizetype(ingredients->size()));
        for (const JsonView element : *ingredients)
            recipe.ingredients.append(Ingredient::fromView(element));
    }
    if (const auto steps = optArray(json, "steps")) {
        recipe.steps.reserve(qsizetype(steps->size()));
        // Step pictures are looked up by recipe.id, so the id must have been read before the
        // steps.
        for (const JsonView element : *steps)
            recipe.steps.append(readStep(element, assetRecipe ? assetStepPicture(recipe.id, element) : nullptr));
    }

    // Checked for their kind only; no field of the record takes their values.
    checkOptional(json, "freezable", Kind::Bool);
    checkOptional(json, "freezerDays", Kind::Number);
    checkOptional(json, "sourceUrl", Kind::String);
    return recipe;
}

// Reads a decoded object through its text, so that it meets the very reader (and
// the rules) that text from the asset and the database meets.
template <typename Read>
auto readDecoded(const Json& json, Read read) {
    // The text and its parsed form both end with this call, so `read` must return a record that
    // owns its data, never a view into them.
    const std::string text = dump(json);
    const ParsedText parsed(text);
    return read(parsed.root());
}

} // namespace

QString cookStrategyName(CookStrategy strategy) {
    switch (strategy) {
    case CookStrategy::classic:
        return QStringLiteral("classic");
    case CookStrategy::optimized:
        return QStringLiteral("optimized");
    }
    // Reached only by a value outside the enumerators, for instance one cast from an int.
    return QStringLiteral("classic");
}

// Unlike a difficulty, an unknown name gives none, so the caller can tell it from "classic" and
// choose its own default.
std::optional<CookStrategy> cookStrategyFromName(const QString& name) {
    if (name == QLatin1String("classic"))
        return CookStrategy::classic;
    if (name == QLatin1String("optimized"))
        return CookStrategy::optimized;
    return std::nullopt;
}

// The reverse of difficultyFromText: each name written here reads back as the same difficulty.
QString difficultyName(RecipeDifficulty difficulty) {
    switch (difficulty) {
    case RecipeDifficulty::easy:
        return QStringLiteral("easy");
    case RecipeDifficulty::medium:
        return QStringLiteral("medium");
    case RecipeDifficulty::hard:
        return QStringLiteral("hard");
    }
    return QStringLiteral("easy");
}

Ingredient Ingredient::fromView(const JsonView& json) {
    requireObject(json, "ingredients");
    Ingredient ingredient;
    ingredient.id = optString(json, "id");
    ingredient.name = optString(json, "name");
    // A written display text wins over the number; qty is still read and stored beside it.
    const std::optional<QString> display = optionalString(json, "qtyDisplay");
    ingredient.qty = optDouble(json, "qty", 0.0);
    if (display) {
        ingredient.qtyDisplay = *display;
    } else if (!isAbsent(json, "qty")) {
        // The number as it was written: 2 stays "2", 0.5 reads "0.5".
        ingredient.qtyDisplay = toQString(numberText(*json.find("qty")));
    } // neither key: no quantity to show, the text stays empty
    ingredient.unit = optString(json, "unit");
    ingredient.note = optString(json, "note");
    return ingredient;
}

// Passive time wins when there is some: 300 active and 1800 passive seconds give a timer of 1800,
// not 2100. Zero or negative durations count as none, and a step with neither has no timer.
std::optional<int> RecipeStep::timerFor(int activeSeconds, int passiveSeconds) {
    if (passiveSeconds > 0)
        return passiveSeconds;
    if (activeSeconds > 0)
        return activeSeconds;
    return std::nullopt;
}

RecipeStep RecipeStep::fromView(const JsonView& json) { return readStep(json, nullptr); }

// `index` is the recipe's position in the asset and matters only when the picture table lacks its
// id. An asset recipe therefore always has a picture, and an `imageUrl` key in its JSON is not
// used.
Recipe Recipe::fromView(const JsonView& json, int index) {
    Recipe recipe = readRecipe(json, true);
    const QString* picture = recipePicture(recipe.id);
    recipe.imageUrl = picture ? *picture : fallbackRecipePicture(index);
    return recipe;
}

// No index and no fallback here: an imported recipe without a picture keeps none.
Recipe Recipe::fromImportedView(const JsonView& json) { return readRecipe(json, false); }

Ingredient Ingredient::fromJson(const Json& json) {
    return readDecoded(json, [](const JsonView& view) { return fromView(view); });
}

RecipeStep RecipeStep::fromJson(const Json& json) {
    return readDecoded(json, [](const JsonView& view) { return fromView(view); });
}

// The index travels in the lambda because the JSON does not hold it.
Recipe Recipe::fromJson(const Json& json, int index) {
    return readDecoded(json, [index](const JsonView& view) { return fromView(view, index); });
}

Recipe Recipe::fromImported(const Json& json) {
    return readDecoded(json, [](const JsonView& view) { return fromImportedView(view); });
}
