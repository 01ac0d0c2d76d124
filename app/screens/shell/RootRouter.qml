import QtQuick
import Larderly

// Nothing until the profile has loaded (the empty frame); then the onboarding
// questionnaire or the tab shell, switched at once when the profile changes.
ScreenScaffold {
    id: root

    readonly property int shownRoute: vm.route

    navigation: ScreenScaffold.None

    RootRouterViewModel {
        id: vm
        profile: Profile
    }

    Loader {
        objectName: "routeLoader"
        anchors.fill: parent
        sourceComponent: vm.route === RootRouterViewModel.Shell ? shell
                       : vm.route === RootRouterViewModel.Onboarding ? onboarding : null
    }

    Component {
        id: shell
        AppShell {}
    }
    Component {
        id: onboarding
        OnboardingFlow {}
    }
}
