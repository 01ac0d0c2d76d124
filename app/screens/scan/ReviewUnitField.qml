pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as Controls
import Larderly

// The unit of a draft: a pill that drops down the list of units over what lies
// beneath it. Arrow keys move through the list, Enter or Space picks, Escape
// closes it and leaves the unit as it was.
Tappable {
    id: root

    property string value
    property var units: []
    readonly property bool open: menu.visible
    signal chosen(string unit)

    objectName: "unitField"
    height: 38
    focusRadius: 19
    accessibleRole: Accessible.ComboBox
    accessibleName: "Unit " + root.value
    onActivated: menu.open()

    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.palette.background }
    AppText {
        x: 14
        width: parent.width - 46
        anchors.verticalCenter: parent.verticalCenter
        text: root.value
        textStyle: Theme.bodyLarge
        elide: Text.ElideRight
    }
    MaterialIcon {
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        codePoint: 0xF720
        size: 18
        color: Theme.palette.inkMuted
    }

    Controls.Popup {
        id: menu
        objectName: "unitMenu"
        readonly property int rowHeight: 40
        y: root.height + 4
        width: root.width
        margins: 12
        padding: 6
        focus: true
        closePolicy: Controls.Popup.CloseOnEscape | Controls.Popup.CloseOnPressOutside
        background: Rectangle {
            radius: 18
            color: Theme.palette.card
            border.width: 1
            border.color: Theme.palette.line
        }
        contentItem: ListView {
            id: list
            objectName: "unitList"
            implicitHeight: Math.min(contentHeight, menu.rowHeight * 8)
            clip: true
            focus: true
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.units
            Accessible.role: Accessible.List
            Accessible.name: "Units"
            // Escape closes the list before the page stack's own Escape goes back.
            Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape
            Keys.onEscapePressed: menu.close()
            Keys.onReturnPressed: if (currentItem) currentItem.trigger()
            Keys.onEnterPressed: if (currentItem) currentItem.trigger()
            Keys.onSpacePressed: if (currentItem) currentItem.trigger()
            delegate: Tappable {
                id: option
                required property string modelData
                required property int index
                width: ListView.view.width
                height: menu.rowHeight
                focusRadius: 12
                accessibleRole: Accessible.MenuItem
                accessibleName: modelData
                checkable: true
                checked: modelData === root.value
                activeFocusOnTab: false
                onActivated: {
                    menu.close()
                    root.chosen(modelData)
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: Theme.palette.surfaceMuted
                    visible: option.ListView.isCurrentItem
                }
                AppText {
                    x: 12
                    width: parent.width - 24
                    anchors.verticalCenter: parent.verticalCenter
                    text: option.modelData
                    textStyle: Theme.bodyLarge
                    weight: option.checked ? 600 : 400
                    elide: Text.ElideRight
                }
            }
        }
        onAboutToShow: {
            list.currentIndex = Math.max(0, root.units.indexOf(root.value))
            list.positionViewAtIndex(list.currentIndex, ListView.Contain)
        }
        onClosed: root.forceActiveFocus()
    }
}
