import QtQuick
import QtTest
import Larderly
import LarderlyTest

// A change the app could not store, on the app's root: a bar over the pages
// says so while the problem lasts (the pages give way below it), a screen
// reader is told once, however often the change fails again, and a change
// that is stored ends it.
Item {
    id: root
    width: 390
    height: 844

    Main {
        id: app
        anchors.fill: parent
    }

    TestCase {
        name: "SaveProblem"
        when: windowShown

        // More than the preferences file may hold: the store refuses it whole.
        readonly property string tooLarge: "x".repeat(9 * 1024 * 1024)

        function init() {
            const router = findChild(app, "pages").currentPage
            if (router.shownRoute !== RootRouterViewModel.Shell)
                Profile.setOnboardingComplete()
            tryCompare(router, "shownRoute", RootRouterViewModel.Shell, 5000)
        }

        function cleanup() {
            Profile.setExcludedIngredients([])
            tryCompare(SaveProblems, "message", "", 5000)
        }

        function test_shownWhileItLastsToldOnce() {
            const banner = findChild(app, "saveProblemBanner")
            const pages = findChild(app, "pages")
            const announcement = findChild(app, "announcement")
            verify(!banner.visible)
            compare(pages.y, 0)
            const before = Announcer.count

            Profile.setExcludedIngredients([tooLarge])
            const message = "Couldn't save your changes: the data is too large"
            tryCompare(SaveProblems, "message", message, 5000)
            verify(banner.visible)
            compare(findChild(banner, "saveProblemText").text, message)
            verify(banner.height >= 48)
            compare(pages.y, banner.height)
            compare(Announcer.count, before + 1)
            compare(Announcer.text, message)
            tryVerify(() => announcement.visible, 5000)
            compare(announcement.Accessible.name, message)
            verify(TestHelpers.accessibleNames(app).indexOf(message) >= 0)

            // The next change fails the same way: shown still, told no more.
            Profile.setExcludedIngredients([tooLarge + "y"])
            Profile.setHouseholdSize(Profile.householdSize)
            tryVerify(() => TestHelpers.settled(root), 5000)
            verify(banner.visible)
            compare(Announcer.count, before + 1)
            TestHelpers.saveWindow(root, "saveproblem-shell")

            // A change that is stored: the bar goes, the pages take the room back.
            Profile.setExcludedIngredients(["celery"])
            tryCompare(SaveProblems, "message", "", 5000)
            verify(!banner.visible)
            compare(banner.height, 0)
            compare(pages.y, 0)
            compare(Announcer.count, before + 1)
        }
    }
}
