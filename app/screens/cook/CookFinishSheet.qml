import QtQuick
import Larderly

// "Wrap it up?": how many steps are still open and which timers would be
// cancelled. "Finish & save" closes the sheet with true, "Keep cooking" with
// false; dragging it away or tapping outside closes it with nothing. With
// true the cook screen's view model (if its page is still there) finishes.
Item {
    id: root

    property var route: null
    property CookScreenViewModel opener: null

    implicitHeight: column.height + 14

    Connections {
        target: root.route
        function onFinished(result) {
            if (result === true && root.opener)
                root.opener.finish()
        }
    }

    Column {
        id: column
        width: parent.width

        SheetHeader {
            x: 24
            width: parent.width - 48
            title: "Wrap it up?"
            titleStyle: Theme.displaySmall
        }
        Item { width: 1; height: 6 }
        AppText {
            objectName: "finishMessage"
            x: 24
            width: parent.width - 48
            text: root.opener ? root.opener.finishMessage : ""
            textStyle: Theme.bodyMedium
            color: Theme.palette.inkSoft
            heightFactor: 1.5
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item {
            objectName: "finishWarning"
            visible: warning.text !== ""
            x: 24
            width: parent.width - 48
            height: visible ? 10 + warning.height : 0
            MaterialIcon {
                y: 10
                codePoint: 0xF44A
                size: 16
                color: Theme.palette.warning
            }
            AppText {
                id: warning
                x: 24
                y: 10
                width: parent.width - 24
                text: root.opener ? root.opener.finishWarning : ""
                textStyle: Theme.bodySmall
                weight: 600
                color: Theme.palette.warning
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        Item { width: 1; height: 16 + 8 }
        AppButton {
            objectName: "finishSave"
            x: 20
            width: parent.width - 40
            height: 56
            label: "Finish & save"
            fillColor: Theme.palette.ink
            contentColor: Theme.palette.background
            fontSize: 15
            sheen: 0.32
            onTapped: if (root.route) root.route.close(true)
        }
        Item { width: 1; height: 8 }
        Tappable {
            objectName: "keepCooking"
            x: 20
            width: parent.width - 40
            height: keep.implicitHeight + 24
            accessibleName: keep.text
            focusRadius: height / 2
            onActivated: if (root.route) root.route.close(false)
            AppText {
                id: keep
                anchors.centerIn: parent
                text: "Keep cooking"
                textStyle: Theme.bodyMedium
                color: Theme.palette.inkSoft
            }
        }
    }
}
