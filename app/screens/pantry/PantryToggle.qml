import QtQuick
import Larderly

// "In home" / "To buy": which list the products show, a pair of radio buttons.
Rectangle {
    id: root

    property bool inHome: true
    signal chosen(bool inHome)

    implicitHeight: 44
    radius: height / 2
    color: Theme.palette.card

    Row {
        anchors.fill: parent
        Repeater {
            model: [{ label: "In home", value: true }, { label: "To buy", value: false }]
            Tappable {
                id: seg
                required property var modelData
                readonly property bool selected: modelData.value === root.inHome
                objectName: modelData.label
                width: root.width / 2
                height: root.height
                checkable: true
                accessibleRole: Accessible.RadioButton
                checked: selected
                accessibleName: modelData.label
                focusRadius: height / 2
                onActivated: root.chosen(modelData.value)
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 4
                    radius: height / 2
                    color: seg.selected ? Theme.palette.primary : "transparent"
                    Behavior on color { ColorAnimation { duration: 200 } }
                    Rectangle {
                        anchors.fill: parent
                        radius: parent.radius
                        visible: seg.selected
                        gradient: Gradient {
                            GradientStop { position: 0.0; color: Qt.rgba(1, 1, 1, 0.32) }
                            GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0) }
                        }
                    }
                }
                AppText {
                    anchors.centerIn: parent
                    text: seg.modelData.label
                    textStyle: Theme.labelLarge
                    weight: seg.selected ? 600 : 400
                    color: seg.selected ? Theme.palette.onPrimary : Theme.palette.inkMuted
                }
            }
        }
    }
}
