/*
 * Computes what the recipe detail page and its card show, from values passed in, and keeps no
 * state between calls. Missing figures share one dash fallback, and rich text passes through a
 * span builder that escapes its data. The step fade takes its limits from the same two functions
 * the page can ask for, so the clear area and the start of the fade agree.
 */
#include "screens/recipedetail/recipedetailrules.h"

#include "data/pantrymatch.h"
#include "widgets/uifunctions.h"

#include <algorithm>

namespace RecipeDetailRules {

namespace {
// Only the text is escaped; the style goes in as given, so recipe data must not be passed there.
QString span(const QString& style, const QString& text) {
    return QStringLiteral("<span style=\"%1\">%2</span>").arg(style, text.toHtmlEscaped());
}
QString colour(const QColor& c) { return QStringLiteral("color:%1").arg(c.name(QColor::HexRgb)); }
// A stored zero is still a value and prints as "0g"; only an absent one becomes the dash.
QString optionalValue(const std::optional<int>& value, const QString& suffix) {
    return value ? QString::number(*value) + suffix : QStringLiteral("—");
}
} // namespace

QList<bool> coverage(const QList<Ingredient>& ingredients, const QList<PantryItem>& pantry) {
    const PantryMatch match(pantry);
    QList<bool> have;
    have.reserve(ingredients.size());
    for (const Ingredient& ingredient : ingredients)
        have.append(match.holdsByName(ingredient.name));
    return have;
}

// The floor holds for both sources: servings of 0 without a plan entry start at 1.
int startPortions(const Recipe& recipe, std::optional<int> planPortions) {
    return std::max(1, planPortions.value_or(recipe.servings));
}

bool isCollapsed(double scrollOffset) { return scrollOffset > 180; }

namespace {
// How far a step fades over, below the top bar and above the card's region.
constexpr double fadeZone = 90;
} // namespace

double clearTop(double topInset) { return topInset + 56 + fadeZone; }

double clearBottom(double viewportHeight) { return viewportHeight - 220 - fadeZone; }

// With an inset of 40 the top band ends at 186, so a centre at 141 gives (186 - 141) / 90 = 0.5,
// and 96 or less gives 1. The top band is tested first and so decides where a short viewport makes
// the two overlap.
double stepFade(double centre, double topInset, double viewportHeight) {
    const double top = clearTop(topInset);
    const double bottom = clearBottom(viewportHeight);
    if (centre < top)
        return std::clamp((top - centre) / fadeZone, 0.0, 1.0);
    if (centre > bottom)
        return std::clamp((centre - bottom) / fadeZone, 0.0, 1.0);
    return 0;
}

// Takes 10 off the width, halves the rest and measures it against 130: 270 gives 1.0, 205 gives
// 0.75, and from 179 down it stays at 0.65.
double buttonTextScale(double width) { return std::clamp(((width - 10) / 2) / 130, 0.65, 1.0); }

QList<FigureCell> macroCells(const Recipe& recipe) {
    return {{QStringLiteral("Cal"), optionalValue(recipe.calories, {})},
            {QStringLiteral("Protein"), optionalValue(recipe.proteinG, QStringLiteral("g"))},
            {QStringLiteral("Carbs"), optionalValue(recipe.carbsG, QStringLiteral("g"))},
            {QStringLiteral("Fat"), optionalValue(recipe.fatG, QStringLiteral("g"))}};
}

QList<FigureCell> metaCells(const Recipe& recipe) {
    QString difficulty = difficultyName(recipe.difficulty);
    // An empty name has no first character to index.
    if (!difficulty.isEmpty())
        difficulty[0] = difficulty[0].toUpper();
    return {{QStringLiteral("Difficulty"), difficulty},
            {QStringLiteral("Prep time"), QStringLiteral("%1m").arg(recipe.minutes)},
            {QStringLiteral("Per portion"), optionalValue(recipe.calories, QStringLiteral(" cal"))}};
}

QString planButtonLabel(bool inPlan) { return inPlan ? QStringLiteral("In plan") : QStringLiteral("Add to plan"); }

int planButtonIcon(bool inPlan) { return inPlan ? 0xF636 : 0xF537; }

QString shoppingStatus(bool have) { return have ? QStringLiteral("in pantry") : QStringLiteral("to buy"); }

QString shoppingHeaderName(int have, int total) {
    QString name = QStringLiteral("Shopping list, ") + UiFunctions::countLabel(total, QStringLiteral("item"));
    if (have > 0)
        name += QStringLiteral(", %1 have").arg(have);
    if (total > have)
        name += QStringLiteral(", %1 need").arg(total - have);
    return name;
}

// Each arg fills the lowest marker left, so the calls must stay in this order.
QString summaryText(int portions, int minutes, int have, int total) {
    return QStringLiteral("%1 · %2m · %3 of %4 in pantry")
        .arg(portionsText(portions))
        .arg(minutes)
        .arg(have)
        .arg(total);
}

QString portionsText(int portions) { return UiFunctions::countLabel(portions, QStringLiteral("portion")); }

QString planCountText(int count) {
    if (count == 0)
        return QStringLiteral("No recipes in plan");
    return QStringLiteral("%1 %2 in plan")
        .arg(count)
        .arg(count == 1 ? QStringLiteral("recipe") : QStringLiteral("recipes"));
}

// One arg call fills all three markers, so a "%2" inside a name or note stays literal; chained
// calls would replace it. The quantity has no span of its own and is escaped here.
QString ingredientRuns(const Ingredient& ingredient, const QColor& noteColor) {
    return QStringLiteral("<span style=\"white-space:pre-wrap\">%1%2%3</span>")
        .arg(ingredient.qtyDisplay.toHtmlEscaped() + u' ', span(QStringLiteral("font-weight:600"), ingredient.name),
             span(colour(noteColor), QStringLiteral("  ") + ingredient.note));
}

// Uses "pre" where the ingredient row has "pre-wrap", so a long row does not wrap.
QString shoppingRuns(const QString& scaledQuantity, const QString& name, const QColor& nameColor) {
    return QStringLiteral("<span style=\"white-space:pre\">%1%2</span>")
        .arg(span(QStringLiteral("font-weight:600"), scaledQuantity + u' '), span(colour(nameColor), name));
}

} // namespace RecipeDetailRules
