import QtQuick
import Larderly

// The page of one questionnaire step, under the flow's header: the question as
// the page's heading (`title`), an optional line under it (`body`), and the
// answers (the page's children, one item that sets its height), 24 in from the
// sides. The answers scroll with the title, or with `scrolls: false` fill the
// height under it (from the top without a title).
// A page the flow's bottom button does not serve draws the same button itself
// (`buttonLabel`), hidden and inert until `buttonShown`; `showsBack` adds the
// back arrow at the top left, and the title moves down to leave it room. The
// arrow has no bar of its own: what scrolls starts below it, so no text passes
// under the bare arrow.
FocusScope {
    id: root

    property string title
    property string body
    property bool scrolls: true
    property bool showsBack: false
    property string buttonLabel
    property bool buttonShown: false
    // Above the title, between title and body, and before the answers.
    property real topPadding: showsBack ? 64 : 24
    property real bodySpacing: 6
    property real contentSpacing: body !== "" ? 20 : 28
    // Below the answers, at the end of the scrolling.
    readonly property real endRoom: buttonLabel !== "" ? 100 : 24
    // What scrolls (for pages that move it themselves).
    readonly property alias flickable: flick
    readonly property alias backControl: back
    default property alias content: answers.data

    signal backTapped()
    signal buttonTapped()

    // At the top left, over what scrolls: read, and Tabbed, first.
    NavigationButton {
        id: back
        objectName: "pageBack"
        z: 1
        visible: root.showsBack
        width: 20 + 18 + 20
        height: 42
        onActivated: root.backTapped()
    }

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.topMargin: root.showsBack ? back.height : 0
        clip: root.showsBack
        interactive: root.scrolls
        // Room under the answers (the list's 16 px padding and its 8 px end
        // gap; the dish grid's 24 px); more when the page's own button lies
        // over their end.
        contentHeight: root.scrolls ? answers.y + answers.height + root.endRoom : height
        boundsBehavior: Flickable.DragOverBounds

        Column {
            id: header
            visible: root.title !== ""
            x: 24
            y: root.topPadding - flick.anchors.topMargin
            width: flick.width - 48

            OnboardingQuestionTitle {
                width: parent.width
                text: root.title
            }
            Item {
                visible: root.body !== ""
                width: 1
                height: root.bodySpacing
            }
            AppText {
                objectName: "body"
                visible: root.body !== ""
                width: parent.width
                text: root.body
                textStyle: Theme.bodyLarge
                color: Theme.palette.inkSoft
                wrapMode: Text.WordWrap
            }
        }

        Item {
            id: answers
            objectName: "answers"
            x: 24
            y: !header.visible ? 0 : header.y + header.height + (root.scrolls ? root.contentSpacing : 0)
            width: flick.width - 48
            height: root.scrolls ? childrenRect.height : flick.height - y
        }
    }

    OnboardingBottomButton {
        objectName: "pageButton"
        label: root.buttonLabel
        // Not there for taps, keys or screen readers until it is shown.
        visible: root.buttonLabel !== "" && root.buttonShown
        opacity: root.buttonShown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 400 } }
        onTapped: root.buttonTapped()
    }
}
