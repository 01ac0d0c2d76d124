import QtQuick
import Larderly

// "Get started": three first steps, each a line with a check circle; an item
// not done yet shows a chevron and its hint and takes taps. (Not a bound
// file: its hints are loaded components.)
Rectangle {
    id: root

    objectName: "welcomeCard"
    implicitHeight: column.height
    radius: 24
    color: Theme.palette.card

    Column {
        id: column
        x: 20
        width: parent.width - 40
        topPadding: 20
        bottomPadding: 8

        AppText {
            text: "Get started"
            textStyle: Theme.headlineSmall
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Item { width: 1; height: 4 }
        AppText {
            width: parent.width
            text: "Three steps to your first meal prep."
            textStyle: Theme.bodyMedium
            color: Theme.palette.inkSoft
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item { width: 1; height: 20 }
        Column {
            width: parent.width
            spacing: 4
            Repeater {
                model: Welcome.items
                Column {
                    id: item
                    required property int index
                    required property string label
                    required property bool done
                    required property int hint
                    required property bool last
                    width: column.width
                    bottomPadding: last ? 12 : 14

                    Tappable {
                        objectName: "checkItem" + item.index
                        width: parent.width
                        height: 28
                        enabled: !item.done
                        accessibleName: item.label + (item.done ? ", done" : "")
                        onActivated: Welcome.activate(item.index)

                        Rectangle {
                            id: circle
                            anchors.verticalCenter: parent.verticalCenter
                            width: 22
                            height: 22
                            radius: 11
                            color: item.done ? Theme.palette.primary : "transparent"
                            border.width: item.done ? 0 : 1.5
                            border.color: Theme.palette.line
                            Behavior on color { ColorAnimation { duration: 250 } }
                            MaterialIcon {
                                anchors.centerIn: parent
                                visible: item.done
                                codePoint: 0xF636
                                size: 13
                                color: Theme.palette.onPrimary
                            }
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            x: 22 + 14
                            width: parent.width - x - 16
                            text: item.label
                            textStyle: Theme.bodyLarge
                            color: item.done ? Theme.palette.inkMuted : Theme.palette.ink
                            font.strikeout: item.done
                            elide: Text.ElideRight
                        }
                        MaterialIcon {
                            visible: !item.done
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            codePoint: 0xF63B
                            size: 16
                            mirrored: true
                            color: Theme.palette.inkMuted
                        }
                    }
                    Loader {
                        x: 36
                        active: !item.done && item.hint !== 0
                        visible: active
                        sourceComponent: item.hint === 1 ? addToPlanHint : cookHint
                    }
                }
            }
        }
    }

    Component {
        id: addToPlanHint
        Item {
            width: pill.width
            height: 10 + pill.height
            // The pill pictures the button to look for: read as its words.
            Accessible.role: Accessible.StaticText
            Accessible.name: "Add to plan"
            Rectangle {
                id: pill
                y: 10
                width: pillRow.width + 22
                height: pillRow.height + 12
                radius: height / 2
                color: Theme.palette.ink
                Row {
                    id: pillRow
                    anchors.centerIn: parent
                    spacing: 4
                    MaterialIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        codePoint: 0xF537
                        size: 13
                        color: Theme.palette.background
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Add to plan"
                        size: 12
                        weight: 500
                        color: Theme.palette.background
                    }
                }
            }
        }
    }

    Component {
        id: cookHint
        Column {
            topPadding: 10
            spacing: 10
            // Each numbered line is one text: its number, its words, the
            // choices it pictures.
            Row {
                spacing: 8
                Accessible.role: Accessible.StaticText
                Accessible.name: "1. tap the plan button"
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "1."
                    textStyle: Theme.bodySmall
                    color: Theme.palette.inkMuted
                }
                Rectangle {
                    width: 30
                    height: 30
                    radius: 15
                    color: Theme.palette.primary
                    MaterialIcon {
                        anchors.centerIn: parent
                        codePoint: 0xF0107
                        size: 15
                        color: Theme.palette.background
                    }
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "tap the plan button"
                    textStyle: Theme.bodySmall
                    color: Theme.palette.inkMuted
                }
            }
            Row {
                spacing: 8
                Accessible.role: Accessible.StaticText
                Accessible.name: "2. One by one, or Optimized"
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "2."
                    textStyle: Theme.bodySmall
                    color: Theme.palette.inkMuted
                }
                Row {
                    spacing: 6
                    Repeater {
                        model: ["One by one", "Optimized"]
                        Rectangle {
                            id: chip
                            required property string modelData
                            width: chipText.width + 20
                            height: chipText.height + 10
                            radius: height / 2
                            color: "transparent"
                            border.width: 1
                            border.color: Theme.palette.line
                            AppText {
                                id: chipText
                                anchors.centerIn: parent
                                text: chip.modelData
                                textStyle: Theme.bodySmall
                                weight: 500
                                color: Theme.palette.inkSoft
                            }
                        }
                    }
                }
            }
        }
    }
}
