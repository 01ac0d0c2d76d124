/*
 * Decides which recipes are shown and what each pill tap does, without keeping any state between
 * calls. A list of catalog indices goes in and a shorter one in the same order comes out. The
 * profile pass starts from the whole catalog and narrows it by diets, allergies and excluded
 * ingredients; the screen pass takes that result and narrows it by saved, tags and search. With
 * the passes apart, a caller can keep the first result and rerun only the second. Taps are
 * resolved by position, so the row's order and the index arithmetic must agree.
 */
#include "screens/recipes/recipefilterrules.h"

#include "data/allergens.h"
#include "data/userprofile.h"
#include "utils/foldcase.h"

#include <QHash>

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// A restriction outside this set narrows nothing in profileMatches; compared as a tag, it would
// hide each recipe that lacks it. "mediterranean-diet" is a different tag from the "mediterranean"
// of the pill row.
const QSet<QString>& knownDiets() {
    static const QSet<QString> diets = {"vegan",    "vegetarian", "pescatarian", "gluten-free",       "dairy-free",
                                        "low-carb", "paleo",      "whole30",     "mediterranean-diet"};
    return diets;
}

// Walks the indices front to back, so ascending input gives ascending output, which the grid's
// setRows expects.
template <typename Keep>
QList<int> keepIf(const QList<int>& indices, Keep keep) {
    QList<int> kept;
    kept.reserve(indices.size());
    for (int i : indices)
        if (keep(i))
            kept.append(i);
    return kept;
}

} // namespace

RecipeFilter RecipeFilter::withTag(const QString& tag) const {
    RecipeFilter next = *this;
    // removeOne returns false when the tag was absent, and only then is it appended, so toggling
    // never adds a duplicate.
    if (!next.tags.removeOne(tag))
        next.tags.append(tag);
    return next;
}

RecipeFilter RecipeFilter::withSaved(bool saved) const {
    RecipeFilter next = *this;
    next.savedOnly = saved;
    return next;
}

const QList<TagPill>& RecipeFilterRules::tagPills() {
    static const QList<TagPill> pills = {
        {"Breakfast", "breakfast"},
        {"Lunch", "lunch"},
        {"Dinner", "dinner"},
        {"Snack", "snack"},
        {"Vegan", "vegan"},
        {"Vegetarian", "vegetarian"},
        {"Gluten-free", "gluten-free"},
        {"Dairy-free", "dairy-free"},
        {"High Protein", "high-protein"},
        {"Low Carb", "low-carb"},
        {"Weight Loss", "weight-loss"},
        {"Pescatarian", "pescatarian"},
        {"Mexican", "mexican"},
        {"Asian", "asian"},
        {"Mediterranean", "mediterranean"},
        {"Italian", "italian"},
        {"Indian", "indian"},
        {"Middle Eastern", "middle-eastern"},
        {"American", "american"},
    };
    return pills;
}

namespace {
// The pills before the tags.
enum FixedPill { AllPill, SavedPill, FixedPillCount };
// The saved pill's bookmark.
constexpr int savedIcon = 0xF01D4;
} // namespace

QList<FilterPill> RecipeFilterRules::pills(const RecipeFilter& filter) {
    // These two entries must stand in the order of FixedPill, because afterPillTap tells them
    // apart by position alone.
    QList<FilterPill> row{{"all", "All", 0, filter.isDefault()}, {"saved", "Saved", savedIcon, filter.savedOnly}};
    for (const TagPill& pill : tagPills())
        row.append({pill.tag, pill.label, 0, filter.tags.contains(pill.tag)});
    return row;
}

RecipeFilter RecipeFilterRules::afterPillTap(const RecipeFilter& filter, int index) {
    if (index == AllPill)
        return RecipeFilter();
    if (index == SavedPill)
        return filter.withSaved(!filter.savedOnly);
    // Index 2 gives tag 0 (Breakfast) and index 20 gives tag 18 (American); 21 gives 19, past the
    // last of the 19 tags, and -1 gives -3, so both leave the filter as it was.
    const int tag = index - FixedPillCount;
    if (tag < 0 || tag >= tagPills().size())
        return filter;
    return filter.withTag(tagPills().at(tag).tag);
}

QList<int> RecipeFilterRules::profileMatches(const PreparedCatalog& catalog, const UserProfile& profile) {
    // Starts with each index from 0 to size - 1; an empty catalog gives an empty list and the
    // steps below have nothing to walk.
    QList<int> shown(catalog.size());
    std::iota(shown.begin(), shown.end(), 0);
    const QList<Recipe>& recipes = catalog.recipes();
    // Each known diet narrows what the one before left, so a recipe must carry the tags of them
    // all.
    for (const QString& diet : profile.dietaryRestrictions) {
        if (knownDiets().contains(diet))
            shown = keepIf(shown, [&](int i) { return recipes.at(i).tags.contains(diet); });
    }
    for (const QString& allergen : profile.allergies) {
        if (allergen.trimmed().isEmpty())
            continue;
        const QStringList keywords = Allergens::keywords(allergen);
        shown =
            keepIf(shown, [&](int i) { return !Allergens::anyNameContains(catalog.texts(i).ingredients, keywords); });
    }
    for (const QString& excluded : profile.excludedIngredients) {
        if (excluded.trimmed().isEmpty())
            continue;
        // Folded once, outside the lambda, since the ingredient texts it is compared with are
        // folded too.
        const QStringList needle{foldCase(excluded)};
        shown = keepIf(shown, [&](int i) { return !Allergens::anyNameContains(catalog.texts(i).ingredients, needle); });
    }
    return shown;
}

QList<int> RecipeFilterRules::filterMatches(const PreparedCatalog& catalog, const QList<int>& base,
                                            const RecipeFilter& filter, const QSet<QString>& saved,
                                            const QString& search) {
    const QList<Recipe>& recipes = catalog.recipes();
    const QString needle = foldCase(search);
    return keepIf(base, [&](int i) {
        const Recipe& recipe = recipes.at(i);
        // The saved and tag checks come before the text search, so names and taglines are scanned
        // only for recipes that pass both.
        if (filter.savedOnly && !saved.contains(recipe.id))
            return false;
        for (const QString& tag : filter.tags)
            if (!recipe.tags.contains(tag))
                return false;
        if (needle.isEmpty())
            return true;
        const PreparedCatalog::Texts& texts = catalog.texts(i);
        return texts.name.contains(needle) || texts.tagline.contains(needle);
    });
}

QList<int> RecipeFilterRules::applyFilter(const PreparedCatalog& catalog, const RecipeFilter& filter,
                                          const QSet<QString>& saved, const QString& search,
                                          const UserProfile& profile) {
    // For a caller that holds no profile result; RecipesViewModel runs the two steps itself so
    // that it can reuse the first.
    return filterMatches(catalog, profileMatches(catalog, profile), filter, saved, search);
}
