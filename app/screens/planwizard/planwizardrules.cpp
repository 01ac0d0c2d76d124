/*
 * Turns a plan and the pantry's answers into the values and texts the wizard shows, keeping
 * nothing between calls. Recipe cards and pantry rows both scale their lines with
 * QuantityScaling::scaleForPlan, so one ingredient line reads alike in both. The rows are the hub
 * of the pantry check: pantryRows builds them, pantrySubtitle and isToBuy count them, and
 * groceryItem turns one into an item for the list. The strategy step's times all start from
 * totalMinutes, take a fixed share of it and go through formatMinutes.
 */
#include "screens/planwizard/planwizardrules.h"

#include "data/ingredientimage.h"
#include "data/pantrymatch.h"
#include "screens/planwizard/planpantry.h"
#include "services/mixevents.h"
#include "utils/quantityscaling.h"
#include "utils/quantitysum.h"
#include "widgets/uifunctions.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

namespace PlanWizardRules {

// ---- the frame --------------------------------------------------------------

QString stepCounter(int step) { return QStringLiteral("%1 / %2").arg(step + 1).arg(stepCount); }

// Steps count from 0 and are shown from 1, so step 2 reads "Step 3 of 3".
QString stepCounterName(int step) { return QStringLiteral("Step %1 of %2").arg(step + 1).arg(stepCount); }

bool canContinue(bool planEmpty, int step, bool strategyChosen) {
    if (planEmpty)
        return false;
    // With three steps, 0 and 1 pass here whatever the strategy; step 2 passes only with one
    // chosen.
    return step < stepCount - 1 || strategyChosen;
}

QString continueLabel(int step) {
    return step < stepCount - 1 ? QStringLiteral("Continue") : QStringLiteral("Start cooking");
}

qint64 mixesLeft(qint64 limit, qint64 made) {
    if (limit <= 0)
        return 0;
    // limit − made without overflow: a negative count of mixes made leaves the limit.
    if (made <= 0)
        return limit;
    // Both figures are above 0 by now, so the difference fits in 64 bits. A limit of 5 with 7 made
    // gives -2, which is raised to 0.
    return std::max<qint64>(0, limit - made);
}

bool mixesLow(qint64 left) { return left <= 1; }

// ---- the recipes step -------------------------------------------------------

QString recipesSubtitle(int recipes, int totalPortions) {
    return UiFunctions::countLabel(recipes, QStringLiteral("recipe")) + QStringLiteral(" · ") +
           UiFunctions::countLabel(totalPortions, QStringLiteral("portion"));
}

QString metaLine(const Recipe& recipe) {
    // The test is whether a figure is present, not whether it is above 0: a stored 0 reads "0
    // cal".
    const QString calories = recipe.calories ? QStringLiteral("%1 cal").arg(*recipe.calories) : QStringLiteral("—");
    return QStringLiteral("%1m · ").arg(recipe.minutes) + calories;
}

// Asks the pantry once for each ingredient line and uses the answer twice, for the line's own mark
// and for the coverage count. Five lines with three held give "3 HAVE", "2 NEED" and the spoken "3
// have, 2 need"; a recipe without ingredients leaves all three texts empty.
PlanRecipeCard recipeCard(const Recipe& recipe, int portions, const PlanPantry& pantry) {
    PlanRecipeCard card;
    card.key = recipe.id;
    card.name = recipe.name;
    card.imageUrl = recipe.imageUrl.value_or(QString());
    card.fallbackLetter = UiFunctions::avatarLetter(recipe.name);
    card.meta = metaLine(recipe);
    card.portions = portions;
    // The same bound as in PlanWizardViewModel::decrement, which refuses to go below 1 portion;
    // change both together.
    card.canDecrement = portions > 1;
    int have = 0;
    for (const Ingredient& ingredient : recipe.ingredients) {
        const bool held = pantry.matchesPantry(ingredient.name);
        have += held ? 1 : 0;
        card.lines.append(
            {QuantityScaling::scaleForPlan(ingredient.qtyDisplay, recipe.servings, portions), ingredient.name, held});
    }
    // Taken from the number of lines rather than counted apart, so the two figures add up to the
    // lines on the card.
    const int need = int(recipe.ingredients.size()) - have;
    card.haveText = have > 0 ? QStringLiteral("%1 HAVE").arg(have) : QString();
    card.needText = need > 0 ? QStringLiteral("%1 NEED").arg(need) : QString();
    QStringList spoken;
    if (have > 0)
        spoken.append(QStringLiteral("%1 have").arg(have));
    if (need > 0)
        spoken.append(QStringLiteral("%1 need").arg(need));
    card.coverageName = spoken.join(QStringLiteral(", "));
    return card;
}

// ---- the pantry check -------------------------------------------------------

namespace {

// What the plan says about one ingredient key: the spelling met first, a quantity line for each
// mention, and the names of the recipes that use it without repeats.
struct Usage {
    QString name;
    QList<QuantityLine> lines;
    QStringList recipes;
};

// Sort group of a row, lowest first. Home is tested before the list, so a row that is in both
// places sorts with the pantry rows, as its badge says, although pantrySubtitle counts it on the
// list.
int rank(const PantryCheckRow& row) { return row.inPantry ? 2 : row.inList ? 1 : 0; }

QString badge(const PantryCheckRow& row) {
    if (row.inPantry)
        return QStringLiteral("IN PANTRY");
    if (row.inList)
        return QStringLiteral("IN LIST");
    return QStringLiteral("TO BUY");
}

} // namespace

// Works in two passes. The first gathers the mentions of each key over the whole plan; the second
// asks the pantry once per key and builds the row. Quantities can be added up only after the first
// pass, since any later recipe may mention the ingredient again.
QList<PantryCheckRow> pantryRows(const QList<PlannedRecipe>& plan, const PlanPantry& pantry) {
    // A QHash has no dependable order, so the keys are also kept in the order they are first met.
    QStringList order;
    QHash<QString, Usage> usages;
    for (const PlannedRecipe& planned : plan) {
        for (const Ingredient& ingredient : planned.recipe.ingredients) {
            const QString key = PantryMatch::key(ingredient.name);
            if (key.isEmpty())
                continue; // a blank name is never found, nor worth a row
            auto found = usages.find(key);
            if (found == usages.end()) {
                order.append(key);
                // The iterator must be replaced by the one insert returns, because the lines below
                // write through it.
                found = usages.insert(key, Usage{ingredient.name, {}, {}});
            }
            // Each mention adds a quantity line, but a recipe's name goes in once. A recipe that
            // lists salt twice adds both amounts and still counts as one user.
            found->lines.append({ingredient.qtyDisplay, planned.recipe.servings, planned.portions});
            if (!found->recipes.contains(planned.recipe.name))
                found->recipes.append(planned.recipe.name);
        }
    }
    QList<PantryCheckRow> rows;
    rows.reserve(order.size());
    for (const QString& key : std::as_const(order)) {
        const Usage& usage = usages[key];
        const PlanPantry::Standing standing = pantry.standing(usage.name);
        PantryCheckRow row;
        row.key = key;
        row.name = usage.name;
        row.qty = planQuantity(usage.lines);
        row.inPantry = standing.inPantry;
        row.inList = standing.inList;
        row.listSlug = standing.listSlug;
        row.badge = badge(row);
        // Naming the recipes is worth the space only when two or more share the ingredient;
        // otherwise usedBy stays empty.
        if (usage.recipes.size() > 1)
            row.usedBy = QStringLiteral("For ") + usage.recipes.join(QStringLiteral(", "));
        rows.append(row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const PantryCheckRow& a, const PantryCheckRow& b) {
        if (rank(a) != rank(b))
            return rank(a) < rank(b);
        return a.name < b.name; // UTF-16 code units
    });
    return rows;
}

// Scales each line on its own before adding, since the recipes may differ in servings and
// portions. Two lines of "1 cup" from recipes for 3, each planned for 1 portion, add 1/3 and 1/3,
// so the total works with about 0.667.
QString planQuantity(const QList<QuantityLine>& lines) {
    QuantitySum::Total total;
    for (const QuantityLine& line : lines) {
        const QString scaled = QuantityScaling::scaleForPlan(line.text, line.servings, line.portions);
        // A scaled line adds up at its exact number, not at the tenths it shows.
        if (line.servings != line.portions && line.servings > 0) {
            // Only a text with a readable number takes the exact route. Unreadable texts, lines
            // that need no scaling, servings of 0 or below and results that are not finite are
            // added below as the scaled text.
            if (const std::optional<QuantityScaling::Reading> reading = QuantityScaling::read(line.text)) {
                // Both casts matter if the figures are whole numbers: 1 / 3 in int is 0 and would
                // wipe out the amount.
                const double value = reading->value * (double(line.portions) / double(line.servings));
                if (std::isfinite(value)) {
                    total.add(scaled, *reading, value);
                    continue;
                }
            }
        }
        total.add(scaled);
    }
    return total.text();
}

bool isToBuy(const PantryCheckRow& row) { return !row.inPantry && !row.inList; }

// Keeps two list figures apart: listRows counts rows, inList counts distinct slugs. Take six rows:
// two to buy, three on the list of which two share a slug, one only at home. The text is "2 to buy
// · 2 in list · 1 in pantry".
QString pantrySubtitle(const QList<PantryCheckRow>& rows) {
    const auto toBuy = std::count_if(rows.cbegin(), rows.cend(), isToBuy);
    const auto listRows = std::count_if(rows.cbegin(), rows.cend(), [](const PantryCheckRow& r) { return r.inList; });
    QSet<QString> listed;
    for (const PantryCheckRow& row : rows)
        if (row.inList)
            listed.insert(row.listSlug);
    const auto inList = listed.size();
    // Subtracts the rows on the list, not the distinct items. In the example above 6 - 2 - 3
    // leaves 1, while 6 - 2 - 2 would count a merged row as being at home.
    const auto inPantry = rows.size() - toBuy - listRows;
    if (toBuy == 0 && inList == 0)
        return QStringLiteral("You have all %1 in your pantry")
            .arg(UiFunctions::countLabel(int(rows.size()), QStringLiteral("ingredient")));
    if (toBuy == 0)
        return QStringLiteral("%1 in grocery list · %2 in pantry").arg(inList).arg(inPantry);
    return QStringLiteral("%1 to buy · %2 in list · %3 in pantry").arg(toBuy).arg(inList).arg(inPantry);
}

QString nudgeText(int toBuy) {
    return UiFunctions::countLabel(toBuy, QStringLiteral("item")) + QStringLiteral(" not in your pantry");
}

QString groceryAddedText(int added) {
    return UiFunctions::countLabel(added, QStringLiteral("item")) + QStringLiteral(" added to your grocery list");
}

// Name, unit, slug and days come from the same source, the match or the fallback, so an item never
// mixes the two. The slug matters beyond the item: addToGroceryList counts distinct slugs for its
// message.
PantryItem groceryItem(const PantryCheckRow& row, const std::optional<CatalogEntry>& match) {
    PantryItem item;
    item.count = 0;
    item.unit = match ? match->unit : QString();
    item.name = match ? match->name : row.name;
    item.slug = match ? match->slug : itemKey(row.name);
    item.daysLeft = match ? match->daysFresh : 7;
    // An empty quantity leaves neededQty at its default instead of storing an empty text.
    if (!row.qty.isEmpty())
        item.neededQty = row.qty;
    return item;
}

// ---- the strategy step ------------------------------------------------------

namespace {

// Half away from zero, as std::llround does.
qint64 roundedShare(qint64 total, double share) { return std::llround(double(total) * share); }

QString approx(qint64 minutes, Hours hours) { return QStringLiteral("~") + formatMinutes(minutes, hours); }

// Shared by classicTime and savingDetail, so the saving is measured from the same figure the
// classic card shows.
qint64 classicMinutes(qint64 total) { return roundedShare(total, 0.65); }

} // namespace

// The switch to hours comes at exactly 120: 119 stays "119m", 120 becomes "2h". For 150 minutes,
// 2.5 hours, Down gives "2h" while Up and Nearest give "3h", as std::round takes halves away from
// zero.
QString formatMinutes(qint64 minutes, Hours hours) {
    if (minutes < 120)
        return QStringLiteral("%1m").arg(minutes);
    const double h = double(minutes) / 60.0;
    const double whole = hours == Hours::Down ? std::floor(h) : hours == Hours::Up ? std::ceil(h) : std::round(h);
    return QStringLiteral("%1h").arg(qint64(whole));
}

qint64 totalMinutes(const QList<Recipe>& recipes) {
    qint64 total = 0;
    for (const Recipe& recipe : recipes)
        total += recipe.minutes;
    return total;
}

QString classicTime(qint64 total) { return approx(classicMinutes(total), Hours::Nearest); }

// The low end rounds down and the high end up, so hours widen the range instead of closing it. A
// total of 268 gives 121 and 147 minutes, shown as "~2h–3h"; rounding both to the nearest hour
// would give 2h twice. Each end picks its unit alone: 240 reads "~108m–3h".
QString optimizedTime(qint64 total) {
    return approx(roundedShare(total, 0.45), Hours::Down) + QStringLiteral("–") +
           formatMinutes(roundedShare(total, 0.55), Hours::Up);
}

QString savingDetail(qint64 total) {
    // Half the total is the middle of optimizedTime's two shares. For 600 minutes that is 390 -
    // 300, so 90.
    const qint64 saving = classicMinutes(total) - roundedShare(total, 0.5);
    return QStringLiteral("Save ") + approx(saving, Hours::Nearest) +
           QStringLiteral(" vs. cooking in sequence. Heavier load at peak.");
}

QString strategySubtitle(int recipes) {
    return QStringLiteral("How you want to cook ") + UiFunctions::countLabel(recipes, QStringLiteral("recipe"));
}

// Each card's key is its strategy's name, and `expanded` is looked up by that same key, so the
// names stored by toggleDetails must match cookStrategyName.
QList<StrategyOption> strategyOptions(const QList<Recipe>& recipes, std::optional<CookStrategy> chosen,
                                      const QSet<QString>& expanded) {
    const qint64 total = totalMinutes(recipes);
    const bool several = recipes.size() > 1;
    StrategyOption classic;
    classic.key = cookStrategyName(CookStrategy::classic);
    classic.title = QStringLiteral("One by one");
    classic.subtitle = QStringLiteral("Cook each recipe end-to-end, in order.");
    classic.time = classicTime(total);
    classic.detail = QStringLiteral(
        "Each recipe runs start to finish before the next begins. Easier to track, but longest total time.");
    // An empty optional equals no strategy, so neither card is selected until one is chosen.
    classic.selected = chosen == CookStrategy::classic;
    StrategyOption optimized;
    optimized.key = cookStrategyName(CookStrategy::optimized);
    optimized.title = QStringLiteral("Optimized");
    optimized.subtitle = several ? QStringLiteral("Overlap prep and cook time across recipes.")
                                 : QStringLiteral("Single recipe — same flow as Classic.");
    optimized.time = optimizedTime(total);
    optimized.detail = several ? savingDetail(total) : QString();
    optimized.selected = chosen == CookStrategy::optimized;
    QList<StrategyOption> options{classic, optimized};
    for (StrategyOption& option : options) {
        option.expanded = expanded.contains(option.key);
        option.detailsLabel = option.expanded ? QStringLiteral("Hide details") : QStringLiteral("Show details");
    }
    return options;
}

QStringList equipmentChips(const QList<Recipe>& recipes) {
    static const QHash<QString, QString> labels{
        {QStringLiteral("air_fryer"), QStringLiteral("Air fryer")},
        {QStringLiteral("blender"), QStringLiteral("Blender")},
        {QStringLiteral("colander"), QStringLiteral("Colander")},
        {QStringLiteral("containers"), QStringLiteral("Glass containers")},
        {QStringLiteral("instant_pot"), QStringLiteral("Instant Pot")},
        {QStringLiteral("oven"), QStringLiteral("Oven")},
        {QStringLiteral("rice_cooker"), QStringLiteral("Rice cooker")},
        {QStringLiteral("sheet_pan"), QStringLiteral("Sheet pan")},
        {QStringLiteral("slow_cooker"), QStringLiteral("Slow cooker")},
        {QStringLiteral("stovetop"), QStringLiteral("Stovetop")},
    };
    // Keys missing from the table give no chip. Repeats are found by label, and the final sort
    // makes the result independent of the order of recipes and steps.
    QStringList chips;
    for (const Recipe& recipe : recipes)
        for (const RecipeStep& step : recipe.steps)
            for (const QString& key : step.equipment)
                if (const auto label = labels.constFind(key); label != labels.cend() && !chips.contains(*label))
                    chips.append(*label);
    std::sort(chips.begin(), chips.end());
    return chips;
}

// ---- a launch ---------------------------------------------------------------

QString limitReachedText(std::optional<int> dailyLimit) {
    // A limit of 0 or below is treated like an unknown one, so the text never says "0/day".
    if (dailyLimit && *dailyLimit > 0)
        return QStringLiteral("Daily cook session limit reached (%1/day). Try again tomorrow.").arg(*dailyLimit);
    return QStringLiteral("Daily cook session limit reached. Try again tomorrow.");
}

QString idList(const QStringList& ids) { return u'[' + ids.join(QStringLiteral(", ")) + u']'; }

// Both parts start as "null" and are replaced only by a usable value, so a response that is no
// object still gives a full line. A text id is written without quotes, any other as JSON: a mix_id
// of 7 with an empty timeline logs "mix_id: 7, timeline steps: 0".
QString mixSuccessLine(const strictjson::Json& response) {
    QString mixId = QStringLiteral("null");
    QString steps = QStringLiteral("null");
    if (response.is_object()) {
        if (const auto id = response.find("mix_id"); id != response.end() && !id->is_null())
            mixId = id->is_string() ? strictjson::toQString(id->get<std::string>())
                                    : strictjson::toQString(strictjson::dump(*id));
        if (const auto timeline = response.find("timeline"); timeline != response.end() && timeline->is_array())
            steps = QString::number(timeline->size());
    }
    return QStringLiteral("[mix] success — mix_id: ") + mixId + QStringLiteral(", timeline steps: ") + steps;
}

QString mixApiErrorLine(const MixServiceException& error) {
    // The three texts go into one arg call, which fills their places in a single pass. With
    // chained calls, a "%4" inside the error message would be taken for a place to fill.
    return QStringLiteral("[mix] API error %1 %2: %3 (retryable: %4)")
        .arg(error.statusCode())
        .arg(error.code(), error.message(), error.retryable() ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace PlanWizardRules
