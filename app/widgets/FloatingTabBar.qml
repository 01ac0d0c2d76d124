pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// The floating tab bar: a card-coloured pill of equal slots, one per tab of the
// shell's table, padded 20 at the sides and 14 below; the Scan slot is a filled
// square with a dot while scans wait for review. Each slot is a page tab named
// by its label; the selected one reads as selected.
Item {
    id: bar

    required property AppShellViewModel shell

    implicitHeight: 64 + 14

    BoxShadow {
        anchors.fill: pill
        anchors.margins: -margin
        color: Ui.withAlpha(Theme.palette.shadow, 0.1)
        blurRadius: 18
        offsetY: 6
        radius: 32
    }

    Rectangle {
        id: pill
        objectName: "tabPill"
        x: 20
        width: bar.width - 40
        height: 64
        radius: height / 2
        color: Theme.palette.card
        Accessible.role: Accessible.PageTabList
        Accessible.name: "Tabs"

        Row {
            anchors.fill: parent

            Repeater {
                id: tabs
                model: bar.shell.tabItems

                Tappable {
                    id: slot
                    required property shellTab modelData
                    required property int index
                    readonly property bool selected: bar.shell.tabIndex === index
                    readonly property bool isScan: index === bar.shell.scanTab

                    objectName: "tab" + index
                    width: pill.width / tabs.count
                    height: pill.height
                    accessibleName: modelData.label
                    accessibleRole: Accessible.PageTab
                    checked: selected
                    focusRadius: height / 2
                    onActivated: bar.shell.selectTab(index)

                    SvgIcon {
                        visible: !slot.isScan
                        anchors.centerIn: parent
                        width: 22
                        height: 22
                        source: slot.modelData.icon
                        color: slot.selected ? Theme.palette.primary : Theme.palette.inkMuted
                    }

                    Rectangle {
                        id: scanSquare
                        objectName: "scanSquare"
                        visible: slot.isScan
                        anchors.centerIn: parent
                        width: 48
                        height: 48
                        radius: 14
                        color: Theme.palette.primary

                        SvgIcon {
                            anchors.centerIn: parent
                            width: 22
                            height: 22
                            source: slot.modelData.icon
                            color: Theme.palette.background
                        }

                        Rectangle {
                            objectName: "readyDot"
                            visible: bar.shell.scanReady
                            x: parent.width - width + 3
                            y: -3
                            width: 14
                            height: 14
                            radius: 7
                            color: Theme.palette.warning
                            border.width: 2
                            border.color: Theme.palette.card
                            Accessible.role: Accessible.StaticText
                            Accessible.name: "Scans ready for review"
                            Accessible.ignored: !visible
                        }
                    }
                }
            }
        }
    }
}
