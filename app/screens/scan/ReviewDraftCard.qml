pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// One draft of the batch review: its name with catalog suggestions, quantity
// and unit, weight, days fresh; or, discarded, a struck-through line and Undo.
Item {
    id: root

    required property int index
    required property string name
    required property int count
    required property string unitChoice
    required property bool hasWeight
    required property string weightText
    required property int daysFresh
    required property string daysText
    required property bool photo
    required property string imagePath
    required property string confidenceText
    required property bool flagged
    required property bool discarded
    required property bool isFirst
    required property var suggestions
    property BatchReviewViewModel viewModel
    signal replace(int row, string name)

    implicitHeight: discarded ? gone.height : card.height

    // The discarded form.
    Rectangle {
        id: gone
        visible: root.discarded
        width: parent.width
        height: 88
        radius: 22
        color: Theme.palette.surfaceMuted
        Rectangle {
            id: hero
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 64
            height: 64
            radius: 16
            opacity: 0.55
            color: Theme.palette.surfaceMuted
            FoodImage {
                anchors.fill: parent
                visible: root.photo && root.imagePath !== ""
                radius: 16
                source: root.imagePath
                fallbackText: ""
            }
            MaterialIcon {
                visible: !(root.photo && root.imagePath !== "")
                anchors.centerIn: parent
                codePoint: 0xF00CA
                size: 24
                color: Theme.palette.inkMuted
            }
            IngredientAvatar {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 4
                size: 22
                name: root.name
            }
        }
        AppText {
            anchors.left: hero.right
            anchors.leftMargin: 14
            anchors.right: undo.left
            anchors.verticalCenter: parent.verticalCenter
            text: "“" + root.name + "” discarded"
            textStyle: Theme.bodyMedium
            color: Theme.palette.inkMuted
            font.strikeout: true
            elide: Text.ElideRight
        }
        Tappable {
            id: undo
            objectName: "undo"
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            width: undoText.implicitWidth + 20
            height: undoText.implicitHeight + 12
            accessibleName: "Undo"
            onActivated: root.viewModel.undo(root.index)
            AppText {
                id: undoText
                anchors.centerIn: parent
                text: "Undo"
                textStyle: Theme.labelSmall
                weight: 700
            }
        }
    }

    Rectangle {
        id: card
        visible: !root.discarded
        width: parent.width
        height: body.height + 28
        radius: 22
        color: Theme.palette.card

        Column {
            id: body
            x: 14
            y: 14
            width: parent.width - 28

            Row {
                width: parent.width
                spacing: 0
                Tappable {
                    objectName: "discard"
                    visible: root.isFirst
                    anchors.verticalCenter: parent.verticalCenter
                    width: 48
                    height: 36
                    accessibleName: "Discard"
                    onActivated: root.viewModel.discard(root.index)
                    Rectangle {
                        width: 36
                        height: 36
                        radius: 18
                        color: Ui.withAlpha(Theme.palette.ink, 0.1)
                        MaterialIcon { anchors.centerIn: parent; codePoint: 0xF696; size: 18; color: Theme.palette.inkMuted }
                    }
                }
                Tappable {
                    objectName: "replace"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 64
                    height: 64
                    focusRadius: 32
                    accessibleName: "Choose another ingredient"
                    onActivated: root.replace(root.index, root.name)
                    IngredientAvatar { size: 64; name: root.name }
                }
                Item { width: 14; height: 1 }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 78 - (root.isFirst ? 48 : 0)
                    spacing: 4
                    // The line of text is the field's box, its outline round it.
                    Item {
                        width: parent.width
                        height: nameField.height
                        FocusOutline {
                            cornerRadius: 4
                            shown: nameField.activeFocus
                        }
                        TextInput {
                            id: nameField
                            objectName: "nameField"
                            width: parent.width
                            font: Theme.titleMedium.font
                            color: Theme.palette.ink
                            selectionColor: Theme.palette.primary
                            clip: true
                            Accessible.role: Accessible.EditableText
                            Accessible.name: "Ingredient name"
                            // The field shows the name that will be stored: a suggestion
                            // or a replacement puts its own in; typing leaves it as typed.
                            readonly property string stored: root.name
                            onStoredChanged: if (text !== stored) text = stored
                            Component.onCompleted: text = stored
                            onTextEdited: root.viewModel.setName(root.index, text)
                            AppText {
                                visible: nameField.text.length === 0
                                text: "Ingredient name"
                                textStyle: Theme.titleMedium
                                color: Theme.palette.inkMuted
                            }
                        }
                    }
                    Rectangle {
                        visible: root.photo
                        width: confidence.implicitWidth + 16
                        height: confidence.implicitHeight + 6
                        radius: height / 2
                        color: Ui.withAlpha(root.flagged ? Theme.palette.warning : Theme.palette.success, 0.16)
                        AppText {
                            id: confidence
                            anchors.centerIn: parent
                            text: root.confidenceText
                            textStyle: Theme.labelSmall
                            size: 9
                            weight: 700
                            letterSpacing: 0.4
                            color: root.flagged ? Theme.palette.warning : Theme.palette.success
                            Accessible.role: Accessible.StaticText
                            Accessible.name: "Recognised with " + text.replace("AI · ", "") + " confidence"
                        }
                    }
                }
            }

            Item { width: 1; height: 10; visible: root.suggestions.length > 0 }
            Flow {
                visible: root.suggestions.length > 0
                width: parent.width
                spacing: 6
                Repeater {
                    model: root.suggestions
                    Tappable {
                        id: suggestion
                        required property var modelData
                        required property int index
                        width: suggestionText.implicitWidth + 20
                        height: suggestionText.implicitHeight + 10
                        focusRadius: height / 2
                        accessibleName: modelData.name
                        onActivated: root.viewModel.applySuggestion(root.index, index)
                        Rectangle {
                            anchors.fill: parent
                            radius: height / 2
                            color: Theme.palette.background
                            border.width: 1
                            border.color: Theme.palette.line
                        }
                        AppText {
                            id: suggestionText
                            anchors.centerIn: parent
                            text: suggestion.modelData.name
                            textStyle: Theme.labelSmall
                            weight: 600
                            color: Theme.palette.inkSoft
                        }
                    }
                }
            }

            Item { width: 1; height: 16 }
            ReviewMiniLabel { text: "QUANTITY"; flagged: root.flagged }
            Item { width: 1; height: 8 }
            Row {
                width: parent.width
                spacing: 10
                ReviewStepper {
                    id: countStepper
                    value: root.count
                    label: "Quantity"
                    onStep: delta => root.viewModel.stepCount(root.index, delta)
                }
                ReviewUnitField {
                    width: parent.width - countStepper.width - 10
                    value: root.unitChoice
                    units: root.viewModel ? root.viewModel.units : []
                    onChosen: unit => root.viewModel.setUnit(root.index, unit)
                }
            }

            Item { width: 1; height: 14; visible: root.hasWeight }
            ReviewMiniLabel { visible: root.hasWeight; text: "WEIGHT"; flagged: false }
            Item { width: 1; height: 8; visible: root.hasWeight }
            Rectangle {
                visible: root.hasWeight
                width: parent.width
                height: 48
                radius: height / 2
                color: Theme.palette.background
                FocusOutline {
                    cornerRadius: parent.radius
                    shown: weightField.activeFocus
                }
                TextInput {
                    id: weightField
                    objectName: "weightField"
                    x: 16
                    width: parent.width - 48
                    anchors.verticalCenter: parent.verticalCenter
                    font: Theme.bodyLarge.font
                    color: Theme.palette.ink
                    inputMethodHints: Qt.ImhDigitsOnly
                    // Whole grams: no sign, no decimal point.
                    validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                    Accessible.role: Accessible.EditableText
                    Accessible.name: "Weight in grams"
                    Component.onCompleted: text = root.weightText
                    onTextEdited: root.viewModel.setWeight(root.index, text)
                }
                AppText {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: "g"
                    textStyle: Theme.bodyMedium
                    color: Theme.palette.inkSoft
                }
            }

            Item { width: 1; height: 14 }
            ReviewMiniLabel { text: "DAYS FRESH"; flagged: root.flagged }
            Item { width: 1; height: 8 }
            Rectangle {
                width: parent.width
                height: days.height + 8
                radius: height / 2
                color: Theme.palette.background
                ReviewStepper {
                    id: days
                    y: 4
                    value: root.daysFresh
                    label: "Days fresh"
                    plain: true
                    onStep: delta => root.viewModel.stepDays(root.index, delta)
                }
                AppText {
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.daysText
                    textStyle: Theme.bodyMedium
                    color: Theme.palette.inkSoft
                }
            }
        }
    }
}
