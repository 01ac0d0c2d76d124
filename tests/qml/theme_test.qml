import QtQuick
import QtTest
import Larderly
import LarderlyTest

// Views read the palette and text styles from Theme and follow its changes.
Item {
    id: root
    width: 390
    height: 200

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

        function test_bundledFaces() {
            compare(Theme.textFamily, "Inter")
            verify(Theme.displayFamily.indexOf("Fraunces") === 0, Theme.displayFamily)
            verify(Theme.iconFamily.indexOf("Material Icons") === 0, Theme.iconFamily)
        }
    }
}
