import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The root router over a fresh app state: onboarding first, then the shell as
// soon as the profile says onboarding is complete. A file of its own: once
// complete, onboarding stays complete for the app state of a test file.
Item {
    id: root
    width: 390
    height: 844

    Rectangle {
        anchors.fill: parent
        color: Theme.palette.background
    }
    PageStack {
        id: pages
        anchors.fill: parent
        initialPage: Component { RootRouter {} }
    }
    SheetHost {
        id: sheets
        anchors.fill: parent
    }
    // As in the app: the focus never stays nowhere.
    FocusFollower {
        window: root.Window.window
    }

    TestCase {
        id: tc
        name: "RootRouter"
        when: windowShown

        function initTestCase() {
            Navigator.pageStack = pages
            Navigator.sheetHost = sheets
        }

        function router() {
            return pages.currentPage
        }

        function test_onboardingThenShell() {
            tryCompare(router(), "shownRoute", RootRouterViewModel.Onboarding, 3000)
            // The onboarding's last press holds the focus as it ends.
            const last = findChild(router(), "continueButton")
            verify(last)
            last.forceActiveFocus()
            // Completing the onboarding flag swaps in the shell at once.
            Profile.setOnboardingComplete()
            compare(router().shownRoute, RootRouterViewModel.Shell)
            // The shell arrives like any page: the focus is on the day's heading.
            const body = findChild(router(), "tabBody")
            const focused = () => root.Window.activeFocusItem
            tryVerify(() => focused() && TestHelpers.within(focused(), body) && focused().Accessible.role === Accessible.Heading,
                      10000, "the focus is on " + (focused() ? focused().Accessible.name : "nothing"))
            tryVerify(() => TestHelpers.settled(root), 3000)
            TestHelpers.saveWindow(root, "shell-today")
        }
    }
}
