import QtQuick
import Larderly

// One recipe step as a speech bubble: the step's picture above (when it has
// one), then a rounded bubble with the number ("01") over the instruction,
// hanging from its side with the lower corner on that side pointed. A delegate
// of a RecipeStepRow list fills the four row properties by role.
//
//   look           Light: the recipe pages (a card bubble as wide as its text);
//                  Dark: a dark panel on a dark page; Chat: the onboarding
//                  demo's white chat bubbles (full width, text to their side).
//   maxWidth       the widest the picture and the bubble get (default: width).
//   hugsText       the bubble only as wide as its text needs (Light's default).
//   textToSide     text aligned to the bubble's side (Chat's default).
//   fadeOut        0 shown … 1 gone: fades and slides outwards by up to 48 px
//                  (the detail page fades steps passing under its bars).
//   entranceDelay  ms after creation before it fades in over 300 ms, for a
//                  staggered entrance; negative (default): shown at once.
//   accessibleName what a screen reader says for the bubble (one static text
//                  per step): the number and the instruction. Empty: the bubble
//                  is not read, for a page whose control around it says the step.
//   pictureFallback the picture's fallback text (the number; none in Chat).
//   overline       a line above the number (the cook screen's recipe name); none when empty.
//   done           a ticked-off step: a check after the number, the
//                  instruction struck through, the text at 0.55 opacity.
//   footer         items under the instruction, 14 below it (a timer control),
//                  on the bubble's side.
//
// Whatever makes it partly transparent (fadeOut, the entrance or the caller's
// own opacity), its panel is then painted as one shape (BubblePanel), so the
// pointed corner does not show as a brighter square over the panel as the
// overlapping rectangles of the resting panel would.
Item {
    id: root

    enum Look { Light, Dark, Chat }

    required property string number
    required property string instruction
    required property string imageUrl
    required property bool fromLeft

    property int look: StepBubble.Light
    property real maxWidth: width
    property bool hugsText: look === StepBubble.Light
    property bool textToSide: look === StepBubble.Chat
    property real fadeOut: 0
    property string overline
    // The picture's fallback text while it loads or when it fails.
    property string pictureFallback: chat ? "" : number
    property bool done: false
    default property alias footer: footerSlot.data
    property int entranceDelay: -1
    property string accessibleName: chat ? number + " " + instruction : "Step " + number + ": " + instruction

    // The looks, side by side.
    readonly property bool dark: look === StepBubble.Dark
    readonly property bool chat: look === StepBubble.Chat
    readonly property color panelColor: dark ? "#1C1C1E" : chat ? "white" : Theme.palette.card
    readonly property real paddingX: dark ? 18 : 20
    readonly property real paddingTop: dark ? 14 : 16
    readonly property real paddingBottom: dark ? 16 : 18
    readonly property real pictureGap: chat ? 10 : 8
    readonly property real widest: Math.min(width, maxWidth)
    readonly property real bubbleWidth: hugsText
                                        ? Math.min(widest, Math.max(numberText.implicitWidth, instructionText.implicitWidth) + 2 * paddingX)
                                        : widest
    readonly property int textAlignment: textToSide && !fromLeft ? Text.AlignRight : Text.AlignLeft
    // The entrance's share of the opacity (1 once in).
    property real entered: 1
    readonly property bool translucent: opacity < 1

    implicitHeight: column.implicitHeight
    opacity: entered * (1 - fadeOut)
    transform: Translate { x: (root.fromLeft ? -1 : 1) * root.fadeOut * 48 }

    Component.onCompleted: {
        if (entranceDelay < 0)
            return
        entered = 0
        entrance.start()
    }
    SequentialAnimation {
        id: entrance
        PauseAnimation { duration: Math.max(0, root.entranceDelay) }
        NumberAnimation { target: root; property: "entered"; to: 1; duration: 300 }
    }

    Column {
        id: column
        width: picture.visible ? root.widest : root.bubbleWidth
        x: root.fromLeft ? 0 : root.width - width
        spacing: root.pictureGap

        FoodImage {
            id: picture
            // The dark page shows no tile while a picture loads or when it fails.
            visible: root.imageUrl !== "" && (!root.dark || picture.showingPicture)
            width: parent.width
            height: visible ? (root.chat ? width / 1.4 : width * 3 / 4) : 0
            source: root.imageUrl
            fallbackText: root.pictureFallback
            radius: 22
            imageHeight: height
        }

        Item {
            id: bubble
            objectName: "stepBubble"
            x: root.fromLeft ? 0 : parent.width - width
            width: root.bubbleWidth
            height: content.implicitHeight + root.paddingTop + root.paddingBottom
            Accessible.role: Accessible.StaticText
            Accessible.name: root.accessibleName
            Accessible.ignored: root.accessibleName === ""

            // At rest: the rounded panel, its round corner on the bubble's side
            // filled square, then rounded at 6.
            Item {
                anchors.fill: parent
                visible: !root.translucent
                Rectangle {
                    anchors.fill: parent
                    radius: 22
                    color: root.panelColor
                }
                Rectangle {
                    x: root.fromLeft ? 6 : parent.width - 22
                    y: parent.height - 22
                    width: 16
                    height: 22
                    color: root.panelColor
                }
                Rectangle {
                    x: root.fromLeft ? 0 : parent.width - 22
                    y: parent.height - 22
                    width: 22
                    height: 16
                    color: root.panelColor
                }
                Rectangle {
                    x: root.fromLeft ? 0 : parent.width - 22
                    y: parent.height - 22
                    width: 22
                    height: 22
                    radius: 6
                    color: root.panelColor
                }
            }
            // Fading: the same shape in one piece.
            BubblePanel {
                anchors.fill: parent
                visible: root.translucent
                color: root.panelColor
                radius: 22
                pointRadius: 6
                pointLeft: root.fromLeft
            }

            Column {
                id: content
                x: root.paddingX
                y: root.paddingTop
                width: parent.width - 2 * root.paddingX
                spacing: root.chat ? 4 : 6
                opacity: root.done ? 0.55 : 1

                AppText {
                    objectName: "overline"
                    visible: root.overline !== ""
                    width: parent.width
                    text: root.overline
                    textStyle: Theme.labelSmall
                    size: 10
                    letterSpacing: 1.4
                    color: Theme.palette.inkMuted
                    horizontalAlignment: root.textAlignment
                    elide: Text.ElideRight
                }
                AppText {
                    id: numberText
                    width: parent.width
                    text: root.number
                    textStyle: Theme.labelSmall
                    weight: root.look === StepBubble.Light ? 500 : 600
                    letterSpacing: root.chat ? 1.2 : 1.6
                    color: root.dark ? Qt.rgba(1, 1, 1, 0.3) : Theme.palette.inkMuted
                    horizontalAlignment: root.textAlignment
                    // Room for the check on the right-hand side.
                    rightPadding: root.done && root.textAlignment === Text.AlignRight ? 22 : 0

                    MaterialIcon {
                        objectName: "doneCheck"
                        visible: root.done
                        codePoint: 0xF636
                        size: 14
                        color: Theme.palette.success
                        anchors.verticalCenter: parent.verticalCenter
                        x: root.textAlignment === Text.AlignRight ? parent.width - size
                                                                  : numberText.contentWidth + 8
                    }
                }
                AppText {
                    id: instructionText
                    width: parent.width
                    text: root.instruction
                    textStyle: Theme.bodyLarge
                    size: root.dark ? 15 : textStyle.pixelSize
                    heightFactor: root.chat ? 1.45 : 1.5
                    color: root.dark ? Qt.rgba(1, 1, 1, 0.9) : textStyle.color
                    wrapMode: Text.Wrap
                    horizontalAlignment: root.textAlignment
                    font: {
                        const f = textStyle.fontFor(size, weight, letterSpacing)
                        f.strikeout = root.done
                        return f
                    }
                }
                Item {
                    visible: footerSlot.visibleChildren.length > 0
                    width: parent.width
                    height: 10 + footerSlot.childrenRect.height
                    Item {
                        id: footerSlot
                        y: 10
                        width: parent.width
                        height: childrenRect.height
                    }
                }
            }
        }
    }
}
