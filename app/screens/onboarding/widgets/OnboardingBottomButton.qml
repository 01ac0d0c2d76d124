import QtQuick
import Larderly

// The questionnaire's button at the bottom of the page, 24 in from the sides:
// the flow's own "Continue", and the one a page draws for itself where the
// flow's does not serve (QuestionPage).
AppButton {
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.leftMargin: 24
    anchors.rightMargin: 24
    anchors.bottomMargin: OnboardingLook.bottomPadding(0)
    height: 52
    fontSize: 14
    sheen: 0.32
}
