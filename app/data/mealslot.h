#pragma once
// The meal slots of a day, in day order.

#include <array>

enum class MealSlot { breakfast = 0, lunch = 1, dinner = 2, snack = 3 };

inline constexpr std::array<MealSlot, 4> allMealSlots{MealSlot::breakfast, MealSlot::lunch, MealSlot::dinner,
                                                      MealSlot::snack};
