import QtQuick
import Larderly

// A recipe card to share, in one of the three formats (story, square,
// landscape), at its logical size. It is drawn from `content` alone, in fixed
// colours of its own: the picture must look the same whatever the app's palette.
Rectangle {
    id: card

    property shareCardContent content
    property int format: ShareFormats.Story
    // Picture pixels per device pixel: the capture draws the card at twice its size.
    property real detail: 1

    readonly property color olive: "#556B2F"
    readonly property color rule: "#E3DCC9"
    readonly property color ink: "#2A2E22"
    readonly property color faint: "#8D8F7F"
    readonly property color pill: "#EFE9DB"

    implicitWidth: [270, 360, 480][format]
    implicitHeight: [480, 360, 270][format]
    width: implicitWidth
    height: implicitHeight
    color: "#F5F1E8"
    clip: true

    component BrandRow: Row {
        spacing: 5
        // The brand mark: a leaf on an olive tile.
        Item {
            width: 40
            height: 40
            Rectangle {
                anchors.fill: parent
                anchors.margins: 2
                radius: 11
                color: card.olive
            }
            Rectangle {
                anchors.centerIn: parent
                width: 18
                height: 11
                radius: 5.5
                rotation: -40
                color: "#F5F1E8"
            }
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: "Larderly"
            size: 12
            weight: 700
            letterSpacing: 0.4
            heightFactor: 0
            color: card.faint
        }
    }

    component MealPrepTag: Row {
        spacing: 5
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 5
            height: 5
            radius: 2.5
            color: card.olive
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: "MEAL PREP"
            size: 8
            weight: 800
            letterSpacing: 1.4
            heightFactor: 0
            color: card.olive
        }
    }

    // A bundled picture only; nothing in its place while it loads or when it
    // does not. Drawn by the app's own picture item, whose texture goes with the
    // item: a card lives for one capture or one sheet.
    component Picture: RoundedImage {
        source: card.content.imageSource
        fit: RoundedImage.Contain
        detail: card.detail
    }

    component NameText: AppText {
        property real nameSize
        width: parent ? parent.width : 0
        text: card.content.name
        size: nameSize
        weight: 700
        heightFactor: 1.2
        color: card.ink
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    component TaglineText: AppText {
        property real taglineSize
        width: parent ? parent.width : 0
        visible: card.content.tagline !== ""
        height: visible ? implicitHeight : 0
        text: card.content.tagline
        size: taglineSize
        heightFactor: 1.4
        color: card.faint
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    component Stat: Row {
        property int icon
        property string label
        property real statSize
        spacing: 4
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            codePoint: parent.icon
            size: parent.statSize + 2
            color: card.olive
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: parent.label
            size: parent.statSize
            weight: 500
            heightFactor: 0
            color: card.ink
        }
    }

    component Stats: Row {
        id: stats
        property real statSize
        spacing: 14
        Stat { icon: 0xF44A; label: card.content.minutesText; statSize: stats.statSize }
        Stat {
            visible: card.content.caloriesText !== ""
            icon: 0xF17A
            label: card.content.caloriesText
            statSize: stats.statSize
        }
    }

    component Macros: Row {
        visible: card.content.macroValues.length > 0
        height: visible ? implicitHeight : 0
        Repeater {
            model: card.content.macroValues.length
            Row {
                id: macro
                required property int index
                readonly property string letter: card.content.macroLetters[index]
                Rectangle {
                    width: pillText.implicitWidth + 16
                    height: pillText.implicitHeight + 8
                    radius: 6
                    color: card.pill
                    Column {
                        id: pillText
                        anchors.centerIn: parent
                        AppText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: card.content.macroValues[macro.index]
                            size: 10
                            weight: 700
                            heightFactor: 0
                            color: card.ink
                        }
                        AppText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: macro.letter
                            size: 8
                            weight: 600
                            letterSpacing: 0.6
                            heightFactor: 0
                            color: card.faint
                        }
                    }
                }
                // Protein and carbohydrates are followed by a gap, fat is not.
                Item { width: macro.letter === "F" ? 0 : 6; height: 1 }
            }
        }
    }

    Rectangle {
        id: stripe
        width: parent.width
        height: 3
        color: card.olive
    }

    Loader {
        anchors.top: stripe.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        sourceComponent: [storyLayout, squareLayout, landscapeLayout][card.format]
    }

    Component {
        id: storyLayout
        Item {
            Item {
                id: brand
                width: parent.width
                height: 14 + 40
                BrandRow { x: 18; y: 14 }
            }
            Item {
                id: picture
                anchors.top: brand.bottom
                width: parent.width
                height: 118
                Picture { anchors.fill: parent; anchors.margins: 18; anchors.topMargin: 10; anchors.bottomMargin: 8 }
            }
            Rectangle { id: divider; anchors.top: picture.bottom; x: 18; width: parent.width - 36; height: 1; color: card.rule }
            Item {
                anchors.top: divider.bottom
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 18
                anchors.topMargin: 14
                anchors.bottomMargin: 16
                Column {
                    width: parent.width
                    MealPrepTag {}
                    Item { width: 1; height: 8 }
                    NameText { nameSize: 20 }
                    Item { width: 1; height: 5 }
                    TaglineText { taglineSize: 11 }
                }
                Column {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    Stats { statSize: 13 }
                    Item { width: 1; height: 10 }
                    Macros {}
                }
            }
        }
    }

    Component {
        id: squareLayout
        Item {
            Item {
                id: picture
                width: parent.width
                height: 148
                Picture { anchors.fill: parent; anchors.margins: 20; anchors.topMargin: 14; anchors.bottomMargin: 10 }
            }
            Rectangle { id: divider; anchors.top: picture.bottom; x: 20; width: parent.width - 40; height: 1; color: card.rule }
            Column {
                anchors.top: divider.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 20
                anchors.topMargin: 14
                MealPrepTag {}
                Item { width: 1; height: 8 }
                NameText { nameSize: 18 }
                Item { width: 1; height: 4 }
                TaglineText { taglineSize: 10 }
                Item { width: 1; height: 12 }
                Stats { statSize: 12 }
                Item { width: 1; height: 8 }
                Macros {}
            }
            BrandRow { anchors.right: parent.right; anchors.rightMargin: 16; y: 10 }
        }
    }

    Component {
        id: landscapeLayout
        Item {
            Item {
                id: picture
                width: 196
                height: parent.height
                Picture { anchors.fill: parent; anchors.margins: 14 }
            }
            Rectangle { id: divider; anchors.left: picture.right; width: 1; height: parent.height; color: card.rule }
            Item {
                anchors.left: divider.right
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.margins: 18
                anchors.topMargin: 14
                anchors.bottomMargin: 14
                Column {
                    width: parent.width
                    Item {
                        width: parent.width
                        height: Math.max(tag.height, brandRow.height)
                        MealPrepTag { id: tag; anchors.verticalCenter: parent.verticalCenter }
                        BrandRow { id: brandRow; anchors.right: parent.right }
                    }
                    Item { width: 1; height: 8 }
                    NameText { nameSize: 17 }
                    Item { width: 1; height: 4 }
                    TaglineText { taglineSize: 10 }
                }
                Column {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    Stats { statSize: 12 }
                    Item { width: 1; height: 8 }
                    Macros {}
                }
            }
        }
    }
}
