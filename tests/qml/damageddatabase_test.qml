import QtQuick
import QtTest
import Larderly
import LarderlyTest

// A start that met a damaged database (its runner writes one: 12 pantry items
// in a table that is not the app's): the app is in use at once, with what was
// recovered, and the bar over the pages says what happened and what was kept,
// told once to a screen reader.
Item {
    id: root
    width: 390
    height: 844

    Main {
        id: app
        anchors.fill: parent
    }

    TestCase {
        name: "DamagedDatabase"
        when: windowShown

        readonly property string message: "Your saved data could not be read. It was kept as "
            + "larderly.db.unreadable; 12 pantry items were recovered."

        function test_toldAtStartWithWhatWasKept() {
            const router = findChild(app, "pages").currentPage
            if (router.shownRoute !== RootRouterViewModel.Shell)
                Profile.setOnboardingComplete()
            tryCompare(router, "shownRoute", RootRouterViewModel.Shell, 5000)
            const banner = findChild(app, "saveProblemBanner")
            const pages = findChild(app, "pages")
            tryCompare(SaveProblems, "message", message, 5000)
            verify(banner.visible)
            compare(findChild(banner, "saveProblemText").text, message)
            compare(pages.y, banner.height)
            compare(Announcer.text, message)
            const told = Announcer.count
            verify(TestHelpers.accessibleNames(app).indexOf(message) >= 0)
            compare(Pantry.items.count, 12)

            // A change is stored, and the notice stays for the run, told no more.
            Pantry.remove("item-0")
            tryVerify(() => TestHelpers.settled(root), 5000)
            compare(SaveProblems.message, message)
            compare(Announcer.count, told)
            TestHelpers.saveWindow(root, "damageddatabase-shell")
        }
    }
}
