import QtQuick
import QtTest
import Larderly
import LarderlyTest

// TestHelpers.settled, what the view tests wait for before a screenshot: an
// animation that ends or a picture on its way keeps the item unsettled until
// it is done; an endless animation does not count.
Item {
    id: root
    width: 200
    height: 200

    Component {
        id: fadingIn
        Rectangle {
            width: 50
            height: 50
            opacity: 0
            NumberAnimation on opacity { to: 1; duration: 300 }
        }
    }
    Component {
        id: moving
        Rectangle {
            width: 50
            height: 50
            Behavior on x { NumberAnimation { duration: 300 } }
        }
    }
    Component {
        id: spinning
        Rectangle {
            width: 50
            height: 50
            RotationAnimation on rotation { from: 0; to: 360; duration: 500; loops: Animation.Infinite }
        }
    }
    Component {
        id: picture
        FoodImage {
            width: 20
            height: 20
        }
    }

    TestCase {
        name: "TestHelpers"
        when: windowShown

        function test_animationsKeepItUnsettled() {
            const fading = createTemporaryObject(fadingIn, root)
            verify(!TestHelpers.settled(root))
            tryVerify(() => TestHelpers.settled(root), 2000)
            compare(fading.opacity, 1)

            const item = createTemporaryObject(moving, root)
            verify(TestHelpers.settled(root))
            item.x = 100
            verify(!TestHelpers.settled(root))
            tryVerify(() => TestHelpers.settled(root), 2000)
            compare(item.x, 100)
        }

        function test_endlessAnimationsDoNotCount() {
            const item = createTemporaryObject(spinning, root)
            verify(TestHelpers.settled(root))
        }

        function test_pictureOnItsWay() {
            const path = TestHelpers.writePng("scans/settled.png", 8, 8, "red")
            const image = createTemporaryObject(picture, root, { source: path })
            verify(!TestHelpers.settled(root))
            tryVerify(() => TestHelpers.settled(root), 3000)
            verify(image.showingPicture)
        }
    }
}
