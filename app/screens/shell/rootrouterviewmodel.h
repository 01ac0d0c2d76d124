#pragma once
// The root router's view model: `route` follows the profile controller
// (nothing until loaded, then onboarding or the shell). Each route's page is
// loaded by its address (`source`), so that the root does not compile every
// screen behind both routes before its first frame.

#include "state/profilecontroller.h"

#include "widgets/viewmodel.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQmlIntegration>

class RootRouterViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProfileController* profile READ profile WRITE setProfile NOTIFY inputsChanged)
    Q_PROPERTY(Route route READ route NOTIFY routeChanged)
    Q_PROPERTY(QUrl source READ source NOTIFY routeChanged)

public:
    enum class Route { Nothing, Onboarding, Shell };
    Q_ENUM(Route)

    explicit RootRouterViewModel(QObject* parent = nullptr);

    // Nothing until the profile has loaded, then the onboarding questionnaire or the shell.
    [[nodiscard]] static Route routeFor(bool profileLoaded, bool onboardingComplete);
    // The page a route shows; empty for nothing.
    [[nodiscard]] static QUrl sourceFor(Route route);

    [[nodiscard]] ProfileController* profile() const { return m_profile; }
    void setProfile(ProfileController* profile);
    [[nodiscard]] Route route() const { return m_route; }
    [[nodiscard]] QUrl source() const { return sourceFor(m_route); }

signals:
    void inputsChanged();
    void routeChanged();

private:
    void refresh();

    QPointer<ProfileController> m_profile;
    Route m_route = Route::Nothing;
};
