import QtQuick
import QtTest
import Larderly
import LarderlyTest

// A product's name after its amount, as a list's rows show it (anchored
// between a picture and the row's end, made as the rows come): laid out
// without a binding loop, the name's first line starting after the lead, and
// again after the lead or the width changes.
Item {
    id: root
    width: 390
    height: 844

    property var rows: []

    Rectangle {
        anchors.fill: parent
        color: Theme.palette.background
    }
    ListView {
        id: list
        anchors.fill: parent
        anchors.margins: 20
        model: root.rows
        delegate: Item {
            required property var modelData
            required property int index
            width: list.width
            height: 72
            Rectangle {
                id: picture
                width: 52
                height: 52
                radius: 14
                color: Theme.palette.card
            }
            ProductNameText {
                objectName: "productName" + parent.index
                anchors.left: picture.right
                anchors.leftMargin: 14
                anchors.right: parent.right
                anchors.rightMargin: 88
                anchors.verticalCenter: parent.verticalCenter
                lead: parent.modelData.lead
                name: parent.modelData.name
            }
        }
    }

    TestCase {
        name: "ProductNameText"
        when: windowShown

        function init() {
            failOnWarning(/Binding loop/)
        }
        function cleanup() {
            root.rows = []
        }

        function nameAt(row) {
            tryVerify(() => list.itemAtIndex(row) !== null, 3000)
            const text = findChild(list.itemAtIndex(row), "productName" + row)
            verify(text)
            return text
        }

        function test_rows() {
            const flour = "Stone-ground organic whole wheat flour from the hills, in a paper bag"
            root.rows = [{ lead: "3 ", name: "Eggs" }]
            // Rows come and go: each new set is made afresh.
            root.rows = [{ lead: "3 ", name: "Eggs" }, { lead: "", name: "Rice" }, { lead: "12 cups ", name: flour }]
            TestHelpers.waitForFrame(list)
            for (let row = 0; row < root.rows.length; ++row) {
                const text = nameAt(row)
                const lead = findChild(text, "lead")
                compare(findChild(text, "name").indent, root.rows[row].lead === "" ? 0 : lead.implicitWidth)
            }
            const longRow = nameAt(2)
            compare(longRow.lineCount, 2)
            verify(longRow.truncated)
            TestHelpers.saveWindow(root, "product-name-rows")

            // A new lead and a narrower row lay the name out again.
            longRow.lead = "2 "
            list.anchors.rightMargin = 80
            const name = findChild(longRow, "name")
            tryCompare(name, "indent", findChild(longRow, "lead").implicitWidth)
            compare(longRow.lineCount, 2)
            list.anchors.rightMargin = 20
        }
    }
}
