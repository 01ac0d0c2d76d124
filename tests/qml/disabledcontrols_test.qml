import QtQuick
import QtTest
import Larderly
import LarderlyTest

// Controls that cannot act now (a stepper at its least, a sheet's button
// before it has something to do) are disabled, not renamed: the name stays the
// label, Tab passes them by, and a screen reader's press does nothing.
Item {
    id: root
    width: 390
    height: 844

    Component {
        id: stepper
        ReviewStepper { value: 1; label: "Count" }
    }
    Component {
        id: roundButton
        PantryQtyButton { usable: false; label: "Less" }
    }
    Component {
        id: sheetButton
        PantrySheetButton { usable: false; label: "Save"; width: 200 }
    }

    Column {
        id: column
        Tappable { id: before; width: 40; height: 40; accessibleName: "Before" }
        Item { id: slot; width: 200; height: 60 }
        Tappable { width: 40; height: 40; accessibleName: "After" }
    }

    TestCase {
        name: "DisabledControls"
        when: windowShown

        function test_disabledNotRenamed_data() {
            return [
                { tag: "stepper at 1", component: stepper, control: "minus", name: "Less Count" },
                { tag: "round minus", component: roundButton, control: "", name: "Less" },
                { tag: "sheet button", component: sheetButton, control: "", name: "Save" },
            ]
        }
        function test_disabledNotRenamed(data) {
            const made = createTemporaryObject(data.component, slot)
            const control = data.control === "" ? made : findChild(made, data.control)
            const pressed = []
            control.activated.connect(() => pressed.push(true))
            verify(!control.enabled)
            compare(control.Accessible.name, data.name)
            compare(TestHelpers.tabChain(before, 10).indexOf(data.name), -1)
            control.Accessible.pressAction()
            compare(pressed, [])
        }
    }
}
