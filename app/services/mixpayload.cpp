/*
 * Turns cart entries and catalog recipes into one JSON object. buildMixPayload() finds the recipe
 * of each entry and lets mixRecipePayload() write it, in the order of the entries. Ingredients
 * without a positive quantity are left out, and the steps' references to them go too, so the
 * ingredients must be written before the steps.
 */
#include "mixpayload.h"

#include <QSet>

using strictjson::Json;
using strictjson::toStd;

// MixStream shows this text as the failure's message when the payload cannot be built.
UnknownMixRecipe::UnknownMixRecipe(const QString& id)
    : std::runtime_error("No recipe with id " + id.toStdString() + " in the plan") {}

Json mixRecipePayload(const Recipe& recipe, int servingsRequested) {
    Json ingredients = Json::array();
    QSet<QString> sentIds;
    for (qsizetype i = 0; i < recipe.ingredients.size(); ++i) {
        const Ingredient& ingredient = recipe.ingredients[i];
        // Written as a negation so that a NaN quantity is skipped as well as zero and negative
        // ones.
        if (!(ingredient.qty > 0))
            continue;
        // The number is the place in the recipe's own list, skipped ingredients included: if the
        // first has quantity 0 and the second has no id, the second is sent as "ing_1".
        const QString id = ingredient.id.isEmpty() ? QStringLiteral("ing_%1").arg(i) : ingredient.id;
        sentIds.insert(id);
        Json item = Json::object();
        item["id"] = toStd(id);
        item["name"] = toStd(ingredient.name);
        item["qty"] = double(ingredient.qty);
        item["unit"] = toStd(ingredient.unit);
        ingredients.push_back(std::move(item));
    }

    Json steps = Json::array();
    for (qsizetype i = 0; i < recipe.steps.size(); ++i) {
        const RecipeStep& step = recipe.steps[i];
        QString instruction = step.instruction;
        // An instruction of 300 units is sent as its first 220 plus the ellipsis, 221 in all; one
        // of exactly 220 stays whole.
        if (instruction.size() > mixInstructionLimit)
            instruction = instruction.left(mixInstructionLimit) + QStringLiteral("…");
        QStringList used;
        // Keeps only ids that were sent above, so a step names no ingredient that is absent from
        // the payload.
        for (const QString& id : step.ingredientsUsed)
            if (sentIds.contains(id))
                used.append(id);
        Json item = Json::object();
        item["id"] = toStd(step.id.isEmpty() ? QStringLiteral("step_%1").arg(i) : step.id);
        // Counts from 0, like the number in a made-up step id.
        item["order"] = i;
        item["instruction"] = toStd(instruction);
        item["duration_active_seconds"] = step.activeSeconds;
        item["duration_passive_seconds"] = step.passiveSeconds;
        item["equipment"] = strictjson::fromStringList(step.equipment);
        item["ingredients_used"] = strictjson::fromStringList(used);
        item["has_image"] = step.imageUrl.has_value();
        item["depends_on"] = strictjson::fromStringList(step.dependsOn);
        steps.push_back(std::move(item));
    }

    Json out = Json::object();
    out["id"] = toStd(recipe.id);
    out["name"] = toStd(recipe.name);
    out["servings_requested"] = servingsRequested;
    out["base_servings"] = recipe.servings;
    out["ingredients"] = std::move(ingredients);
    out["steps"] = std::move(steps);
    return out;
}

Json buildMixPayload(const QList<CartEntry>& entries, const QList<Recipe>& recipes, const QString& language) {
    Json list = Json::array();
    for (const CartEntry& entry : entries) {
        const auto it =
            std::find_if(recipes.begin(), recipes.end(), [&](const Recipe& r) { return r.id == entry.recipeId; });
        // One unknown recipe fails the whole payload; no shorter plan is sent.
        if (it == recipes.end())
            throw UnknownMixRecipe(entry.recipeId);
        // The entry's mealPreps becomes "servings_requested"; the recipe's own servings go beside
        // it as "base_servings".
        list.push_back(mixRecipePayload(*it, entry.mealPreps));
    }
    Json kitchen = Json::object();
    kitchen["oven_count"] = 1;
    kitchen["stovetop_burners"] = 4;
    kitchen["has_microwave"] = true;
    kitchen["has_air_fryer"] = false;
    Json preferences = Json::object();
    preferences["skill_level"] = "intermediate";
    // Sent as an explicit JSON null; the key is not left out.
    preferences["container_count"] = nullptr;
    preferences["language"] = toStd(language);
    Json out = Json::object();
    out["recipes"] = std::move(list);
    out["kitchen"] = std::move(kitchen);
    out["preferences"] = std::move(preferences);
    return out;
}
