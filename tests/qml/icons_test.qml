import QtQuick
import QtTest
import Larderly
import LarderlyTest

Item {
    id: root
    width: 200
    height: 100

    MaterialIcon {
        id: add
        codePoint: 0xF537
        size: 26
        color: "black"
    }
    SvgIcon {
        id: today
        x: 50
        width: 22
        height: 22
        source: "assets/icons/today.svg"
        color: "#556B2F"
    }

    TestCase {
        name: "Icons"
        when: windowShown

        function test_materialGlyph() {
            compare(add.text, Icons.glyph(0xF537))
            compare(add.text.length, 1)
            compare(add.font.family, Theme.iconFamily)
            compare(add.width, 26)
            // Something is drawn in the middle of the plus.
            const centre = TestHelpers.pixel(add, 13, 13)
            verify(centre.r < 0.5, centre)
        }

        function test_tintedSvg() {
            verify(today.valid)
            const image = grabImage(today)
            let tinted = 0
            for (let y = 0; y < 22; ++y)
                for (let x = 0; x < 22; ++x)
                    if (Qt.colorEqual(image.pixel(x, y), "#556B2F"))
                        ++tinted
            verify(tinted > 20, tinted)
        }
    }
}
