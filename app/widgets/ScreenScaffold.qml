import QtQuick
import Larderly

// The frame of every page. However wide the window, the page lives in a
// centred column of phone width (Ui.columnWidth: at most 560 px) and squared
// paper fills the rest. The page's children are laid out in that column, under
// the title or the bar if there is one: they size themselves by their parent
// (or `columnWidth`), never by the page's own width, which is the window's.
// The frame draws the page's background (light, or `dark` whatever the
// palette), its title (read as the page's heading) and its way out
// (`navigation`): a back arrow or a close cross heading a bar above the title,
// or with `floatingNavigation` a round button over the top of the content (a
// hero picture), first in reading order. Pressing it closes the page's route
// (set by the page stack) and reports `navigationTapped`. A page opened as a
// route gets the close button unless it chooses otherwise; a page that is not
// a route gets none (a tab says `navigation: ScreenScaffold.None`, so that it
// shows none wherever it is shown).
Item {
    id: root

    enum Navigation { None, Back, Close }

    property string title
    // Set by the page stack for pushed screens.
    property var route: null
    property bool dark: false
    property int navigation: route ? ScreenScaffold.Close : ScreenScaffold.None
    property bool floatingNavigation: false
    readonly property color backgroundColor: dark ? "#080808" : Theme.palette.background
    // The column the page lives in, inside this item.
    readonly property real columnWidth: column.width
    readonly property real columnX: column.x
    // The way out, for a page that gives it a look of its own (`navigationButton.fillColor: …`).
    readonly property alias navigationButton: navigationButton
    default property alias content: body.data
    // The button heads a bar of its own above the title.
    readonly property bool _navigationBar: navigation !== ScreenScaffold.None && !floatingNavigation

    signal navigationTapped()

    // What the back or close button does, and Escape with it: closes the route
    // and reports `navigationTapped`. A page that goes back otherwise declares
    // its own `goBack()`.
    function goBack() {
        if (root.route)
            root.route.close(undefined)
        root.navigationTapped()
    }

    GraphPaperBackground {
        objectName: "margins"
        anchors.fill: parent
        visible: column.width < root.width
        dark: root.dark
    }

    Item {
        id: column
        objectName: "column"
        width: Ui.columnWidth(root.width)
        height: root.height
        x: Math.round((root.width - width) / 2)
        // Nothing of the page (a card flying off, a bubble sliding in) reaches the margins.
        clip: width < root.width

        Rectangle {
            anchors.fill: parent
            color: root.backgroundColor
        }

        // First in reading order, above the content when it floats.
        NavigationButton {
            id: navigationButton
            objectName: root.navigation === ScreenScaffold.Back ? "backButton" : "closeButton"
            z: 1
            visible: root.navigation !== ScreenScaffold.None
            x: root.floatingNavigation ? 20 : 6
            y: root.floatingNavigation ? 8 : 6
            close: root.navigation === ScreenScaffold.Close
            round: root.floatingNavigation
            dark: root.dark
            onActivated: root.goBack()
        }

        AppText {
            id: heading
            objectName: "title"
            visible: root.title !== ""
            anchors.top: root._navigationBar ? navigationButton.bottom : parent.top
            anchors.topMargin: root._navigationBar ? 10 : 20
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.right: parent.right
            anchors.rightMargin: 20
            text: root.title
            textStyle: Theme.headlineLarge
            color: root.dark ? "white" : textStyle.color
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Accessible.ignored: !visible
        }

        Item {
            id: body
            objectName: "body"
            anchors.top: heading.visible ? heading.bottom : root._navigationBar ? navigationButton.bottom : parent.top
            anchors.topMargin: heading.visible ? 12 : 0
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }
}
