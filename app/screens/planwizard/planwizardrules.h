#pragma once
// The plan wizard's decisions as pure functions: the frame (step counter,
// continue button, mix-limit badge), the recipe cards of the first step, the
// pantry check's rows, counts and grocery items, the strategy step's time
// estimates and equipment, and the texts of a launch (its snack bars and log
// lines).

#include "data/catalogentry.h"
#include "data/pantryitem.h"
#include "data/recipe.h"
#include "screens/planwizard/pantrycheckrow.h"
#include "screens/planwizard/planrecipecard.h"
#include "screens/planwizard/strategyoption.h"

#include "strictjson.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class PlanPantry;
class MixServiceException;

namespace PlanWizardRules {

inline constexpr int stepCount = 3;

// ---- the frame --------------------------------------------------------------
// "1 / 3" on the first step.
[[nodiscard]] QString stepCounter(int step);
// The counter as spoken: "Step 1 of 3".
[[nodiscard]] QString stepCounterName(int step);
// Never with an empty plan; on the last step only once a strategy is chosen.
[[nodiscard]] bool canContinue(bool planEmpty, int step, bool strategyChosen);
// "Continue", and "Start cooking" on the last step.
[[nodiscard]] QString continueLabel(int step);
// Mixes left today: the limit less those made, within 0 and the limit (so 0
// for a limit of 0 or below), without overflow for any figures.
[[nodiscard]] qint64 mixesLeft(qint64 limit, qint64 made);
// The badge warns at 1 mix left or none.
[[nodiscard]] bool mixesLow(qint64 left);

// ---- the recipes step -------------------------------------------------------
// "1 recipe · 2 portions", "1 recipe · 1 portion".
[[nodiscard]] QString recipesSubtitle(int recipes, int totalPortions);
// "35m · 520 cal", or "35m · —" without calories.
[[nodiscard]] QString metaLine(const Recipe& recipe);
// The card of a planned recipe: meta line, stepper, coverage and the lines
// scaled from the recipe's servings to `portions` (the text unchanged at equal
// figures). Lines are counted as they stand: a line listed twice counts twice.
[[nodiscard]] PlanRecipeCard recipeCard(const Recipe& recipe, int portions, const PlanPantry& pantry);

// ---- the pantry check -------------------------------------------------------
struct PlannedRecipe {
    Recipe recipe;
    int portions = 1;
};
// One row per ingredient name (compared in lower case, without surrounding
// blanks; blank names get none), named as the first recipe writes it, with the
// plan's quantity of it (planQuantity). Sorted: to buy, then on the grocery
// list, then at home, each by name in UTF-16 code units ("B" before "a").
[[nodiscard]] QList<PantryCheckRow> pantryRows(const QList<PlannedRecipe>& plan, const PlanPantry& pantry);
// The plan's quantity of one ingredient from its lines (quantity text,
// servings, portions): each line scaled as the recipe cards scale it, then
// added up by QuantitySum ("1 cup" and "1 cup" make "2 cups", "1 cup" and
// "2 tbsp" make "1 cup + 2 tbsp", a text met twice without a number is kept
// once). Empty texts add nothing.
struct QuantityLine {
    QString text;
    int servings = 0;
    int portions = 0;
};
[[nodiscard]] QString planQuantity(const QList<QuantityLine>& lines);
// Rows to buy: neither at home nor on the list.
[[nodiscard]] bool isToBuy(const PantryCheckRow& row);
// "3 to buy · 0 in list · 0 in pantry", "2 in grocery list · 1 in pantry", or
// "You have all 5 ingredients in your pantry". A row at home and on the list
// counts as on the list; the list's figure counts the grocery items the rows
// find, as stored (two rows that one item holds count once).
[[nodiscard]] QString pantrySubtitle(const QList<PantryCheckRow>& rows);
// "3 items not in your pantry".
[[nodiscard]] QString nudgeText(int toBuy);
// "1 item added to your grocery list": `added` counts the grocery items as
// stored, so two rows that go into one item count once.
[[nodiscard]] QString groceryAddedText(int added);
// The grocery-list item for a row to buy: the catalog's best entry for its
// name when there is one (its name, unit, days and slug), else the row's name
// with no unit, 7 days and the name's key (itemKey); count 0, and the row's
// quantity as the quantity still needed unless it is empty.
[[nodiscard]] PantryItem groceryItem(const PantryCheckRow& row, const std::optional<CatalogEntry>& match);

// ---- the strategy step ------------------------------------------------------
// How a figure of two hours or more is made whole in hours.
enum class Hours { Nearest, Down, Up };
// "45m" below 120 minutes, else hours and "h" ("2h").
[[nodiscard]] QString formatMinutes(qint64 minutes, Hours hours);
// The sum of the recipes' minutes.
[[nodiscard]] qint64 totalMinutes(const QList<Recipe>& recipes);
// "~39m" for 60 minutes in all.
[[nodiscard]] QString classicTime(qint64 total);
// "~27m–33m" for 60 minutes in all.
[[nodiscard]] QString optimizedTime(qint64 total);
// "Save ~9m vs. cooking in sequence. Heavier load at peak." for 60 minutes in all.
[[nodiscard]] QString savingDetail(qint64 total);
// "How you want to cook 2 recipes".
[[nodiscard]] QString strategySubtitle(int recipes);
// The two cards, classic first. `expanded` holds the names of the cards whose
// details are open.
[[nodiscard]] QList<StrategyOption> strategyOptions(const QList<Recipe>& recipes, std::optional<CookStrategy> chosen,
                                                    const QSet<QString>& expanded);
// The labels of the equipment keys the table knows, each once, in text order.
[[nodiscard]] QStringList equipmentChips(const QList<Recipe>& recipes);

// ---- a launch ---------------------------------------------------------------
// The floating snack bar of a 429: "Daily cook session limit reached (3/day).
// Try again tomorrow.", without the figure when the limit is not known.
[[nodiscard]] QString limitReachedText(std::optional<int> dailyLimit);
// "[a, b]"
[[nodiscard]] QString idList(const QStringList& ids);
// The log line of a done event: its "mix_id" and the length of its "timeline",
// each "null" when absent.
[[nodiscard]] QString mixSuccessLine(const strictjson::Json& response);
[[nodiscard]] QString mixApiErrorLine(const MixServiceException& error);

} // namespace PlanWizardRules
