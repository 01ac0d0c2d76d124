/*
 * Answers allergen questions by plain substring search: an id is turned into keywords through a
 * table, the recipe's ingredient names are folded to one case, and the answer is yes at the first
 * name that contains a keyword. The question about one allergen and the one about several share
 * these steps. Nothing but the table is kept between calls.
 */
#include "data/allergens.h"
#include "utils/foldcase.h"

#include <utility>

namespace {

using Table = QList<std::pair<QString, QStringList>>;

const Table& table() {
    // Keywords must be written in lower case, since they are looked for as they stand in names
    // already folded. One stem covers its longer forms: "tomato" finds "cherry tomatoes".
    static const Table map = {
        {"peanuts", {"peanut"}},
        {"tree-nuts", {"almond", "walnut", "cashew", "pecan", "hazelnut", "pistachio", "macadamia", "pine nut"}},
        {"shellfish", {"shrimp", "crab", "lobster", "prawn", "scallop", "crawfish", "crayfish"}},
        {"molluscs", {"squid", "octopus", "clam", "oyster", "mussel", "abalone"}},
        {"fish",
         {"salmon", "tuna", "cod", "tilapia", "anchovy", "halibut", "trout", "sardine", "bass", "catfish", "flounder"}},
        {"dairy",
         {"milk", "cheese", "butter", "cream", "yogurt", "parmesan", "mozzarella", "cheddar", "feta", "ricotta",
          "halloumi", "whey", "ghee", "kefir", "brie", "gouda"}},
        {"eggs", {"egg"}},
        {"soy", {"soy", "tofu", "edamame", "tamari", "miso", "tempeh", "natto"}},
        {"sesame", {"sesame", "tahini"}},
        {"wheat",
         {"flour", "bread", "pasta", "noodle", "breadcrumb", "tortilla", "pita", "couscous", "farro", "bulgur",
          "semolina", "orzo", "wheat"}},
        {"mustard", {"mustard"}},
        {"celery", {"celery", "celeriac"}},
        {"lupin", {"lupin", "lupine"}},
        {"sulphites", {"wine", "vinegar", "dried fruit", "sulphite", "sulfite"}},
        {"corn", {"corn", "maize", "cornstarch", "cornmeal", "polenta", "grits"}},
        {"coconut", {"coconut"}},
        {"garlic", {"garlic"}},
        {"onion", {"onion", "shallot", "leek", "scallion", "chive"}},
        {"nightshades", {"tomato", "pepper", "eggplant", "aubergine", "potato", "paprika", "cayenne", "chili"}},
        {"avocado", {"avocado"}},
    };
    return map;
}

} // namespace

QStringList Allergens::keywords(const QString& allergen) {
    for (const auto& [id, words] : table())
        if (id == allergen)
            return words;
    return {allergen};
}

bool Allergens::anyNameContains(const QStringList& lowerNames, const QStringList& keywords) {
    // An empty list of names or of keywords gives false, as the inner test never runs.
    for (const QString& name : lowerNames)
        for (const QString& keyword : keywords)
            if (name.contains(keyword))
                return true;
    return false;
}

QStringList Allergens::lowerIngredientNames(const Recipe& recipe) {
    QStringList names;
    names.reserve(recipe.ingredients.size());
    for (const Ingredient& ingredient : recipe.ingredients)
        names.append(foldCase(ingredient.name));
    return names;
}

bool Allergens::recipeContains(const Recipe& recipe, const QString& allergen) {
    return anyNameContains(lowerIngredientNames(recipe), keywords(allergen));
}

bool Allergens::recipeContainsAny(const Recipe& recipe, const QStringList& allergies) {
    // Folded once before the loop, so a recipe checked against five allergies does not fold its
    // names five times.
    const QStringList names = lowerIngredientNames(recipe);
    // Blank entries are dropped before the lookup, which would hand them back as a keyword.
    for (const QString& allergen : allergies)
        if (!allergen.trimmed().isEmpty() && anyNameContains(names, keywords(allergen)))
            return true;
    return false;
}
