#pragma once
// The root router's decision for QML: `route` follows the profile controller
// (nothing until loaded, then onboarding or the shell), re-evaluated on every
// notification of the profile.

#include "screens/shellrules.h"
#include "state/profilecontroller.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>


class RootRouterModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProfileController* profile READ profile WRITE setProfile NOTIFY profileChanged)
    Q_PROPERTY(Route route READ route NOTIFY routeChanged)

public:
    enum class Route { Nothing = int(RootRoute::Nothing), Onboarding = int(RootRoute::Onboarding), Shell = int(RootRoute::Shell) };
    Q_ENUM(Route)

    explicit RootRouterModel(QObject* parent = nullptr);
    [[nodiscard]] ProfileController* profile() const { return m_profile; }
    void setProfile(ProfileController* profile);
    [[nodiscard]] Route route() const { return m_route; }

signals:
    void profileChanged();
    void routeChanged();

private:
    void update();

    QPointer<ProfileController> m_profile;
    Route m_route = Route::Nothing;
};
