import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The tab switcher: the new body fades in, the old one fades out and is
// destroyed, so returning to a tab builds it afresh.
Item {
    id: root
    width: 390
    height: 400

    property int created: 0

    Component {
        id: body
        Rectangle {
            property int serial: 0
            Component.onCompleted: serial = ++root.created
            property string typed: ""
            color: "white"
        }
    }

    FadeSwitcher {
        id: switcher
        anchors.fill: parent
        components: [body, body, body]
    }

    Component {
        id: other
        Rectangle { color: "black" }
    }
    Component {
        id: twoViews
        FadeSwitcher {
            anchors.fill: parent
            components: [body, other]
        }
    }

    Component {
        id: withFile
        FadeSwitcher {
            anchors.fill: parent
            components: [body, "qrc:/Larderly/widgets/GraphPaperBackground.qml"]
        }
    }
    Component {
        id: withPreparedFile
        FadeSwitcher {
            anchors.fill: parent
            components: [body, "qrc:/Larderly/widgets/EntranceFade.qml"]
        }
    }

    property int asked: 0
    Component {
        id: withFunction
        FadeSwitcher {
            anchors.fill: parent
            components: [body, () => { root.asked++; return other }]
        }
    }

    TestCase {
        name: "FadeSwitcher"
        when: windowShown

        // A view given by a function is asked for when its index is first
        // shown, not before.
        function test_viewByFunction() {
            root.asked = 0
            const fresh = createTemporaryObject(withFunction, root)
            compare(root.asked, 0)
            fresh.index = 1
            compare(root.asked, 1)
            verify(fresh.currentItem)
            compare(fresh.currentItem.color, Qt.color("black"))
        }

        // A view given by its file's address shows at once on its first
        // switch, and later switches build it from the same component.
        function test_viewByAddress() {
            const fresh = createTemporaryObject(withFile, root)
            fresh.index = 1
            verify(fresh.currentItem)
            compare(fresh.currentItem.spacing, 22)
            const loaded = fresh._componentFor(1)
            tryVerify(() => !fresh.switching, 3000)
            fresh.index = 0
            fresh.index = 1
            verify(fresh.currentItem)
            verify(fresh._componentFor(1) === loaded)
        }

        // A switch while the file still compiles in the background waits for it:
        // the view is there at once, not a frame later.
        function test_switchWhilePreparing() {
            const fresh = createTemporaryObject(withPreparedFile, root)
            fresh.prepare()
            // The loader thread may finish a precompiled file before we look:
            // the switch below must work whether it did or not.
            const status = fresh._files["qrc:/Larderly/widgets/EntranceFade.qml"].status
            verify(status === Component.Loading || status === Component.Ready, "status " + status)
            fresh.index = 1
            verify(fresh.currentItem)
            compare(fresh.currentItem.rise, 8)
            compare(fresh._componentFor(1).status, Component.Ready)
            // Preparing again compiles nothing anew.
            const compiled = fresh._componentFor(1)
            fresh.prepare()
            verify(fresh._componentFor(1) === compiled)
        }

        // The first switch fades the first view out as well: it stays until the fade ends.
        function test_firstSwitchFadesTheFirstViewOut() {
            const fresh = createTemporaryObject(twoViews, root)
            const first = fresh.currentItem
            verify(first)
            let destroyedEarly = false
            first.Component.destruction.connect(() => { if (fresh.switching) destroyedEarly = true })
            fresh.index = 1
            verify(fresh.currentItem !== first)
            verify(fresh.switching)
            tryVerify(() => !fresh.switching, 3000)
            verify(!destroyedEarly)
        }

        function test_switchFadesAndDiscards() {
            const first = switcher.currentItem
            first.typed = "kept?"
            switcher.index = 1
            const second = switcher.currentItem
            verify(second !== first)
            // A cross-fade: for a while both show in part.
            let both = false
            second.parent.opacityChanged.connect(() => {
                // The outgoing page leaves its slot once it is gone.
                if (first.parent && second.parent.opacity > 0 && second.parent.opacity < 1
                        && first.parent.opacity > 0 && first.parent.opacity < 1)
                    both = true
            })
            tryVerify(() => second.parent.opacity === 1, 3000)
            verify(both)
            tryVerify(() => findChild(switcher, "slotA").item === null
                            || findChild(switcher, "slotB").item === null, 1000)
            switcher.index = 0
            const again = switcher.currentItem
            compare(again.typed, "")
            verify(again.serial > second.serial)
            tryVerify(() => !switcher.switching, 3000)
        }

        // Switching back while the old view is still fading out builds it afresh too.
        function test_quickSwitchBackBuildsAfresh() {
            tryVerify(() => !switcher.switching, 3000)
            const start = switcher.index
            const shown = switcher.currentItem
            const shownSerial = shown.serial
            shown.typed = "kept?"
            switcher.index = (start + 1) % 3
            switcher.index = start // at once: the old view has not faded out yet
            const again = switcher.currentItem
            verify(again !== shown)
            compare(again.typed, "")
            verify(again.serial > shownSerial)
            tryVerify(() => !switcher.switching, 3000)
        }

        // The fade-in takes 280 ms (checked from below: a busy machine only makes it longer).
        function test_duration() {
            const t0 = Date.now()
            switcher.index = 2
            const incoming = switcher.currentItem.parent
            tryCompare(incoming, "opacity", 1, 3000)
            if (TestHelpers.animationClockKeepsTime())
                verify(Date.now() - t0 >= 270, String(Date.now() - t0))
        }
    }
}
