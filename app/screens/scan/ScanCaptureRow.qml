import QtQuick
import Larderly

// The mode toggle, the shutter (photo mode) and "Choose a photo", the shutter centred.
Item {
    id: root

    property ScanScreenViewModel viewModel

    height: 76

    Rectangle {
        anchors.fill: toggleRow
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.45)
    }
    Row {
        id: toggleRow
        objectName: "modeToggle"
        anchors.right: shutter.left
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        padding: 4
        Repeater {
            id: toggle
            model: [{ mode: ScanScreenViewModel.Photo, icon: "assets/icons/fruitscan.svg", name: "Photo mode" },
                    { mode: ScanScreenViewModel.Barcode, icon: "assets/icons/barcodescan.svg", name: "Barcode mode" }]
            Tappable {
                id: chip
                required property var modelData
                readonly property bool selected: root.viewModel.mode === modelData.mode
                width: 49
                height: 49
                checkable: true
                accessibleRole: Accessible.RadioButton
                checked: selected
                accessibleName: modelData.name
                focusRadius: 24
                onActivated: root.viewModel.switchMode(modelData.mode)
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: chip.selected ? "white" : "transparent"
                    Behavior on color { ColorAnimation { duration: 200 } }
                }
                SvgIcon {
                    anchors.centerIn: parent
                    width: 29
                    height: 29
                    source: chip.modelData.icon
                    color: chip.selected ? "black" : "white"
                }
            }
        }
    }

    Item {
        id: shutter
        anchors.centerIn: parent
        width: 76
        height: 76
        Tappable {
            objectName: "shutter"
            anchors.fill: parent
            visible: root.viewModel.mode === ScanScreenViewModel.Photo
            // Without a running camera it has nothing to take: no Tab stop.
            enabled: root.viewModel.cameraReady
            accessibleName: "Take photo"
            focusRadius: 38
            onActivated: if (!root.viewModel.capturing) root.viewModel.capture()
            Rectangle {
                anchors.fill: parent
                radius: 38
                color: "transparent"
                border.width: 4
                border.color: "white"
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 8
                    radius: width / 2
                    color: root.viewModel.capturing ? Qt.rgba(1, 1, 1, 0.5) : "white"
                    Behavior on color { ColorAnimation { duration: 160 } }
                }
            }
        }
    }

    Tappable {
        objectName: "choosePhoto"
        // Under an error the overlay offers it.
        visible: root.viewModel.error === ""
        anchors.left: shutter.right
        anchors.leftMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        focusRadius: 22
        accessibleName: "Choose a photo"
        onActivated: root.viewModel.choosePhoto()
        Rectangle { anchors.fill: parent; radius: 22; color: Qt.rgba(0, 0, 0, 0.45) }
        MaterialIcon { anchors.centerIn: parent; codePoint: 0xF29D; size: 20; color: "white" }
    }
}
