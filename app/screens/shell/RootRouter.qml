import QtQuick
import Larderly

// Nothing until the profile has loaded (the empty frame); then the onboarding
// questionnaire or the tab shell, switched at once when the profile changes.
// The onboarding ends with a tap ("See my plan →"); the rest of that gesture
// (the second click of a double click) goes nowhere, instead of landing on
// whatever the shell has under the pointer.
ScreenScaffold {
    id: root

    readonly property int shownRoute: vm.route

    navigation: ScreenScaffold.None

    RootRouterViewModel {
        id: vm
        profile: Profile
    }

    Loader {
        id: routeLoader
        objectName: "routeLoader"
        anchors.fill: parent
        source: vm.source
    }

    // From the tap that completes the onboarding ("See my plan →"), input
    // belongs to that gesture for a double-click's time, whenever the shell
    // comes in.
    Connections {
        target: routeLoader.item && routeLoader.item.flow !== undefined ? routeLoader.item.flow : null
        function onCompletingChanged() {
            if (routeLoader.item.flow.completing)
                shield.settle.restart()
        }
    }
    TouchBlocker {
        id: shield
        objectName: "switchShield"
        // How long after the tap input still belongs to its gesture.
        property int settleMs: Qt.styleHints.mouseDoubleClickInterval
        readonly property Timer settle: Timer { interval: shield.settleMs }
        anchors.fill: parent
        z: 1
        enabled: settle.running
    }
}
