import QtQuick
import QtTest
import Larderly
import LarderlyTest

// Radio buttons made of Tappable: a group is one stop of the Tab chain (the
// chosen button, or the first before a choice), the arrow keys move round it
// and choose as they go, Space chooses the focused one; a hidden button is left
// out, and a group can gather buttons that sit in cards of their own. A page tab reads
// as selected, not checked.
Item {
    id: root
    width: 390
    height: 844

    property int size: -1
    property int card: -1
    // How each choice came: by an arrow key or not.
    property var byArrow: []

    Rectangle {
        anchors.fill: parent
        color: Theme.palette.background
    }

    Column {
        x: 20
        y: 20
        spacing: 12

        Tappable {
            id: before
            objectName: "before"
            width: 200
            height: 40
            accessibleName: "Before"
        }
        Row {
            spacing: 8
            Repeater {
                id: sizes
                model: ["Small", "Medium", "Large"]
                Tappable {
                    required property string modelData
                    required property int index
                    objectName: modelData
                    width: 100
                    height: 40
                    focusRadius: 20
                    accessibleName: modelData
                    accessibleRole: Accessible.RadioButton
                    checkable: true
                    checked: root.size === index
                    onActivated: {
                        root.byArrow.push(chosenByArrow)
                        root.size = index
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 20
                        color: parent.checked ? Theme.palette.primary : Theme.palette.card
                    }
                }
            }
        }
        // Each card holds its radio button and a button of its own.
        Column {
            id: cards
            spacing: 8
            Repeater {
                model: 2
                Rectangle {
                    id: cardBox
                    required property int index
                    width: 300
                    height: 88
                    radius: 16
                    color: Theme.palette.card
                    Tappable {
                        objectName: "card" + cardBox.index
                        width: parent.width
                        height: 40
                        accessibleName: "Card " + cardBox.index
                        accessibleRole: Accessible.RadioButton
                        group: cards
                        checkable: true
                        checked: root.card === cardBox.index
                        onActivated: root.card = cardBox.index
                    }
                    Tappable {
                        y: 44
                        width: parent.width
                        height: 40
                        accessibleName: "Details " + cardBox.index
                    }
                }
            }
        }
        Tappable {
            id: tab
            width: 100
            height: 40
            accessibleName: "Week"
            accessibleRole: Accessible.PageTab
            checked: true
        }
        Tappable {
            id: after
            objectName: "after"
            width: 200
            height: 40
            accessibleName: "After"
        }
    }

    TestCase {
        name: "RadioGroup"
        when: windowShown

        function init() {
            root.size = -1
            root.card = -1
            root.byArrow = []
            for (let i = 0; i < sizes.count; ++i)
                sizes.itemAt(i).visible = true
            before.forceActiveFocus()
        }

        function focused() { return root.Window.activeFocusItem }

        function test_oneTabStopPerGroup_data() {
            return [
                { tag: "nothing chosen", size: -1, card: -1,
                  chain: ["Small", "Card 0", "Details 0", "Details 1", "Week", "After"] },
                { tag: "chosen", size: 2, card: 1,
                  chain: ["Large", "Details 0", "Card 1", "Details 1", "Week", "After"] },
            ]
        }
        function test_oneTabStopPerGroup(data) {
            root.size = data.size
            root.card = data.card
            compare(TestHelpers.tabChain(before, data.chain.length + 1), data.chain)
            // Shift+Tab comes back through the same stops.
            after.forceActiveFocus()
            for (let i = data.chain.length - 2; i >= 0; --i) {
                keyClick(Qt.Key_Tab, Qt.ShiftModifier)
                compare(focused().Accessible.name, data.chain[i])
            }
        }

        // As in the desktop's own radio buttons, an arrow moves and chooses.
        function test_arrowsMoveAndChoose() {
            root.size = 1
            keyClick(Qt.Key_Tab)
            compare(focused().Accessible.name, "Medium")
            verify(findChild(focused(), "focusOutline").visible)
            const moves = [[Qt.Key_Right, "Large", 2], [Qt.Key_Right, "Small", 0], [Qt.Key_Down, "Medium", 1],
                           [Qt.Key_Left, "Small", 0], [Qt.Key_Up, "Large", 2]]
            for (const [key, name, size] of moves) {
                keyClick(key)
                compare(focused().Accessible.name, name)
                compare(root.size, size)
                verify(focused().Accessible.checked)
            }
            compare(root.byArrow, [true, true, true, true, true])
            TestHelpers.saveWindow(root, "radiogroup-moved")
            keyClick(Qt.Key_Space)
            compare(root.size, 2)
            compare(root.byArrow[5], false)
            verify(focused().Accessible.checked)
            // The group's stop is now the new choice, from either side.
            compare(TestHelpers.tabChain(before, 1), ["Large"])
            keyClick(Qt.Key_Tab)
            compare(focused().Accessible.name, "Card 0")
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            compare(focused().Accessible.name, "Large")
        }

        // A hidden button is neither a stop nor reached by the arrows.
        function test_hiddenButtonLeftOut() {
            sizes.itemAt(0).visible = false
            compare(TestHelpers.tabChain(before, 1), ["Medium"])
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Right)
            compare(focused().Accessible.name, "Large")
            keyClick(Qt.Key_Right)
            compare(focused().Accessible.name, "Medium")
        }

        // The arrows move within a group that spans cards, past their other buttons.
        function test_groupAcrossCards() {
            findChild(root, "card0").forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(focused().Accessible.name, "Card 1")
            compare(root.card, 1)
        }

        function test_pageTabReadsAsSelected() {
            compare(tab.Accessible.role, Accessible.PageTab)
            verify(tab.Accessible.selected)
            verify(!tab.Accessible.checkable)
            verify(!tab.Accessible.checked)
            const small = sizes.itemAt(0)
            root.size = 0
            verify(small.Accessible.checked)
            verify(!small.Accessible.selected)
        }
    }
}
