#pragma once
// The rules of the root router and the tab shell, as plain functions.

#include <QString>

// What the root shows: nothing until the profile has loaded, then the
// onboarding questionnaire or the tab shell.
enum class RootRoute { Nothing, Onboarding, Shell };
[[nodiscard]] RootRoute rootRoute(bool profileLoaded, bool onboardingComplete);

// The shell's one floating button, chosen in this order: none on the Scan tab;
// resume while a cook session runs; add-recipe on the Recipes tab; else the
// plan button.
enum class FloatingButton { None, Resume, AddRecipe, Plan };
[[nodiscard]] FloatingButton floatingButtonFor(int tabIndex, bool sessionRunning);

// The plan button's badge: the number of plan entries, empty (no badge) for none.
[[nodiscard]] QString planBadgeText(int cartCount);

namespace ShellTabs {
constexpr int today = 0;
constexpr int recipes = 1;
constexpr int scan = 2;
constexpr int pantry = 3;
constexpr int profile = 4;
constexpr int count = 5;
} // namespace ShellTabs
