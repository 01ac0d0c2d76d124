#pragma once
// The root router's view model: `route` follows the profile controller
// (nothing until loaded, then onboarding or the shell).

#include "state/profilecontroller.h"

#include "widgets/viewmodel.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class RootRouterViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProfileController* profile READ profile WRITE setProfile NOTIFY inputsChanged)
    Q_PROPERTY(Route route READ route NOTIFY routeChanged)

public:
    enum class Route { Nothing, Onboarding, Shell };
    Q_ENUM(Route)

    explicit RootRouterViewModel(QObject* parent = nullptr);

    // Nothing until the profile has loaded, then the onboarding questionnaire or the shell.
    [[nodiscard]] static Route routeFor(bool profileLoaded, bool onboardingComplete);

    [[nodiscard]] ProfileController* profile() const { return m_profile; }
    void setProfile(ProfileController* profile);
    [[nodiscard]] Route route() const { return m_route; }

signals:
    void inputsChanged();
    void routeChanged();

private:
    void refresh();

    QPointer<ProfileController> m_profile;
    Route m_route = Route::Nothing;
};
