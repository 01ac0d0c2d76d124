/*
 * Builds four complete recipes and a list of pantry items from literals in the source, with no
 * file or database read. Each recipe function passes a block of header values, its ingredients and
 * its steps to one assembling function, which fills in what the recipes have in common. Steps name
 * ingredients and earlier steps by text id, so those ids must agree within a recipe. The two
 * static catalog getters build their list on the first call and then hand out the same one.
 */
#include "data/builtinrecipes.h"

#include "data/catalog.h"

namespace {

// Text is decoded as UTF-8 because amounts such as "½" are not ASCII. The amount is given twice,
// as shown text and as a number, and nothing here compares them: "1½ cups" goes with 1.5 and
// "cup", so change both together.
Ingredient ingredient(const char* qtyDisplay, const char* name, const char* note, const char* id, double qty,
                      const char* unit) {
    return Ingredient{
        QString::fromUtf8(qtyDisplay), QString::fromUtf8(name), QString::fromUtf8(note), QString::fromUtf8(id), qty,
        QString::fromUtf8(unit)};
}

// The ids in `ingredientsUsed` and `dependsOn` are taken as given: a misspelt one is not noticed
// here. Both durations are in seconds.
RecipeStep step(const char* id, const char* instruction, const char* picture, int activeSeconds, int passiveSeconds,
                QStringList equipment, QStringList ingredientsUsed, QStringList dependsOn) {
    RecipeStep s;
    s.instruction = QString::fromUtf8(instruction);
    s.imageUrl = QStringLiteral("assets/images/recipes/steps/") + QString::fromUtf8(picture);
    s.id = QString::fromUtf8(id);
    s.activeSeconds = activeSeconds;
    s.passiveSeconds = passiveSeconds;
    s.equipment = std::move(equipment);
    s.ingredientsUsed = std::move(ingredientsUsed);
    s.dependsOn = std::move(dependsOn);
    // Derived from the same two durations rather than passed in, so the timer follows when a
    // step's times are edited.
    s.timerSeconds = RecipeStep::timerFor(activeSeconds, passiveSeconds);
    return s;
}

// The single values of a recipe, filled by position from a braced list. The last four are all
// plain ints, so a swapped pair would still compile: 420, 38, 32, 14 in the curry means 420
// calories, 38 g protein, 32 g carbohydrate and 14 g fat.
struct Head {
    const char* id;
    const char* name;
    const char* tagline;
    const char* description;
    const char* picture;
    int minutes;
    RecipeDifficulty difficulty;
    int calories, proteinG, carbsG, fatG;
};

// `minutes` is copied from the head and not added up from the steps, so editing a step's seconds
// leaves it unchanged.
Recipe recipe(const Head& head, QList<Ingredient> ingredients, QList<RecipeStep> steps) {
    Recipe r;
    r.id = QString::fromUtf8(head.id);
    r.name = QString::fromUtf8(head.name);
    r.tagline = QString::fromUtf8(head.tagline);
    r.description = QString::fromUtf8(head.description);
    r.imageUrl = QStringLiteral("assets/images/recipes/") + QString::fromUtf8(head.picture);
    r.minutes = head.minutes;
    r.difficulty = head.difficulty;
    r.calories = head.calories;
    r.proteinG = head.proteinG;
    r.carbsG = head.carbsG;
    r.fatG = head.fatG;
    // Servings and fridge days are the same for all built-in recipes; one that differs would need
    // them as fields of `Head`.
    r.servings = 4;
    r.fridgeDays = 4;
    r.ingredients = std::move(ingredients);
    r.steps = std::move(steps);
    return r;
}

// The steps form two branches: cutting and seasoning (step_0, step_1) and heating the pan (step_2)
// do not depend on each other, and step_3 waits for both. Its eight-minute simmer is the 480
// passive seconds.
Recipe chickenCurry() {
    return recipe({"chicken-curry", "Chicken Curry", "tomato-yogurt base, chickpeas, warm spice",
                   "A clean meal-prep take on chicken curry — chicken stewed in a savory tomato-yogurt base "
                   "with chickpeas and "
                   "warm spices. Reheats well in glass containers and holds its texture for four days.",
                   "chicken_curry.png", 45, RecipeDifficulty::easy, 420, 38, 32, 14},
                  {
                      ingredient("2", "Chicken breast", "boneless, skin off", "chicken-breast", 2, "piece"),
                      ingredient("1 cup", "Chickpeas", "drained, rinsed", "chickpeas", 1, "cup"),
                      ingredient("5", "Cherry tomato", "halved", "cherry-tomato", 5, "whole"),
                      ingredient("1", "Red onion", "thin sliced", "red-onion", 1, "whole"),
                      ingredient("½", "Lemon", "juiced", "lemon", 0.5, "whole"),
                  },
                  {
                      step("step_0", "Cut chicken breast into even strips so they cook through at the same rate.",
                           "cc_step_1.png", 180, 0, {"knife", "cutting_board"}, {"chicken-breast"}, {}),
                      step("step_1", "Season with salt, pepper and a half-teaspoon of curry powder. Toss to coat.",
                           "cc_step_2.png", 60, 0, {"bowl"}, {"chicken-breast"}, {"step_0"}),
                      step("step_2", "Heat olive oil in a pan over medium-high heat until it shimmers.",
                           "cc_step_3.png", 120, 0, {"pan", "stovetop"}, {}, {}),
                      step("step_3",
                           "Sear chicken three minutes per side, then add chickpeas and tomato. Simmer eight "
                           "minutes.",
                           "cc_step_4.png", 120, 480, {"pan", "stovetop"},
                           {"chicken-breast", "chickpeas", "cherry-tomato"}, {"step_1", "step_2"}),
                      step("step_4",
                           "Squeeze lemon over the pan, scatter onion, and divide between four glass "
                           "containers.",
                           "cc_step_5.png", 180, 0, {"containers"}, {"red-onion", "lemon"}, {"step_3"}),
                  });
}

// The first four steps depend on nothing and step_4 joins them, so a new preparation step must
// also be listed there if the bowls need it. The roasts carry their oven time as passive seconds:
// 25 minutes is 1500 and 20 minutes is 1200.
Recipe buddhaBowl() {
    return recipe(
        {"buddha-bowl", "Buddha Bowl", "roast sweet potato, kale, chickpea, tahini",
         "A vegetarian meal-prep classic — roasted sweet potato, crispy chickpeas, massaged kale, "
         "quick-pickled red "
         "cabbage and a tahini drizzle. Holds beautifully in glass for four days.",
         "buddha_bowl.png", 40, RecipeDifficulty::easy, 380, 16, 52, 14},
        {
            ingredient("1", "Sweet potato", "cubed", "sweet-potato", 1, "whole"),
            ingredient("1 cup", "Chickpeas", "drained, dried", "chickpeas", 1, "cup"),
            ingredient("4 cups", "Kale", "massaged", "kale", 4, "cup"),
            ingredient("2 tbsp", "Tahini", "whisked thin", "tahini", 2, "tbsp"),
            ingredient("½", "Lemon", "juiced", "lemon", 0.5, "whole"),
        },
        {
            step("step_0", "Roast sweet potato cubes at 220°C, 25 minutes, until edges char.", "bb_step_1.png", 120,
                 1500, {"oven", "sheet_pan", "knife", "cutting_board"}, {"sweet-potato"}, {}),
            step("step_1",
                 "Toss dry chickpeas with smoked paprika; roast on the same tray, 20 minutes, "
                 "until crackly.",
                 "bb_step_2.png", 60, 1200, {"oven", "sheet_pan"}, {"chickpeas"}, {}),
            step("step_2",
                 "Massage kale with a pinch of salt and a squeeze of lemon — 30 seconds, until "
                 "silky.",
                 "bb_step_3.png", 60, 0, {"bowl"}, {"kale", "lemon"}, {}),
            step("step_3", "Whisk tahini with lemon juice and warm water until pourable.", "bb_step_4.png", 60, 0,
                 {"bowl", "whisk"}, {"tahini", "lemon"}, {}),
            step("step_4",
                 "Layer kale, sweet potato and chickpeas in four containers. Drizzle of tahini at "
                 "serving.",
                 "bb_step_5.png", 240, 0, {"containers"}, {"sweet-potato", "chickpeas", "kale", "tahini"},
                 {"step_0", "step_1", "step_2", "step_3"}),
        });
}

// A straight chain: each step after the first depends on the one before it. The waits in the text
// match the passive seconds: 10 minutes of rest is 600, 4 minutes of searing 240, and 6 minutes
// under the lid 360.
Recipe misoChicken() {
    return recipe(
        {"miso-chicken", "Miso Chicken Bowl", "glazed thigh, jasmine rice, sesame greens",
         "White miso glaze caramelises on the thigh while the rice steams. Built for four 700ml "
         "glass containers — "
         "protein, starch, greens, no leakage.",
         "miso_chicken.png", 35, RecipeDifficulty::medium, 510, 42, 48, 18},
        {
            ingredient("4", "Chicken thigh", "boneless", "chicken-thigh", 4, "piece"),
            ingredient("2 cups", "Jasmine rice", "rinsed", "jasmine-rice", 2, "cup"),
            ingredient("2 tbsp", "White miso", "shiro", "white-miso", 2, "tbsp"),
            ingredient("1 bunch", "Greens", "spinach or chard", "greens", 1, "bunch"),
        },
        {
            step("step_0", "Whisk miso, mirin and a splash of soy. Coat the thigh and rest 10 minutes.",
                 "mc_step_1.png", 120, 600, {"bowl"}, {"chicken-thigh", "white-miso"}, {}),
            step("step_1", "Sear glazed-side down in a dry pan, 4 minutes — let the sugars catch.", "mc_step_2.png", 60,
                 240, {"pan", "stovetop"}, {"chicken-thigh"}, {"step_0"}),
            step("step_2", "Flip, add a tablespoon of water, lid on, 6 minutes.", "mc_step_3.png", 30, 360,
                 {"pan", "stovetop"}, {"chicken-thigh"}, {"step_1"}),
            step("step_3", "Wilt greens in the residual fat. Plate over rice in four containers.", "mc_step_4.png", 180,
                 0, {"pan", "stovetop", "containers"}, {"jasmine-rice", "greens"}, {"step_2"}),
        });
}

// Also a chain, of three steps. The 4 minutes on the skin side are 240 passive seconds, and the 1
// minute after the flip is 60.
Recipe salmonBowl() {
    return recipe({"salmon-bowl", "Salmon Rice Bowl", "soy-cured salmon, sushi rice, cucumber",
                   "A 20-minute weeknight bowl that doubles as the next day’s lunch. Salmon stays pink, rice "
                   "stays fluffy in "
                   "glass.",
                   "salmon_bowl.png", 25, RecipeDifficulty::easy, 560, 36, 56, 22},
                  {
                      ingredient("2", "Salmon fillet", "skin on", "salmon-fillet", 2, "piece"),
                      ingredient("1½ cups", "Sushi rice", "rinsed", "sushi-rice", 1.5, "cup"),
                      ingredient("1", "Cucumber", "ribboned", "cucumber", 1, "whole"),
                      ingredient("1", "Lemon", "wedged", "lemon", 1, "whole"),
                  },
                  {
                      step("step_0", "Cure salmon in soy + a teaspoon of sesame oil while the rice cooks.",
                           "sb_step_1.png", 60, 0, {"bowl"}, {"salmon-fillet"}, {}),
                      step("step_1", "Sear skin-side down, 4 minutes, until the skin lifts cleanly off the pan.",
                           "sb_step_2.png", 30, 240, {"pan", "stovetop"}, {"salmon-fillet"}, {"step_0"}),
                      step("step_2", "Flip 1 minute. Rest. Flake over rice with cucumber ribbons and lemon.",
                           "sb_step_3.png", 180, 60, {"pan", "stovetop", "containers"},
                           {"salmon-fillet", "sushi-rice", "cucumber", "lemon"}, {"step_1"}),
                  });
}

// The parameters follow the order of the rows below, not the field order of `PantryItem`, which
// starts with the count. The last field is left unset. The unit is empty for things counted
// singly, such as the 6 avocados.
PantryItem item(const char* name, const char* slug, int count, const char* unit, int daysLeft) {
    return PantryItem{count,       QString::fromUtf8(unit), QString::fromUtf8(name), QString::fromUtf8(slug), daysLeft,
                      std::nullopt};
}

} // namespace

// The catalog puts these ahead of its other recipes and its lookups return the first match, so a
// later recipe with one of these ids does not replace it.
QList<Recipe> makeBuiltInRecipes() { return {chickenCurry(), buddhaBowl(), misoChicken(), salmonBowl()}; }

// `daysLeft` is a fixed number, not counted from a date: the yogurt stays at 0 and the olive oil
// at 60 however long the program runs.
QList<PantryItem> makeBuiltInPantry() {
    return {
        item("Avocados", "avocado", 6, "", 4),
        item("Apples", "apple", 8, "", 12),
        item("Cherry tomato", "cherry-tomatoes", 8, "", 5),
        item("Chicken breast", "chicken-breast", 2, "", 2),
        item("Cucumber", "cucumber", 1, "", 6),
        item("Lemons", "lemon", 2, "", 7),
        item("Sweet potato", "sweet-potato", 1, "", 8),
        item("Chickpeas", "chickpeas", 4, "cup", 30),
        item("Kale", "kale", 1, "bunch", 3),
        item("Quinoa", "quinoa", 8, "cup", 60),
        item("Spinach", "spinach", 1, "cup", 1),
        item("Red onion", "red-onion", 1, "", 10),
        item("Garlic", "garlic", 1, "head", 14),
        item("Eggs", "egg", 12, "", 7),
        item("Yogurt", "plain-yogurt", 1, "cup", 0),
        item("Feta", "feta-cheese", 1, "block", 5),
        item("Olive oil", "olive-oil", 1, "bottle", 60),
    };
}

// Built once on first use; constant afterwards.
const QList<Recipe>& Catalog::originalRecipes() {
    // The catalog's constructor starts from this list, and `initRecipes()` begins its new list
    // with it again instead of extending the current one, so loading the asset does not add these
    // recipes twice.
    static const QList<Recipe> recipes = makeBuiltInRecipes();
    return recipes;
}

const QList<PantryItem>& Catalog::pantry() {
    // Kept apart from the recipes, so asking for one list does not build the other. C++ runs this
    // initialisation once even when two threads ask at the same time.
    static const QList<PantryItem> items = makeBuiltInPantry();
    return items;
}
