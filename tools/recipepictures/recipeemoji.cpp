#include "recipeemoji.h"

#include <algorithm>

namespace {

using A = RecipeEmoji::Arrangement;

// Code points of the Noto set, dish first. Names to help the review:
// 1F32E taco, 1F32F burrito, 1F336 hot pepper, 1F33D corn, 1F33E sheaf of rice (grain),
// 1F33F herb, 1F344 mushroom, 1F345 tomato, 1F34B lemon, 1F351 peach (apricot),
// 1F353 strawberry, 1F357 poultry leg, 1F35A cooked rice, 1F35B curry rice,
// 1F35C steaming bowl, 1F35D spaghetti, 1F360 roasted sweet potato, 1F36F honey pot,
// 1F371 bento box, 1F372 pot of food, 1F41F fish, 1F952 cucumber (also zucchini),
// 1F953 bacon (pancetta), 1F954 potato, 1F955 carrot, 1F957 green salad,
// 1F958 shallow pan of food, 1F959 stuffed flatbread, 1F95A egg, 1F95C peanuts,
// 1F963 bowl with spoon, 1F966 broccoli, 1F967 pie, 1F969 cut of meat, 1F96C leafy
// green, 1F990 shrimp, 1F9C0 cheese, 1F9C4 garlic, 1F9C5 onion, 1F9C6 falafel
// (meatballs), 1F9C8 butter, 1FAD0 blueberries, 1FAD1 bell pepper, 1FAD2 olive,
// 1FAD8 beans (chickpeas, lentils), 1FADA ginger, 1FADB pea pod (green beans).
// One row a line, for the review (and for cmake/recipepictures.cmake, which reads the file names).
// clang-format off
const QList<RecipeEmoji> table{
    // The built-in recipes; their pictures are also the fallback list.
    {"chicken-curry", "chicken_curry.png", A::DishWithTwo, {0x1F35B, 0x1F357, 0x1FAD8}},
    {"buddha-bowl", "buddha_bowl.png", A::DishWithTwo, {0x1F957, 0x1F360, 0x1FAD8}},
    {"miso-chicken", "miso_chicken.png", A::DishWithTwo, {0x1F35A, 0x1F357, 0x1F96C}},
    {"salmon-bowl", "salmon_bowl.png", A::DishWithTwo, {0x1F35A, 0x1F41F, 0x1F952}},
    // The recipe asset, in its order.
    {"chicken-burrito-bowl", "hp_chicken_burrito.png", A::DishWithTwo, {0x1F32F, 0x1F33D, 0x1FAD8}},
    {"slow-cooker-carnitas-burrito-bowls", "carnitas_burrito.png", A::DishWithOne, {0x1F32F, 0x1F969}},
    {"slow-cooker-3-bean-turkey-chili", "turkey_chili.png", A::DishWithTwo, {0x1F372, 0x1FAD8, 0x1F345}},
    {"easy-korean-beef-bowls", "korean_beef.png", A::DishWithTwo, {0x1F35A, 0x1F969, 0x1F9C4}},
    {"easy-thai-basil-chicken", "thai_basil.png", A::DishWithTwo, {0x1F958, 0x1F33F, 0x1F336}},
    {"honey-sriracha-salmon-rice-bowls", "honey_sriracha_salmon.png", A::DishWithTwo, {0x1F371, 0x1F41F, 0x1F36F}},
    {"spicy-peanut-tofu-bowls", "peanut_tofu.png", A::DishWithTwo, {0x1F35A, 0x1F95C, 0x1F336}},
    {"classic-baked-ziti", "baked_ziti.png", A::DishWithTwo, {0x1F35D, 0x1F9C0, 0x1F9C5}},
    {"italian-turkey-meatball-sheet-pan", "turkey_meatball.png", A::DishWithTwo, {0x1F958, 0x1F9C6, 0x1FAD1}},
    {"greek-chicken-meal-prep-bowls", "greek_chicken.png", A::DishWithTwo, {0x1F35A, 0x1F357, 0x1F34B}},
    {"mediterranean-farro-salad-with-spiced-chickpeas", "farro_chickpeas.png", A::DishWithTwo, {0x1F957, 0x1F33E, 0x1F34B}},
    {"lemon-chili-shrimp-quinoa-bowls", "shrimp_quinoa.png", A::DishWithTwo, {0x1F35A, 0x1F990, 0x1F34B}},
    {"chicken-shawarma-bowls", "chicken_shawarma.png", A::DishWithTwo, {0x1F959, 0x1F952, 0x1F34B}},
    {"beef-kofta-meatballs-with-roasted-vegetables", "beef_kofta.png", A::DishWithTwo, {0x1F9C6, 0x1FAD1, 0x1F9C5}},
    {"instant-pot-moroccan-chicken", "moroccan_chicken.png", A::DishWithTwo, {0x1F958, 0x1F357, 0x1F351}},
    {"slow-cooker-butter-chicken", "butter_chicken.png", A::DishWithTwo, {0x1F35B, 0x1F9C8, 0x1F9C4}},
    {"easy-red-lentil-dal", "red_lentil_dal.png", A::DishWithTwo, {0x1F372, 0x1FAD8, 0x1FADA}},
    {"cauliflower-chickpea-masala", "cauliflower_masala.png", A::DishWithTwo, {0x1F35B, 0x1F966, 0x1FAD8}},
    {"fruit-on-the-bottom-overnight-oats", "overnight_oats.png", A::DishWithTwo, {0x1F963, 0x1FAD0, 0x1F353}},
    {"sk-pasta-bolognese", "bolognese.png", A::DishWithTwo, {0x1F35D, 0x1F345, 0x1F955}},
    {"sk-turkey-bolognese", "turkey_bolognese.png", A::DishWithTwo, {0x1F35D, 0x1F952, 0x1F955}},
    {"bb-skillet-lasagna", "skillet_lasagna.png", A::DishWithTwo, {0x1F958, 0x1F9C0, 0x1F345}},
    {"bb-spaghetti-carbonara", "carbonara.png", A::DishWithTwo, {0x1F35D, 0x1F953, 0x1F95A}},
    {"bb-weeknight-pasta-sauce", "weeknight_pasta.png", A::DishWithTwo, {0x1F345, 0x1F9C4, 0x1F33F}},
    {"bb-creamy-tomato-spinach-pasta", "creamy_tomato_pasta.png", A::DishWithTwo, {0x1F35D, 0x1F96C, 0x1F345}},
    {"bb-italian-wonderpot", "wonderpot_pasta.png", A::DishWithTwo, {0x1F372, 0x1F35D, 0x1F33F}},
    {"sk-italian-wedding-soup", "wedding_soup.png", A::DishWithTwo, {0x1F372, 0x1F9C6, 0x1F955}},
    {"bbc-cottage-pie", "cottage_pie.png", A::DishWithTwo, {0x1F967, 0x1F954, 0x1F955}},
    {"bbc-easy-chicken-fajitas", "chicken_fajitas.png", A::DishWithTwo, {0x1F32E, 0x1FAD1, 0x1F9C5}},
    {"sk-air-fryer-greek-chicken", "greek_air_fryer.png", A::DishWithTwo, {0x1F357, 0x1F34B, 0x1FAD2}},
    {"sk-greek-shrimp-saganaki", "greek_shrimp_saganaki.png", A::DishWithTwo, {0x1F958, 0x1F990, 0x1F9C0}},
    {"bb-texas-chili", "texas_chili.png", A::DishWithTwo, {0x1F372, 0x1F969, 0x1F336}},
    {"bb-creamy-white-chicken-chili", "white_chicken_chili.png", A::DishWithTwo, {0x1F372, 0x1F357, 0x1FAD8}},
    {"bb-ranch-chicken-meal-prep", "ranch_chicken.png", A::DishWithTwo, {0x1F357, 0x1F954, 0x1FADB}},
    {"bb-pesto-chicken-vegetables", "pesto_chicken.png", A::DishWithTwo, {0x1F357, 0x1F966, 0x1F33F}},
    {"sk-garlic-ginger-chicken-stirfry", "garlic_ginger_chicken.png", A::DishWithTwo, {0x1F958, 0x1F966, 0x1FADA}},
    {"sps-spicy-tofu-noodle", "spicy_tofu_noodle.png", A::DishWithTwo, {0x1F35C, 0x1F96C, 0x1F9C4}},
    {"bb-hot-sour-soup-tofu", "hot_sour_soup.png", A::DishWithTwo, {0x1F35C, 0x1F344, 0x1F336}},
    {"bb-moroccan-lentil-stew", "moroccan_lentil_stew.png", A::DishWithTwo, {0x1F372, 0x1FAD8, 0x1F955}},
};
// clang-format on

} // namespace

int RecipeEmoji::emojiCount() const {
    return int(std::count_if(emoji.begin(), emoji.end(), [](char32_t c) { return c != 0; }));
}

const QList<RecipeEmoji>& recipeEmojiTable() { return table; }

const RecipeEmoji* recipeEmojiFor(const QString& recipeId) {
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&](const RecipeEmoji& row) { return recipeId == QLatin1String(row.recipeId); });
    return it == table.end() ? nullptr : &*it;
}

int emojiCountOf(RecipeEmoji::Arrangement arrangement) {
    switch (arrangement) {
    case RecipeEmoji::Arrangement::Dish:
        return 1;
    case RecipeEmoji::Arrangement::DishWithOne:
        return 2;
    case RecipeEmoji::Arrangement::DishWithTwo:
        return 3;
    }
    return 0;
}
