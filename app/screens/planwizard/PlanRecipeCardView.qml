pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// A recipe of the plan on the wizard's first step: picture, name, time and
// calories, the portion stepper, the remove button, what the pantry holds of
// it and its lines scaled to the portions.
EntranceFade {
    id: root

    required property int index
    required property string key
    required property string name
    required property string imageUrl
    required property string fallbackLetter
    required property string meta
    required property int portions
    readonly property string portionsLabel: Ui.countLabel(portions, "portion")
    required property bool canDecrement
    required property string haveText
    required property string needText
    required property string coverageName
    required property var lines

    signal decrement()
    signal increment()
    signal remove()

    objectName: "recipeCard_" + key
    delay: Math.max(0, index) * 60
    height: card.height

    Rectangle {
        id: card
        width: root.width
        height: content.height
        radius: 20
        color: Theme.palette.card

        Column {
            id: content
            width: parent.width

            Item {
                width: parent.width
                height: Math.max(64, info.height) + 24

                FoodImage {
                    x: 12
                    y: 12
                    width: 64
                    height: 64
                    source: root.imageUrl
                    fallbackText: root.fallbackLetter
                    fit: RoundedImage.Contain
                }

                Column {
                    id: info
                    x: 12 + 64 + 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: stepper.x - x - 4
                    spacing: 4
                    AppText {
                        objectName: "recipeName"
                        width: parent.width
                        text: root.name
                        textStyle: Theme.titleMedium
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    AppText {
                        objectName: "meta"
                        width: parent.width
                        text: root.meta
                        textStyle: Theme.bodySmall
                        color: Theme.palette.inkSoft
                        elide: Text.ElideRight
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }

                Rectangle {
                    id: stepper
                    objectName: "stepper"
                    anchors.verticalCenter: parent.verticalCenter
                    x: removeButton.x - width
                    width: stepperRow.width
                    height: 34
                    radius: height / 2
                    color: Theme.palette.surfaceMuted
                    Row {
                        id: stepperRow
                        PlanStepperButton {
                            objectName: "fewer"
                            codePoint: 0xF00F1
                            accessibleName: "Fewer portions"
                            toldValue: root.portionsLabel
                            enabled: root.canDecrement
                            onActivated: root.decrement()
                        }
                        AppText {
                            objectName: "portions"
                            width: 22
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignHCenter
                            text: root.portions
                            textStyle: Theme.titleSmall
                            Accessible.role: Accessible.StaticText
                            Accessible.name: root.portionsLabel
                        }
                        PlanStepperButton {
                            objectName: "more"
                            codePoint: 0xF537
                            accessibleName: "More portions"
                            toldValue: root.portionsLabel
                            onActivated: root.increment()
                        }
                    }
                }

                Tappable {
                    id: removeButton
                    objectName: "remove"
                    anchors.verticalCenter: parent.verticalCenter
                    x: parent.width - 8 - width
                    width: 36
                    height: 36
                    focusRadius: 18
                    accessibleName: "Remove " + root.name
                    onActivated: root.remove()
                    MaterialIcon {
                        anchors.centerIn: parent
                        codePoint: 0xF647
                        size: 18
                        color: Theme.palette.inkMuted
                    }
                }
            }

            Rectangle {
                x: 16
                width: parent.width - 32
                height: 1
                color: Theme.palette.line
                opacity: 0.6
            }

            Column {
                x: 16
                width: parent.width - 32
                topPadding: 12
                bottomPadding: 14
                spacing: 8

                Row {
                    objectName: "coverage"
                    spacing: 0
                    Accessible.role: Accessible.StaticText
                    Accessible.name: root.coverageName
                    AppText {
                        visible: root.haveText !== ""
                        text: root.haveText
                        textStyle: Theme.labelSmall
                        size: 10
                        weight: 700
                        letterSpacing: 1.2
                        color: Theme.palette.success
                    }
                    AppText {
                        visible: root.haveText !== "" && root.needText !== ""
                        text: "  ·  "
                        textStyle: Theme.labelSmall
                        size: 10
                        letterSpacing: 1.2
                        color: Theme.palette.inkMuted
                    }
                    AppText {
                        visible: root.needText !== ""
                        text: root.needText
                        textStyle: Theme.labelSmall
                        size: 10
                        weight: 700
                        letterSpacing: 1.2
                        color: Theme.palette.warning
                    }
                }

                Column {
                    width: parent.width
                    Repeater {
                        model: root.lines
                        Item {
                            id: lineRow
                            required property var modelData
                            width: parent ? parent.width : 0
                            height: Math.max(lineName.height, lineQty.height) + 8
                            Accessible.role: Accessible.StaticText
                            Accessible.name: (modelData.qty !== "" ? modelData.qty + " " : "") + modelData.name
                                             + (modelData.inPantry ? ", in your pantry" : ", to get")
                            Rectangle {
                                y: 4 + (lineQty.height - height) / 2
                                width: 6
                                height: 6
                                radius: 3
                                color: lineRow.modelData.inPantry ? Theme.palette.success : Theme.palette.warning
                            }
                            AppText {
                                id: lineQty
                                x: 6 + 12
                                y: 4
                                text: lineRow.modelData.qty
                                textStyle: Theme.bodyMedium
                                weight: 600
                                color: Theme.palette.ink
                            }
                            AppText {
                                id: lineName
                                x: lineQty.x + lineQty.width + 8
                                y: 4
                                width: parent.width - x
                                text: lineRow.modelData.name
                                textStyle: Theme.bodyMedium
                                color: Theme.palette.inkSoft
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }
        }
    }
}
