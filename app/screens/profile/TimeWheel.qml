import QtQuick
import QtQuick.Controls
import Larderly

// One wheel of the time picker. Up raises it and Down lowers it by keyboard, as
// a screen reader's increase and decrease actions do; the mouse wheel turns it
// by a step a notch (a touchpad's small steps add up to notches). It reads as
// its name and the value it shows, and its number (`value`, from
// `minimumValue` to `maximumValue`) is the value a screen reader reads and is
// told of as it changes. (The wheel itself is a Tumbler, whose own accessible
// role the controls library resets: this item carries it.)
Item {
    id: root

    property string wheelName
    property alias model: wheel.model
    property alias currentIndex: wheel.currentIndex
    property alias wrap: wheel.wrap
    readonly property int count: wheel.count
    // The text of a position.
    property var textOf: i => String(i + root.firstValue)
    // The number of the first position (the hour wheel starts at 1).
    property int firstValue: 0
    readonly property int value: currentIndex + firstValue
    readonly property int minimumValue: firstValue
    readonly property int maximumValue: firstValue + count - 1
    readonly property int stepSize: 1

    function turn(step: int) {
        wheel.currentIndex = (wheel.currentIndex + step + wheel.count) % wheel.count
    }

    implicitWidth: 64
    implicitHeight: 168
    activeFocusOnTab: true
    Accessible.role: Accessible.SpinBox
    Accessible.name: wheelName + ", " + textOf(currentIndex)
    Accessible.description: textOf(currentIndex)
    Accessible.focusable: true
    Accessible.onIncreaseAction: turn(1)
    Accessible.onDecreaseAction: turn(-1)
    Keys.onUpPressed: turn(1)
    Keys.onDownPressed: turn(-1)

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: parent.height / 3
        anchors.bottomMargin: parent.height / 3
        radius: 12
        color: Theme.palette.card
        border.width: root.activeFocus ? 2 : 0
        border.color: Theme.palette.primary
    }

    // Rolling away (down) brings the next value up, as a drag upwards does.
    WheelHandler {
        property real rolled: 0
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: event => {
            rolled += event.angleDelta.y
            while (Math.abs(rolled) >= 120) {
                root.turn(rolled > 0 ? -1 : 1)
                rolled -= rolled > 0 ? 120 : -120
            }
        }
    }

    Tumbler {
        id: wheel
        anchors.fill: parent
        visibleItemCount: 3
        focusPolicy: Qt.NoFocus
        // The wheel is one stop of the Tab chain (this item), not two.
        activeFocusOnTab: false
        Accessible.ignored: true

        delegate: AppText {
            id: shown
            required property int index
            text: root.textOf(index)
            textStyle: Theme.headlineMedium
            color: index === wheel.currentIndex ? Theme.palette.ink : Theme.palette.inkMuted
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2)

            // A click picks the value it lands on, a neighbour shown above or
            // below as well as the one in the middle; a drag turns the wheel.
            TapHandler {
                onTapped: {
                    root.forceActiveFocus(Qt.MouseFocusReason)
                    wheel.currentIndex = shown.index
                }
            }
        }
    }

    // A press anywhere on the wheel puts the keyboard on it, also on the empty
    // place past the end of a wheel that does not go round; the press goes on
    // to the wheel below, which turns or picks.
    MouseArea {
        anchors.fill: parent
        onPressed: mouse => {
            root.forceActiveFocus(Qt.MouseFocusReason)
            mouse.accepted = false
        }
    }
}
