import QtQuick
import Larderly

// Shows the app's current snack bar (SnackBars) at the bottom of the pages'
// column: as wide as the column, or floating above `floatingInset` with side
// margins. Swiping it sideways dismisses it; its action button reports the tap.
// Each one is told to a screen reader as it shows (Announcer), once.
Item {
    id: host

    // Room a floating snack bar keeps free at the bottom (tab bar, buttons).
    property real floatingInset: 0
    // Within the pages' column, however wide the window.
    readonly property real columnWidth: Ui.columnWidth(width)
    readonly property real columnX: Math.round((width - columnWidth) / 2)

    property int _toldId: 0
    Connections {
        target: SnackBars
        function onCurrentChanged() {
            if (SnackBars.showing && SnackBars.currentId !== host._toldId) {
                host._toldId = SnackBars.currentId
                Announcer.tell(SnackBars.text)
            }
        }
    }

    Rectangle {
        id: bar
        objectName: "snackBar"
        readonly property bool isFloating: SnackBars.floating
        readonly property bool isToast: SnackBars.toast
        readonly property real sideMargin: isToast ? 40 : isFloating ? 16 : 0
        x: host.columnX + sideMargin + drag.translation.x
        width: host.columnWidth - 2 * sideMargin
        height: Math.max(48, message.implicitHeight + 28)
        y: host.height - height - (isToast ? 120 : isFloating ? host.floatingInset + 12 : 0)
        radius: isToast ? 20 : isFloating ? 4 : 0
        color: isToast ? Qt.rgba(0, 0, 0, 0.3) : Theme.palette.ink
        visible: opacity > 0
        opacity: SnackBars.showing ? 1 : 0
        Behavior on opacity {
            NumberAnimation { duration: 250; easing: Curves.easeOutCubic }
        }

        AppText {
            id: message
            objectName: "snackText"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: action.visible ? action.left : parent.right
            anchors.rightMargin: action.visible ? 6 : 16
            anchors.verticalCenter: parent.verticalCenter
            text: SnackBars.text
            textStyle: Theme.bodyMedium
            horizontalAlignment: bar.isToast ? Text.AlignHCenter : Text.AlignLeft
            size: bar.isToast ? 13 : textStyle.pixelSize
            weight: bar.isToast ? 600 : textStyle.weight
            letterSpacing: bar.isToast ? 0.2 : textStyle.letterSpacing
            color: bar.isToast ? "white" : Theme.palette.background
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !bar.visible
        }

        Tappable {
            id: action
            objectName: "snackAction"
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            width: actionLabel.implicitWidth + 20
            height: 40
            focusRadius: 4
            visible: SnackBars.actionLabel.length > 0
            accessibleName: SnackBars.actionLabel
            onActivated: SnackBars.triggerAction()

            AppText {
                id: actionLabel
                anchors.centerIn: parent
                text: SnackBars.actionLabel
                textStyle: Theme.labelLarge
                color: Theme.palette.highlight
            }
        }

        DragHandler {
            id: drag
            yAxis.enabled: false
            target: null
            onActiveChanged: {
                if (!active && Math.abs(translation.x) > bar.width / 3)
                    SnackBars.swipeAway()
            }
        }
    }
}
