/*
 * Turns two flags of the profile controller into the page the root loads. setProfile() binds their
 * change signals to refresh(), which caches the route and announces it only when it differs, and
 * sourceFor() maps that route to an address.
 */
#include "screens/shell/rootrouterviewmodel.h"

#include "utils/bindinput.h"

RootRouterViewModel::RootRouterViewModel(QObject* parent) : ViewModel(parent) {}

RootRouterViewModel::Route RootRouterViewModel::routeFor(bool profileLoaded, bool onboardingComplete) {
    // Checked first, so the onboarding flag has no effect before loading is done.
    if (!profileLoaded)
        return Route::Nothing;
    return onboardingComplete ? Route::Shell : Route::Onboarding;
}

QUrl RootRouterViewModel::sourceFor(Route route) {
    switch (route) {
    case Route::Nothing:
        break;
    case Route::Onboarding:
        return QUrl(QStringLiteral("qrc:/Larderly/screens/onboarding/OnboardingFlow.qml"));
    case Route::Shell:
        return QUrl(QStringLiteral("qrc:/Larderly/screens/shell/AppShell.qml"));
    }
    return {};
}

void RootRouterViewModel::setProfile(ProfileController* profile) {
    if (bindInput(this, m_profile, profile, &RootRouterViewModel::refresh, &ProfileController::loadedChanged,
                  &ProfileController::onboardingCompleteChanged))
        emit inputsChanged();
    refresh();
}

void RootRouterViewModel::refresh() {
    // Losing the profile object counts as not loaded and leads back to Nothing.
    const Route next = m_profile ? routeFor(m_profile->isLoaded(), m_profile->onboardingComplete()) : Route::Nothing;
    if (next == m_route)
        return;
    m_route = next;
    emit routeChanged();
}
