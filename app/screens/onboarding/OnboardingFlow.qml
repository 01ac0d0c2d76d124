import QtQuick
import Larderly

// The onboarding questionnaire: a header with back control and progress bar,
// the page of the current step (cross-faded, keyed by OnboardingStep) and the
// bottom button. Completing it marks the profile's onboarding complete; the
// root router then shows the shell in its place.
ScreenScaffold {
    id: root

    readonly property alias flow: vm
    readonly property Item currentPage: pages.currentItem

    // Its own back control leads through the steps (in the header).
    navigation: ScreenScaffold.None

    OnboardingFlowViewModel {
        id: vm
        profile: Profile
        analytics: Analytics
        recipes: Recipes
        notifications: Notifications
        haptics: Haptics
    }

    // The desktop's way back, as on every page: Escape or Alt+Left does what
    // the back arrow does (the demo's own arrow too). An open sheet disables
    // the page beneath it, and takes Escape for itself.
    Shortcut {
        sequences: ["Escape", "Alt+Left"]
        enabled: root.enabled && root.visible
        onActivated: vm.back()
    }

    // The back arrow 24 in from the left, the progress bar after it, both on a
    // 26 px line 16 from the top.
    Item {
        id: header
        objectName: "header"
        visible: vm.headerVisible
        width: parent.width
        height: 16 + 26 + 8

        NavigationButton {
            id: backControl
            objectName: "back"
            x: 24 - (width - 18) / 2
            y: 16 + (26 - height) / 2
            onActivated: vm.back()
        }
        OnboardingProgressBar {
            objectName: "progressBar"
            x: 24 + 38
            anchors.verticalCenter: backControl.verticalCenter
            width: parent.width - 48 - 38
            current: vm.progressStep
            total: vm.progressTotal
        }
    }

    FadeSwitcher {
        id: pages
        objectName: "pages"
        anchors.top: header.visible ? header.bottom : parent.top
        anchors.bottom: button.visible ? button.top : parent.bottom
        anchors.bottomMargin: button.visible ? 12 : 0
        width: parent.width
        clip: true
        index: vm.step
        duration: 380
        fadeInEasing: Curves.linear
        fadeOutEasing: Curves.linear
        // A page per step, in the order of OnboardingStep.
        components: Array.from(vm.steps, step => root.pageFor(step))
        // The focus moves to each new page's heading.
        focusOnSwitch: true
    }

    OnboardingBottomButton {
        id: button
        objectName: "continueButton"
        visible: vm.buttonVisible
        label: vm.buttonLabel
        enabled: vm.buttonEnabled
        // One activation, one step: the rest of a double click (or a second
        // key press) lands while the next page fades in, and goes nowhere.
        inert: pages.switching
        onTapped: vm.continueTapped()
    }

    // The splash is built with the flow. The pages after it are in
    // OnboardingPages.qml, which starts compiling in the background once the
    // flow is up; the first step after the splash waits for it if it must.
    readonly property string _pagesAddress: "OnboardingPages.qml"
    // Typed loosely: naming the type here would compile the file with the flow.
    property QtObject _pages: null
    property Component _pagesFile: null

    function _laterPages(): QtObject {
        if (!_pages) {
            if (!_pagesFile || _pagesFile.status === Component.Loading)
                _pagesFile = Qt.createComponent(root._pagesAddress, Component.PreferSynchronous, root)
            _pages = _pagesFile.createObject(root, { flow: vm })
            if (!_pages)
                console.warn("OnboardingFlow:", _pagesFile.errorString())
        }
        return _pages
    }

    function pageFor(step: int): var {
        if (step === OnboardingStep.Splash)
            return splash
        return () => {
            const pages = root._laterPages()
            return pages ? pages.pageFor(step) : null
        }
    }

    Component.onCompleted: Qt.callLater(() => {
        if (!root._pagesFile)
            root._pagesFile = Qt.createComponent(root._pagesAddress, Component.Asynchronous, root)
    })

    Component {
        id: splash
        OnboardingSplashPage {}
    }
}
