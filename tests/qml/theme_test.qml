import QtQuick
import QtTest
import Larderly
import LarderlyTest

// Views read the palette and text styles from Theme and follow its changes.
Item {
    id: root
    width: 390
    height: 260

    Rectangle {
        id: swatch
        width: 20
        height: 20
        color: Theme.palette.primary
    }
    AppText {
        id: body
        y: 40
        text: "<b>Basil</b> & oil"
        textStyle: Theme.bodyLarge
    }
    AppText {
        id: small
        y: 80
        text: "small"
        textStyle: Theme.bodySmall
    }

    // Recipe names and labels may hold emoji; the bundled faces have none.
    AppText {
        id: plainText
        y: 110
        text: "Chicken thighs"
        textStyle: Theme.bodyLarge
    }
    AppText {
        id: emojiText
        y: 140
        text: "Chicken thighs \u{1F357}"
        textStyle: Theme.bodyLarge
    }
    AppText {
        id: emojiDisplay
        y: 180
        text: "Roast \u{1F357}"
        textStyle: Theme.headlineLarge
    }

    TestCase {
        name: "Theme"
        when: windowShown

        function cleanup() {
            TestHelpers.resetPalette()
        }

        function test_paletteValues() {
            compare(Theme.palette.name, "Linen")
            verify(Qt.colorEqual(Theme.palette.background, "#F5F1E8"))
            verify(Qt.colorEqual(Theme.palette.shadow, "#553D4A1F"))
            verify(Qt.colorEqual(Theme.palette.highlight, "#C6D200"))
            verify(Qt.colorEqual(swatch.color, "#556B2F"))
        }

        function test_viewFollowsPaletteChange() {
            TestHelpers.setPaletteRole("primary", "#FF0000")
            verify(Qt.colorEqual(swatch.color, "#FF0000"))
            TestHelpers.setPaletteRole("ink", "#0000FF")
            verify(Qt.colorEqual(body.color, "#0000FF"))
        }

        function test_textIsPlainWithStyleMetrics() {
            compare(body.textFormat, Text.PlainText)
            compare(body.text, "<b>Basil</b> & oil")
            compare(body.font.pixelSize, 16)
            compare(body.lineHeightMode, Text.FixedHeight)
            fuzzyCompare(body.lineHeight, 16 * 1.45, 0.001)
            verify(Qt.colorEqual(small.color, "#5A5F4F"))
            compare(body.font.family, Theme.textFamily)
            compare(Theme.headlineLarge.family, Theme.displayFamily)
        }

        function colourful(image, x, y) {
            const r = image.red(x, y), g = image.green(x, y), b = image.blue(x, y)
            return Math.max(r, g, b) - Math.min(r, g, b) > 80
        }

        function alike(image, x, y, u, v) {
            return Math.abs(image.red(x, y) - image.red(u, v)) + Math.abs(image.green(x, y) - image.green(u, v))
                    + Math.abs(image.blue(x, y) - image.blue(u, v)) < 60
        }

        // Pixels inside a patch of one colour, neither grey nor the ink: a
        // colour picture. (Text drawn with subpixel antialiasing, as the
        // OpenGL renderer draws it, has coloured fringes, but no two side by
        // side are alike.)
        function colourPatchPixels(item) {
            const image = grabImage(item)
            let n = 0
            for (let y = 1; y < image.height - 1; ++y) {
                for (let x = 1; x < image.width - 1; ++x) {
                    if (!colourful(image, x, y))
                        continue
                    const around = [[x - 1, y], [x + 1, y], [x, y - 1], [x, y + 1]]
                    if (around.every(([u, v]) => colourful(image, u, v) && alike(image, x, y, u, v)))
                        ++n
                }
            }
            return n
        }

        function test_emojiDrawInColour_data() {
            return [
                { tag: "no emoji", item: plainText, colour: false },
                { tag: "text face", item: emojiText, colour: true },
                { tag: "display face", item: emojiDisplay, colour: true }
            ]
        }
        function test_emojiDrawInColour(data) {
            TestHelpers.saveWindow(root, "theme_emoji")
            const n = colourPatchPixels(data.item)
            if (data.colour)
                verify(n > 10, "colour pixels: " + n)
            else
                compare(n, 0)
        }

        function test_bundledFaces() {
            compare(Theme.textFamily, "Inter")
            verify(Theme.displayFamily.indexOf("Fraunces") === 0, Theme.displayFamily)
            verify(Theme.iconFamily.indexOf("Material Icons") === 0, Theme.iconFamily)
        }
    }
}
