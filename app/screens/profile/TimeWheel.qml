import QtQuick
import QtQuick.Controls
import Larderly

// One wheel of the time picker. Up and Down turn it by keyboard, a screen
// reader's increase and decrease actions turn it too; it reads as its name
// and the value it shows.
Tumbler {
    id: root

    property string wheelName
    // The text of a position.
    property var textOf: i => String(i)

    width: 64
    height: 168
    visibleItemCount: 3
    activeFocusOnTab: true
    Accessible.role: Accessible.SpinBox
    Accessible.name: wheelName + ", " + textOf(currentIndex)
    Accessible.description: textOf(currentIndex)

    Accessible.onIncreaseAction: currentIndex = (currentIndex + 1) % count
    Accessible.onDecreaseAction: currentIndex = (currentIndex - 1 + count) % count
    Keys.onUpPressed: currentIndex = (currentIndex - 1 + count) % count
    Keys.onDownPressed: currentIndex = (currentIndex + 1) % count

    delegate: AppText {
        required property int index
        text: root.textOf(index)
        textStyle: Theme.headlineMedium
        color: index === root.currentIndex ? Theme.palette.ink : Theme.palette.inkMuted
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: 1.0 - Math.abs(Tumbler.displacement) / (root.visibleItemCount / 2)
    }

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: parent.height / 3
        anchors.bottomMargin: parent.height / 3
        z: -1
        radius: 12
        color: Theme.palette.card
        border.width: activeFocus ? 2 : 0
        border.color: Theme.palette.primary
    }
}
