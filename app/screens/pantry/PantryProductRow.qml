import QtQuick
import Larderly

// One product: at home with its amount and a stepper, or to buy with its
// needed amount and a chevron. Tapping the row opens its sheet.
Item {
    id: root

    required property int index
    required property string slug
    required property string name
    required property string qtyText
    required property string neededQty
    required property string imageUrl
    required property string fallbackLetter
    required property int delay
    property bool toBuy: false
    property PantryScreenViewModel viewModel
    // The control that opens the item's sheet: the row's own focus.
    readonly property Item openControl: body
    // The amount and the name, as the row reads them out ("3 Oats"); its own
    // minus and plus tell it as it changes.
    readonly property string amountAndName: root.qtyText + " " + root.name

    signal minus()
    signal plus()
    signal opened()

    implicitHeight: 72 + (index > 0 ? 1 : 0)

    Rectangle {
        visible: root.index > 0
        x: 20 + 68
        width: root.width - 40 - 68
        height: 1
        color: Theme.palette.line
    }

    EntranceFade {
        x: 20
        y: root.index > 0 ? 1 : 0
        width: root.width - 40
        height: 72
        delay: root.delay
        rise: 0

        Tappable {
            id: body
            objectName: "productRow"
            anchors.fill: parent
            accessibleName: root.toBuy ? (root.neededQty !== "" ? root.neededQty + " " : "") + root.name
                                       : root.amountAndName
            onActivated: root.opened()

            Rectangle {
                id: picture
                y: 10
                width: 52
                height: 52
                radius: 14
                color: Theme.palette.card
                FoodImage {
                    anchors.fill: parent
                    radius: 14
                    source: root.imageUrl
                    fallbackText: root.fallbackLetter
                    fit: RoundedImage.Contain
                }
            }
            ProductNameText {
                objectName: "productName"
                anchors.left: picture.right
                anchors.leftMargin: 14
                anchors.right: parent.right
                anchors.rightMargin: root.toBuy ? 28 : 88
                anchors.verticalCenter: parent.verticalCenter
                lead: root.viewModel ? root.viewModel.rowLead(root.toBuy ? root.neededQty : root.qtyText, root.toBuy) : ""
                name: root.name
                // To buy: the name alone is in ink, after a needed amount in the softer ink.
                nameWeight: root.toBuy ? 500 : 400
                nameColor: lead === "" ? Theme.palette.ink : Theme.palette.inkSoft
            }
            MaterialIcon {
                visible: root.toBuy
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                codePoint: 0xF63B
                size: 20
                mirrored: true
                color: Theme.palette.inkMuted
            }
        }

        Rectangle {
            visible: !root.toBuy
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 76
            height: 38
            radius: height / 2
            color: Theme.palette.surfaceMuted
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Qt.rgba(1, 1, 1, 0.32) }
                    GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0) }
                }
            }
            Row {
                Tappable {
                    objectName: "minus"
                    width: 38
                    height: 38
                    focusRadius: 19
                    accessibleName: "Remove one " + root.name
                    toldValue: root.amountAndName
                    onActivated: root.minus()
                    MaterialIcon { anchors.centerIn: parent; codePoint: 0xF00F1; size: 18; color: Theme.palette.ink }
                }
                Tappable {
                    objectName: "plus"
                    width: 38
                    height: 38
                    focusRadius: 19
                    accessibleName: "Add one " + root.name
                    toldValue: root.amountAndName
                    onActivated: root.plus()
                    MaterialIcon { anchors.centerIn: parent; codePoint: 0xF537; size: 18; color: Theme.palette.ink }
                }
            }
        }
    }
}
