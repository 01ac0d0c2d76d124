pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// A card of the mixing overlay: a coloured tag, an optional title and body,
// and on the "PREP NOW" cards a chunk of the plan's ingredients. Each card is
// tilted a little and slides up as it comes.
Item {
    id: root

    required property int index
    required property string key
    required property string label
    required property color accent
    required property string title
    required property string body
    required property string spokenName
    required property var ingredients
    required property real tilt

    objectName: "waitCard_" + index
    height: box.height
    Accessible.role: Accessible.StaticText
    Accessible.name: spokenName

    // Tilted, sliding and fading as one, shadow and all. The slide is a share
    // of the card's height, animated to none: a binding the animation wrote
    // over would put the card back down whenever its height changed.
    Item {
        id: tilted
        objectName: "cardFace"
        width: root.width
        height: box.height
        rotation: root.tilt * 180 / Math.PI
        opacity: 0
        property real slideShare: 0.15
        transform: Translate { id: slide; y: box.height * tilted.slideShare }

        ParallelAnimation {
            running: true
            NumberAnimation { target: tilted; property: "slideShare"; to: 0; duration: 450; easing: Curves.easeOutCubic }
            NumberAnimation { target: tilted; property: "opacity"; to: 1; duration: 350; easing: Curves.easeOutCubic }
        }

        BoxShadow {
            anchors.fill: box
            anchors.margins: -margin
            color: Qt.rgba(0, 0, 0, 0.06)
            blurRadius: 28
            radius: 24
            offsetY: 10
        }

        Rectangle {
            id: box
            width: root.width
            height: content.height + 56
            radius: 24
            color: Theme.palette.card
            antialiasing: true

            Column {
                id: content
                x: 28
                y: 28
                width: parent.width - 56

                Rectangle {
                    width: tag.implicitWidth + 20
                    height: tag.implicitHeight + 10
                    radius: 20
                    color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.13)
                    AppText {
                        id: tag
                        objectName: "tag"
                        anchors.centerIn: parent
                        text: root.label
                        textStyle: Theme.labelSmall
                        size: 11
                        weight: 700
                        letterSpacing: 0.9
                        color: root.accent
                    }
                }
                Item { visible: root.title !== ""; width: 1; height: 18 }
                AppText {
                    objectName: "title"
                    visible: root.title !== ""
                    width: parent.width
                    text: root.title
                    textStyle: Theme.headlineMedium
                    heightFactor: 1.2
                    wrapMode: Text.WordWrap
                }
                Item { visible: root.ingredients.length > 0; width: 1; height: 16 }
                Column {
                    visible: root.ingredients.length > 0
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: root.ingredients
                        Item {
                            id: row
                            required property var modelData
                            required property int index
                            width: parent ? parent.width : 0
                            height: Math.max(28, ingredientName.height)
                            objectName: "ingredientRow_" + row.index
                            opacity: 0
                            // As the card's slide: a share of the width, so the row
                            // ends in its place at every width.
                            property real shiftShare: 0.08
                            transform: Translate { id: rowShift; x: -row.width * row.shiftShare }
                            SequentialAnimation {
                                running: true
                                PauseAnimation { duration: 350 + 80 * row.index }
                                ParallelAnimation {
                                    NumberAnimation { target: row; property: "opacity"; to: 1; duration: 250 }
                                    NumberAnimation { target: row; property: "shiftShare"; to: 0; duration: 250 }
                                }
                            }
                            IngredientAvatar {
                                anchors.verticalCenter: parent.verticalCenter
                                name: row.modelData.name
                                size: 28
                            }
                            AppText {
                                id: ingredientName
                                x: 28 + 10
                                anchors.verticalCenter: parent.verticalCenter
                                width: ingredientQty.x - 8 - x
                                text: row.modelData.name
                                textStyle: Theme.bodyMedium
                                size: 14
                                weight: 500
                                color: "#FF2A2E22"
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                            }
                            AppText {
                                id: ingredientQty
                                anchors.verticalCenter: parent.verticalCenter
                                x: parent.width - width
                                text: row.modelData.qty
                                textStyle: Theme.bodySmall
                                size: 13
                                color: "#FF8D8F7F"
                            }
                        }
                    }
                }
                Item { visible: root.body !== ""; width: 1; height: 8 }
                AppText {
                    objectName: "body"
                    visible: root.body !== ""
                    width: parent.width
                    text: root.body
                    textStyle: Theme.bodyMedium
                    color: Theme.palette.inkSoft
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
