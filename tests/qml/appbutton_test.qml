import QtQuick
import QtTest
import Larderly
import LarderlyTest

Item {
    id: root
    width: 390
    height: 400

    AppButton {
        id: button
        width: 300
        height: 56
        label: "Start cooking"
        sheen: 0.32
        fillColor: "#556B2F"
        contentColor: "#F5F1E8"
        leadingIcon: 0xF537
    }
    AppButton {
        id: disabled
        y: 80
        width: 300
        height: 48
        label: "Disabled"
        enabled: false
        fillColor: "#80556B2F"
    }
    AppButton {
        id: plain
        y: 150
        width: 300
        height: 44
        label: "Plain"
    }
    AppButton {
        id: longLabel
        y: 220
        width: 160
        height: 38
        fontSize: 12
        label: "A label that is far too long for this small button to show"
    }

    SignalSpy {
        id: taps
        target: button
        signalName: "tapped"
    }
    SignalSpy {
        id: disabledTaps
        target: disabled
        signalName: "tapped"
    }

    TestCase {
        name: "AppButton"
        when: windowShown

        function init() {
            TestHelpers.clearHaptics()
            taps.clear()
            disabledTaps.clear()
        }

        function test_tapGivesMediumHapticThenTaps() {
            mouseClick(button)
            compare(taps.count, 1)
            compare(TestHelpers.haptics(), ["medium"])
        }

        // Space, Enter and a screen reader's press act as a tap; a disabled
        // button ignores all three.
        function test_keyboardAndScreenReaderPress() {
            button.forceActiveFocus()
            verify(findChild(button, "focusOutline").visible)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            button.Accessible.pressAction()
            compare(taps.count, 3)
            compare(TestHelpers.haptics(), ["medium", "medium", "medium"])
            compare(button.Accessible.name, "Start cooking")
            compare(button.Accessible.role, Accessible.Button)
            disabled.forceActiveFocus()
            keyClick(Qt.Key_Space)
            disabled.Accessible.pressAction()
            compare(disabledTaps.count, 0)
        }

        function test_disabledIgnoresTaps() {
            mouseClick(disabled)
            compare(disabledTaps.count, 0)
            compare(TestHelpers.haptics(), [])
        }

        function test_disabledPillAlpha() {
            const pill = findChild(disabled, "pill")
            fuzzyCompare(pill.color.a, 0.45, 0.01)
            const enabledPill = findChild(button, "pill")
            compare(enabledPill.color.a, 1)
        }

        function test_sheen() {
            verify(findChild(button, "sheen").visible)
            verify(!findChild(plain, "sheen").visible)
            // Upper half lighter than the pill, lower half the pill itself.
            const top = TestHelpers.pixel(button, 150, 6)
            const bottom = TestHelpers.pixel(button, 150, 50)
            verify(top.r > bottom.r + 0.05, top + " vs " + bottom)
            verify(Qt.colorEqual(TestHelpers.pixel(plain, 150, 10), Theme.palette.primary))
        }

        function test_longLabelStaysOnOneLineWithinTheButton() {
            const label = findChild(longLabel, "label")
            compare(label.lineCount, 1)
            compare(label.width, longLabel.width - 32)
            verify(label.implicitWidth > label.width)
            verify(label.clip)
            const fitting = findChild(plain, "label")
            compare(fitting.width, fitting.implicitWidth)
            verify(fitting.width > 20)
            // The label is drawn: some pixel in the middle has the content colour.
            const image = grabImage(button)
            let contentPixels = 0
            for (let x = 100; x < 200; ++x)
                if (image.pixel(x, 28).r > 0.8)
                    ++contentPixels
            verify(contentPixels > 3, contentPixels)
        }

        function test_screenshot() {
            verify(TestHelpers.saveWindow(button, "appbutton") !== "")
        }
    }
}
