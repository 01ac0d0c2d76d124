#pragma once
// The recipes and pantry items compiled into the program. The catalog starts from
// the recipes; the pantry list only serves to find ingredient pictures.

#include "data/pantryitem.h"
#include "data/recipe.h"

#include <QList>

// "chicken-curry", "buddha-bowl", "miso-chicken", "salmon-bowl", in this order.
[[nodiscard]] QList<Recipe> makeBuiltInRecipes();
// The 17 built-in pantry items, in matching order.
[[nodiscard]] QList<PantryItem> makeBuiltInPantry();
