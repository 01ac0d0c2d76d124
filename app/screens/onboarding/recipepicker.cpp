/*
 * Turns the answers into tag lists, scores recipes by how many of those tags they carry, and
 * selects from the ranking in up to three passes. Everything between the filters and the result
 * works on indexes into the given catalog, and recipes are copied only at the end. The passes
 * share one list of picks and one set of taken flags, so a later pass adds only what an earlier
 * one skipped. They must run in their order, since each stops once the count is reached and the
 * variety pass needs the first choice.
 */
#include "screens/onboarding/recipepicker.h"

#include "data/allergens.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace RecipePicker {

QStringList requiredTags(const OnboardingDraft& draft) {
    const QStringList& diet = draft.dietaryRestrictions;
    QStringList tags;
    if (diet.contains(u"vegan"_s))
        tags.append(u"vegan"_s);
    else if (diet.contains(u"vegetarian"_s))
        tags.append(u"vegetarian"_s);
    // A vegan or vegetarian answer wins over pescatarian.
    if (tags.isEmpty() && diet.contains(u"pescatarian"_s))
        tags.append(u"pescatarian"_s);
    // An allergy can demand a diet tag as well: wheat asks for gluten-free and dairy for
    // dairy-free. The single condition for both sources keeps the tag from being added twice.
    if (diet.contains(u"gluten-free"_s) || draft.allergies.contains(u"wheat"_s))
        tags.append(u"gluten-free"_s);
    if (diet.contains(u"dairy-free"_s) || draft.allergies.contains(u"dairy"_s))
        tags.append(u"dairy-free"_s);
    for (const QString& tag : {u"low-carb"_s, u"paleo"_s, u"whole30"_s})
        if (diet.contains(tag))
            tags.append(tag);
    return tags;
}

QStringList goalTags(const std::optional<QString>& goal) {
    // An unset goal becomes an empty string, matches no branch and ends at the meal-prep default,
    // as does an unknown goal.
    const QString g = goal.value_or(QString());
    if (g == u"weight-loss")
        return {u"weight-loss"_s, u"low-calorie"_s};
    if (g == u"muscle-gain" || g == u"weight-gain")
        return {u"high-protein"_s};
    if (g == u"maintenance")
        return {u"maintenance"_s, u"meal-prep"_s};
    return {u"meal-prep"_s};
}

const QStringList& cuisineVocabulary() {
    static const QStringList vocabulary{u"asian"_s,    u"italian"_s,  u"mediterranean"_s,
                                        u"mexican"_s,  u"indian"_s,   u"middle-eastern"_s,
                                        u"moroccan"_s, u"american"_s, u"korean"_s};
    return vocabulary;
}

} // namespace RecipePicker

namespace {

struct Ranked {
    int index; // in the list it was ranked from
    int score;
};

// Highest score first; equal scores keep their order in `recipes`.
std::vector<Ranked> rank(const QList<Recipe>& recipes, const std::vector<int>& indexes, const QStringList& goalTags,
                         const QStringList& cuisines, const QStringList& mealTypes) {
    std::vector<Ranked> ranked;
    ranked.reserve(indexes.size());
    for (int i : indexes) {
        const QStringList& tags = recipes[i].tags;
        int score = 0;
        // For the weight-loss goal and the italian cuisine, a recipe tagged weight-loss, italian
        // and meal-prep scores 3 + 2 + 1 = 6.
        for (const QString& tag : goalTags)
            score += tags.contains(tag) ? 3 : 0;
        for (const QString& id : cuisines)
            score += tags.contains(id) ? 2 : 0;
        for (const QString& id : mealTypes)
            score += tags.contains(id) ? 2 : 0;
        // This point comes on top of the goal's: where meal-prep is itself a goal tag, a recipe
        // carrying it gets 3 + 1 = 4.
        score += tags.contains(u"meal-prep"_s) ? 1 : 0;
        ranked.push_back({i, score});
    }
    // The sort must be stable, or recipes of equal score could change places and the picks would
    // no longer follow catalog order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.score > b.score; });
    return ranked;
}

QString primaryCuisine(const Recipe& recipe) {
    const QStringList& vocabulary = RecipePicker::cuisineVocabulary();
    // The order of the recipe's own tags decides, not that of the vocabulary: tags italian, asian
    // give italian although asian is listed first there.
    for (const QString& tag : recipe.tags)
        if (vocabulary.contains(tag))
            return tag;
    return {};
}

} // namespace

QList<Recipe> pickRecipes(const OnboardingDraft& draft, const QList<Recipe>& recipes, int count) {
    if (count <= 0 || recipes.isEmpty())
        return {};
    const QStringList required = RecipePicker::requiredTags(draft);
    const QStringList goalTags = RecipePicker::goalTags(draft.goal);
    // An empty list adds no points, so "everything" favours no cuisine; "all" does the same for
    // meal types below.
    const QStringList cuisines =
        draft.cuisinePreferences.contains(u"everything"_s) ? QStringList{} : draft.cuisinePreferences;
    const QStringList mealTypes = draft.mealTypes.contains(u"all"_s) ? QStringList{} : draft.mealTypes;

    // A recipe with a declared allergen is never offered, not even to fill up:
    // fewer cards rather than a dish the user cannot eat.
    std::vector<int> all;
    all.reserve(size_t(recipes.size()));
    for (int i = 0; i < recipes.size(); ++i)
        if (!Allergens::recipeContainsAny(recipes[i], draft.allergies))
            all.push_back(i);
    std::vector<int> pool;
    if (!required.isEmpty()) {
        for (int i : all) {
            const QStringList& tags = recipes[i].tags;
            if (std::all_of(required.cbegin(), required.cend(), [&](const QString& t) { return tags.contains(t); }))
                pool.push_back(i);
        }
    }
    // Reached both when no tag is required and when no recipe carries all the required ones. If
    // the allergen filter left nothing, the pool stays empty and so does the result.
    if (pool.empty())
        pool = all;
    const std::vector<Ranked> ranked = rank(recipes, pool, goalTags, cuisines, mealTypes);

    // Taken by catalog index; the same recipe may sit in the catalog twice under
    // one id, and each entry counts on its own, as the catalog gives it.
    std::vector<bool> taken(size_t(recipes.size()), false);
    std::vector<int> picks;
    const auto take = [&](int i) {
        taken[size_t(i)] = true;
        picks.push_back(i);
    };

    // Variety goes before score here. With a count of 2 and a ranking of italian 8, italian 7,
    // asian 5, the picks are the first italian and the asian one. Recipes without a cuisine tag
    // are not limited.
    QStringList cuisinesTaken;
    for (const Ranked& r : ranked) {
        if (int(picks.size()) >= count)
            break;
        const QString cuisine = primaryCuisine(recipes[r.index]);
        if (cuisine.isEmpty()) {
            take(r.index);
        } else if (!cuisinesTaken.contains(cuisine)) {
            cuisinesTaken.append(cuisine);
            take(r.index);
        }
    }
    // Recipes passed over for a repeated cuisine get their turn now, best score first, so the
    // final order need not follow the scores: a count of 3 in the example above appends italian 7
    // after asian 5.
    for (const Ranked& r : ranked) {
        if (int(picks.size()) >= count)
            break;
        if (!taken[size_t(r.index)])
            take(r.index);
    }
    // Adds something only when the diet tags narrowed the pool; otherwise the pool was the whole
    // list and is used up by now. Ranking starts again from the allergen-filtered indexes, so
    // declared allergens stay out here too.
    if (int(picks.size()) < count) {
        for (const Ranked& r : rank(recipes, all, goalTags, cuisines, mealTypes)) {
            if (int(picks.size()) >= count)
                break;
            if (!taken[size_t(r.index)])
                take(r.index);
        }
    }

    QList<Recipe> out;
    out.reserve(qsizetype(picks.size()));
    for (int i : picks)
        out.append(recipes[i]);
    return out;
}
