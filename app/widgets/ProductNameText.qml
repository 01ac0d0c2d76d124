import QtQuick
import Larderly

// A product's name after an optional lead (its amount, with the blanks that
// part them), both plain text: the lead in its own weight and colour, the name
// going on beside it and cut at `maximumLineCount` lines with an ellipsis,
// however long it is. (Rich text would ignore both the cut and the ellipsis.)
Item {
    id: root

    property string lead
    property string name
    property appTextStyle textStyle: Theme.bodyLarge
    property int leadWeight: 600
    property color leadColor: Theme.palette.ink
    property int nameWeight: textStyle.weight
    property color nameColor: Theme.palette.inkSoft
    property int maximumLineCount: 2
    readonly property bool truncated: nameText.truncated
    readonly property int lineCount: nameText.lineCount

    implicitWidth: leadText.implicitWidth + nameText.implicitWidth
    implicitHeight: nameText.height

    AppText {
        id: leadText
        objectName: "lead"
        visible: root.lead !== ""
        text: root.lead
        textStyle: root.textStyle
        weight: root.leadWeight
        color: root.leadColor
        // Laid out line by line as the name is, so both sit on one baseline
        // (a text with its own line handler places a fixed-height line otherwise).
        onLineLaidOut: line => {}
    }
    AppText {
        id: nameText
        objectName: "name"
        // The first line starts after the lead; a lead that changes lays it out
        // again. (The lead's width alone: capped here by the text's own width,
        // a relayout that moves the width while the item is still sized by its
        // content would feed back into this.)
        readonly property real indent: leadText.visible ? leadText.implicitWidth : 0
        width: root.width
        text: root.name
        textStyle: root.textStyle
        weight: root.nameWeight
        color: root.nameColor
        wrapMode: Text.Wrap
        maximumLineCount: root.maximumLineCount
        elide: Text.ElideRight
        onIndentChanged: forceLayout()
        onLineLaidOut: line => {
            if (line.number === 0 && indent > 0) {
                line.x = Math.min(indent, width)
                line.width = width - line.x
            }
        }
    }
}
