/*
 * Decides the root's content, the floating button and the badge text from plain arguments; the
 * first check that matches wins.
 */
#include "screens/shellrules.h"

RootRoute rootRoute(bool profileLoaded, bool onboardingComplete) {
    if (!profileLoaded)
        return RootRoute::Nothing;
    return onboardingComplete ? RootRoute::Shell : RootRoute::Onboarding;
}

FloatingButton floatingButtonFor(int tabIndex, bool sessionRunning) {
    if (tabIndex == ShellTabs::scan)
        return FloatingButton::None;
    // Precedes the Recipes check: tab 1 gives Resume during a session and AddRecipe otherwise.
    if (sessionRunning)
        return FloatingButton::Resume;
    if (tabIndex == ShellTabs::recipes)
        return FloatingButton::AddRecipe;
    return FloatingButton::Plan;
}

QString planBadgeText(int cartCount) { return cartCount > 0 ? QString::number(cartCount) : QString(); }
