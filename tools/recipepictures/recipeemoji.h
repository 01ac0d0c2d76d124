#pragma once
// Which emoji of the Noto set make each recipe's picture, and how they are
// arranged. One reviewed table for every recipe the app ships (the built-in
// ones and those of the recipe asset): the build draws the pictures from it,
// and a test fails when a shipped recipe has no row.

#include <QList>
#include <QString>

#include <array>

struct RecipeEmoji {
    // How the emoji share the square: the dish alone, the dish with one
    // ingredient at its front right, or with two at its front corners.
    enum class Arrangement { Dish, DishWithOne, DishWithTwo };

    const char* recipeId;
    const char* picture; // file name under assets/images/recipes/
    Arrangement arrangement;
    std::array<char32_t, 3> emoji; // the dish first; unused places are 0

    [[nodiscard]] int emojiCount() const;
};

[[nodiscard]] const QList<RecipeEmoji>& recipeEmojiTable();
// The row of a recipe id; null when it has none.
[[nodiscard]] const RecipeEmoji* recipeEmojiFor(const QString& recipeId);
// How many emoji an arrangement places.
[[nodiscard]] int emojiCountOf(RecipeEmoji::Arrangement arrangement);
