#pragma once
// The small decisions of the recipe detail page and its action card, as pure
// functions: pantry coverage, the texts of the card and the page, the styled
// runs of the ingredient and shopping rows, the collapse threshold, the step
// fade and the shrinking of the button labels.

#include "data/pantryitem.h"
#include "data/recipe.h"
#include "widgets/figurecell.h"

#include <QColor>
#include <QList>
#include <QString>

namespace RecipeDetailRules {

// Per ingredient, in recipe order: whether the pantry holds it
// (PantryMatch::holdsByName: items at home only, matched by name).
[[nodiscard]] QList<bool> coverage(const QList<Ingredient>& ingredients, const QList<PantryItem>& pantry);

// Portions the page starts with: the plan's portions when the recipe is in the
// plan, else the recipe's servings; never below 1.
[[nodiscard]] int startPortions(const Recipe& recipe, std::optional<int> planPortions);

// The card collapses once the page is scrolled strictly past 180 px.
[[nodiscard]] bool isCollapsed(double scrollOffset);

// How far a step bubble has faded (0 shown, 1 gone) with its centre at
// `centre` in the viewport: within 90 px below the top bar (top inset + 56) or
// within 90 px above the card's region (viewport height − 220).
[[nodiscard]] double stepFade(double centre, double topInset, double viewportHeight);
// Where the steps show in full, between the two bands: the top band's end and
// the bottom band's start, in the viewport.
[[nodiscard]] double clearTop(double topInset);
[[nodiscard]] double clearBottom(double viewportHeight);

// Label scale of the card's two buttons in a row `width` wide.
[[nodiscard]] double buttonTextScale(double width);

// "Cal", "Protein", "Carbs", "Fat": "520", "32g"; "—" for what the recipe lacks.
[[nodiscard]] QList<FigureCell> macroCells(const Recipe& recipe);
// "Difficulty" (Easy/Medium/Hard), "Prep time" ("35m"), "Per portion" ("520 cal" or "—").
[[nodiscard]] QList<FigureCell> metaCells(const Recipe& recipe);

// The card's plan button: "In plan" with a check while the recipe is in the
// plan (a tap takes it out), else "Add to plan" with a plus.
[[nodiscard]] QString planButtonLabel(bool inPlan);
[[nodiscard]] int planButtonIcon(bool inPlan);
// A shopping row's status: "in pantry" or "to buy".
[[nodiscard]] QString shoppingStatus(bool have);

// The shopping list's header as spoken, with the counts it shows:
// "Shopping list, 7 items, 2 have, 5 need" (a count of none is not shown).
[[nodiscard]] QString shoppingHeaderName(int have, int total);
// "3 portions · 35m · 2 of 7 in pantry", "1 portion · …".
[[nodiscard]] QString summaryText(int portions, int minutes, int have, int total);
// "2 portions", "1 portion".
[[nodiscard]] QString portionsText(int portions);
// "No recipes in plan", "1 recipe in plan", "3 recipes in plan".
[[nodiscard]] QString planCountText(int count);

// Rich text of an ingredient row: the quantity and a blank, the name at weight
// 600, then two blanks and the note in `noteColor`. Every piece of data is
// escaped; blanks are kept as they are.
[[nodiscard]] QString ingredientRuns(const Ingredient& ingredient, const QColor& noteColor);
// Rich text of a shopping row: the scaled quantity and a blank at weight 600,
// then the name in `nameColor`.
[[nodiscard]] QString shoppingRuns(const QString& scaledQuantity, const QString& name, const QColor& nameColor);

} // namespace RecipeDetailRules
