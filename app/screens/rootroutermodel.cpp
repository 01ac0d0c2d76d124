/*
 * Turns the profile controller's loaded and onboarding state into one route, and signals only when
 * that route changes.
 */
#include "screens/rootroutermodel.h"

#include "state/profilecontroller.h"

RootRouterModel::RootRouterModel(QObject* parent) : QObject(parent) {}

void RootRouterModel::setProfile(ProfileController* profile) {
    if (profile == m_profile)
        return;
    // Without this the former controller would go on triggering update.
    if (m_profile)
        m_profile->disconnect(this);
    m_profile = profile;
    if (m_profile) {
        connect(m_profile, &ProfileController::loadedChanged, this, &RootRouterModel::update);
        connect(m_profile, &ProfileController::onboardingCompleteChanged, this, &RootRouterModel::update);
    }
    emit profileChanged();
    update();
}

void RootRouterModel::update() {
    // With no profile, or one that has been destroyed, the QPointer is null and the route is
    // Nothing.
    const Route next = m_profile ? Route(rootRoute(m_profile->isLoaded(), m_profile->onboardingComplete()))
                                 : Route::Nothing;
    if (next == m_route)
        return;
    m_route = next;
    emit routeChanged();
}
