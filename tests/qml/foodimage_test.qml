import QtQuick
import QtQuick.Window
import QtTest
import Larderly
import LarderlyTest

// Where pictures may come from, and the lettered tile for the rest.
Item {
    id: root
    width: 390
    height: 400

    Component {
        id: imageComponent
        FoodImage {
            width: 72
            height: 72
            imageWidth: 72
            imageHeight: 72
            radius: 12
            fallbackText: "c"
        }
    }

    Component {
        id: hiddenWindow
        Window {
            readonly property alias image: food
            width: 100
            height: 100
            FoodImage {
                id: food
                width: 72
                height: 72
                imageWidth: 72
                imageHeight: 72
                source: "assets/images/recipes/chicken_curry.png"
            }
        }
    }

    TestCase {
        name: "FoodImage"
        when: windowShown

        function make(source) {
            return createTemporaryObject(imageComponent, root, { source: source })
        }

        function picture(image) {
            return findChild(image, "picture")
        }

        function test_sources_data() {
            const inside = TestHelpers.writePng("scans/dish.png", 8, 8, "red")
            const outside = TestHelpers.writePng(TestHelpers.outsidePath() + "/dish.png", 8, 8, "red")
            return [
                { tag: "asset", source: "assets/icons/today.svg", shows: true },
                { tag: "documents file", source: inside, shows: true },
                { tag: "outside file", source: outside, shows: false },
                { tag: "http", source: "http://127.0.0.1:9/dish.png", shows: false },
                { tag: "empty", source: "", shows: false },
                { tag: "missing asset", source: "assets/images/none.png", shows: false },
            ]
        }
        function test_sources(data) {
            const image = make(data.source)
            if (data.shows)
                tryVerify(() => image.showingPicture)
            else
                tryVerify(() => picture(image).status !== RoundedImage.Loading)
            compare(image.showingPicture, data.shows)
            compare(findChild(image, "fallback").visible, !data.shows)
        }

        // An https address is loaded (and falls back while nothing has arrived).
        function test_httpsIsFetched() {
            const image = make("https://127.0.0.1:9/dish.png")
            compare(picture(image).status, RoundedImage.Loading)
            verify(findChild(image, "fallback").visible)
            tryCompare(picture(image), "status", RoundedImage.Error, 5000)
            verify(findChild(image, "fallback").visible)
        }

        function test_fallbackLetter() {
            const image = make("")
            const letter = findChild(image, "fallbackLetter")
            compare(letter.text, "C")
            fuzzyCompare(letter.size, 28.8, 0.001)
            compare(letter.font.pixelSize, 29)
            verify(Qt.colorEqual(letter.color, Theme.palette.inkMuted))
            verify(Qt.colorEqual(findChild(image, "fallback").color, Theme.palette.surfaceMuted))
        }

        function test_fallbackWithoutHeight() {
            const image = createTemporaryObject(imageComponent, root, { imageHeight: NaN, fallbackText: "x" })
            fuzzyCompare(findChild(image, "fallbackLetter").size, 17.6, 0.001)
        }

        // A recipe picture is held at the size the box shows it, and again larger
        // when the box grows (the smaller one stays on screen meanwhile).
        function test_heldAtTheSizeShown() {
            const image = make("assets/images/recipes/chicken_curry.png")
            tryVerify(() => image.showingPicture)
            const dpr = Screen.devicePixelRatio
            compare(picture(image).imageSize, Qt.size(Math.ceil(72 * dpr), Math.ceil(72 * dpr)))
            image.width = 300
            image.height = 300
            verify(image.showingPicture)
            tryCompare(picture(image), "imageSize", Qt.size(Math.min(576, Math.ceil(300 * dpr)),
                                                             Math.min(576, Math.ceil(300 * dpr))))
            verify(image.showingPicture)
            // Drawn for a capture at twice its size, it is held (and painted) with
            // twice the pixels, never more than the picture has.
            image.width = 200
            image.height = 200
            picture(image).detail = 2
            tryCompare(picture(image), "imageSize", Qt.size(Math.min(576, Math.ceil(400 * dpr)),
                                                             Math.min(576, Math.ceil(400 * dpr))))
        }

        // A picture whose box has no size yet waits for one, and is then held at
        // that size, not whole.
        function test_waitsForItsSize() {
            const image = createTemporaryObject(imageComponent, root,
                                                { width: 0, height: 0, source: "assets/images/recipes/chicken_curry.png" })
            compare(picture(image).status, RoundedImage.Loading)
            image.width = 60
            image.height = 60
            tryVerify(() => image.showingPicture)
            const dpr = Screen.devicePixelRatio
            compare(picture(image).imageSize, Qt.size(Math.ceil(60 * dpr), Math.ceil(60 * dpr)))
        }

        // A picture in a window not on screen yet is decoded after that
        // window's first frame, not beside it.
        function test_waitsForItsWindowsFirstFrame() {
            const window = createTemporaryObject(hiddenWindow, root)
            const image = window.image
            verify(image.width > 0)
            // Two pictures asked for later, in this window, are decoded meanwhile
            // (pictures decode two at a time, in the order asked for).
            const later = [make("assets/images/recipes/chicken_curry.png"),
                           make("assets/images/recipes/chicken_curry.png")]
            tryVerify(() => later.every(shown => shown.showingPicture))
            compare(picture(image).status, RoundedImage.Loading)
            window.visible = true
            tryVerify(() => image.showingPicture)
        }

        function test_roundedCorners() {
            const inside = TestHelpers.writePng("scans/square.png", 72, 72, "#0000FF")
            const image = make(inside)
            tryVerify(() => image.showingPicture)
            TestHelpers.waitForFrame(image)
            verify(Qt.colorEqual(TestHelpers.pixel(image, 36, 36), "#0000FF"))
            // The corner is clipped away: the window's white shows.
            const corner = TestHelpers.pixel(image, 0.5, 0.5)
            verify(corner.b < 0.5 || corner.r > 0.5, corner)
        }
    }
}
