import QtQuick
import Larderly

// The onboarding questionnaire. Completing it marks the profile's onboarding
// complete; the root router then shows the shell.
ScreenScaffold {
    id: root

    title: "Welcome to Larderly"

    AppButton {
        objectName: "getStarted"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        anchors.bottomMargin: 40
        height: 56
        label: "Get started"
        sheen: 0.32
        onTapped: Profile.setOnboardingComplete()
    }
}
