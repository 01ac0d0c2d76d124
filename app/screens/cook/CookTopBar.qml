import QtQuick
import Larderly

// The cook screen's top bar: back (the session keeps running), the title
// with the done count, the elapsed time in a pill, and close (cancel). The
// bar is solid ground: under the page's light veil, the steps scrolled beneath
// it would show through behind the title.
Item {
    id: root

    property string title
    property string stepCountText
    property string elapsedText

    signal back()
    signal close()

    implicitHeight: 8 + 44 + 4

    Rectangle {
        objectName: "topBarGround"
        anchors.fill: parent
        color: Theme.palette.background
    }

    CookRoundButton {
        id: backButton
        objectName: "backButton"
        x: 12
        y: 8
        icon: 0xF572
        mirrored: true
        accessibleName: "Back"
        onActivated: root.back()
    }

    Column {
        x: backButton.x + backButton.width + 14
        width: pill.x - 8 - x
        anchors.verticalCenter: backButton.verticalCenter
        spacing: 2
        AppText {
            objectName: "cookTitle"
            width: parent.width
            text: root.title
            textStyle: Theme.headlineSmall
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        AppText {
            objectName: "stepCount"
            width: parent.width
            text: root.stepCountText
            textStyle: Theme.labelSmall
            color: Theme.palette.inkMuted
            letterSpacing: 0.6
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Rectangle {
        id: pill
        objectName: "elapsedPill"
        x: closeButton.x - 8 - width
        anchors.verticalCenter: backButton.verticalCenter
        width: elapsed.width + 20
        height: elapsed.implicitHeight + 12
        radius: height / 2
        color: Theme.palette.card
        AppText {
            id: elapsed
            objectName: "elapsed"
            anchors.centerIn: parent
            text: root.elapsedText
            textStyle: Theme.labelSmall
            weight: 700
            letterSpacing: 0.6
            color: Theme.palette.ink
            // The widest-digit width, so the pill stays put as the seconds run.
            width: Math.ceil(Ui.steadyTextWidth(text, font))
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: "Elapsed " + text
        }
    }

    CookRoundButton {
        id: closeButton
        objectName: "cancelButton"
        x: root.width - 20 - width
        y: 8
        icon: 0xF647
        accessibleName: "Cancel session"
        onActivated: root.close()
    }
}
