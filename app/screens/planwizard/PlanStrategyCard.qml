pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// A way to cook the plan: its title, explanation and time; a tap on the body
// chooses it (a border and a mark show the choice), the details toggle opens
// the longer explanation and the equipment, without choosing.
EntranceFade {
    id: root

    required property int index
    required property string key
    required property string title
    required property string subtitle
    required property string time
    required property string detail
    required property bool selected
    required property bool expanded
    required property string detailsLabel
    property var chips: []

    signal choose()
    signal toggleDetails()

    objectName: "strategy_" + key
    delay: 60 + Math.max(0, index) * 60
    height: card.height

    Rectangle {
        id: card
        width: root.width
        height: cardColumn.height
        radius: 22
        color: Theme.palette.card
        clip: true

        Rectangle {
            objectName: "selectedBorder"
            z: 2
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.width: 1.5
            border.color: Theme.palette.primaryDeep
            visible: root.selected
        }

        Column {
            id: cardColumn
            width: parent.width

            Tappable {
                id: main
                objectName: "choose"
                width: parent.width
                height: mainColumn.height + 36
                focusRadius: 22
                checkable: true
                checked: root.selected
                accessibleRole: Accessible.RadioButton
                // One group with the other cards' buttons.
                group: root.parent
                accessibleName: root.title + ", " + root.time
                accessibleDescription: root.subtitle
                onActivated: root.choose()

                Column {
                    id: mainColumn
                    x: 18
                    y: 18
                    width: parent.width - 36
                    Item {
                        width: parent.width
                        height: Math.max(titleText.height, 22)
                        AppText {
                            id: titleText
                            objectName: "title"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.title
                            textStyle: Theme.headlineSmall
                        }
                        MaterialIcon {
                            objectName: "selectedMark"
                            visible: root.selected
                            anchors.verticalCenter: parent.verticalCenter
                            x: parent.width - width
                            codePoint: 0xF52C
                            size: 22
                            color: Theme.palette.primaryDeep
                        }
                    }
                    Item { width: 1; height: 6 }
                    AppText {
                        width: parent.width
                        text: root.subtitle
                        textStyle: Theme.bodyMedium
                        color: Theme.palette.inkSoft
                        heightFactor: 1.4
                        wrapMode: Text.WordWrap
                    }
                    Item { width: 1; height: 16 }
                    Column {
                        spacing: 2
                        AppText {
                            text: "TIME"
                            textStyle: Theme.labelSmall
                            color: Theme.palette.inkMuted
                            letterSpacing: 1.4
                        }
                        AppText {
                            objectName: "time"
                            text: root.time
                            textStyle: Theme.titleLarge
                            weight: 600
                            color: Theme.palette.ink
                        }
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.palette.line
                opacity: 0.6
            }

            Tappable {
                objectName: "detailsToggle"
                width: parent.width
                height: toggleText.height + 28
                focusRadius: 0
                accessibleName: root.detailsLabel + ", " + root.title
                onActivated: root.toggleDetails()
                AppText {
                    id: toggleText
                    x: 18
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.detailsLabel
                    textStyle: Theme.labelSmall
                    weight: 700
                    letterSpacing: 1.0
                    color: Theme.palette.inkSoft
                }
                MaterialIcon {
                    x: parent.width - 18 - width
                    anchors.verticalCenter: parent.verticalCenter
                    codePoint: 0xF720
                    size: 20
                    color: Theme.palette.inkSoft
                    rotation: root.expanded ? 180 : 0
                    Behavior on rotation { NumberAnimation { duration: 200; easing: Curves.linear } }
                }
            }

            Item {
                id: details
                objectName: "details"
                width: parent.width
                height: root.expanded ? detailsColumn.height + 18 : 0
                clip: true
                Behavior on height { NumberAnimation { duration: 240; easing: Curves.easeOutCubic } }

                Column {
                    id: detailsColumn
                    x: 18
                    width: parent.width - 36
                    visible: details.height > 0
                    AppText {
                        objectName: "detailText"
                        visible: root.detail !== ""
                        width: parent.width
                        text: root.detail
                        textStyle: Theme.bodySmall
                        color: Theme.palette.inkSoft
                        heightFactor: 1.5
                        wrapMode: Text.WordWrap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        Accessible.ignored: !root.expanded || !visible
                    }
                    Column {
                        visible: root.chips.length > 0
                        width: parent.width
                        Item { width: 1; height: 18 }
                        AppText {
                            text: "YOU'LL NEED"
                            textStyle: Theme.labelSmall
                            size: 10
                            weight: 700
                            letterSpacing: 1.4
                            color: Theme.palette.inkMuted
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                            Accessible.ignored: !root.expanded
                        }
                        Item { width: 1; height: 8 }
                        Flow {
                            width: parent.width
                            spacing: 6
                            Repeater {
                                model: root.chips
                                Rectangle {
                                    id: chip
                                    required property string modelData
                                    objectName: "chip"
                                    width: chipText.implicitWidth + 20
                                    height: chipText.implicitHeight + 10
                                    radius: 8
                                    color: Theme.palette.surface
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: modelData
                                    Accessible.ignored: !root.expanded
                                    AppText {
                                        id: chipText
                                        anchors.centerIn: parent
                                        text: chip.modelData
                                        textStyle: Theme.labelSmall
                                        size: 11
                                        weight: 500
                                        letterSpacing: 0.2
                                        color: Theme.palette.ink
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
