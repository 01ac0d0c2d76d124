import QtQuick
import Larderly

// The support group's invitation: the logo, a line of text and the
// "Feedback" button that starts a mail to the support address.
Item {
    id: root

    signal feedback()

    implicitHeight: Math.max(38, invitation.height) + 24

    RoundedImage {
        id: logo
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        source: "assets/images/logo.png"
        fit: RoundedImage.Contain
    }
    AppText {
        id: invitation
        anchors.left: logo.right
        anchors.leftMargin: 12
        anchors.right: button.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: "Please share how we can improve 🤍"
        textStyle: Theme.bodyMedium
        color: Theme.palette.inkSoft
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    AppButton {
        id: button
        objectName: "feedbackButton"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: implicitWidth
        implicitWidth: 38 + feedbackLabel.implicitWidth + 24
        height: 38
        label: "Feedback"
        fillColor: Theme.palette.ink
        contentColor: Theme.palette.background
        fontSize: 12
        sheen: 0.32
        trailingIcon: 0xF57A
        onTapped: root.feedback()

        AppText {
            id: feedbackLabel
            visible: false
            text: "Feedback"
            textStyle: Theme.labelLarge
            size: 12
            weight: 500
        }
    }
}
