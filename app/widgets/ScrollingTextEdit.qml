import QtQuick
import Larderly

// A plain-text field of many lines that fills its box: the text wraps, scrolls
// once it is taller than the box, and keeps the cursor in sight at any size. A
// press on the blank space under the text puts the cursor there too. Tab and
// Shift+Tab move the focus on, as everywhere else, instead of typing a tab.
// An empty field shows `placeholder`.
Flickable {
    id: root

    property alias text: edit.text
    property string placeholder
    property appTextStyle textStyle: Theme.bodyMedium
    // Line height as a multiple of the text size; 0 keeps the face's own.
    property real heightFactor: textStyle.height
    property string accessibleName
    readonly property alias edit: edit

    contentWidth: width
    contentHeight: edit.height
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick

    // Scrolls the least that shows the whole rectangle.
    function follow(r: rect) {
        if (contentY > r.y)
            contentY = r.y
        else if (contentY + height < r.y + r.height)
            contentY = r.y + r.height - height
    }

    TextEdit {
        id: edit
        objectName: "edit"
        width: root.width
        // At least the box: a press anywhere in it lands in the text.
        height: Math.max(contentHeight, root.height)
        wrapMode: TextEdit.Wrap
        textFormat: Text.PlainText
        font: root.textStyle.font
        color: Theme.palette.ink
        selectionColor: Theme.palette.primary
        selectByMouse: true
        activeFocusOnTab: true
        Accessible.role: Accessible.EditableText
        Accessible.name: root.accessibleName
        Accessible.multiLine: true
        onCursorRectangleChanged: root.follow(cursorRectangle)
        Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
        Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)

        TextLineHeight {
            document: edit.textDocument
            lineHeight: root.heightFactor > 0 ? root.textStyle.pixelSize * root.heightFactor : 0
        }

        AppText {
            width: parent.width
            visible: edit.text.length === 0
            text: root.placeholder
            textStyle: root.textStyle
            heightFactor: root.heightFactor
            color: Theme.palette.inkMuted
            wrapMode: Text.Wrap
        }
    }
}
