import QtQuick
import Larderly

// The unfinished scans, newest first, after the cell that takes back the newest.
Item {
    id: root

    property ScanScreenViewModel viewModel

    height: 56

    ListView {
        objectName: "strip"
        anchors.fill: parent
        visible: root.viewModel.strip.count > 0
        orientation: ListView.Horizontal
        SidewaysWheel.enabled: true
        leftMargin: 20
        rightMargin: 20
        spacing: 8
        model: root.viewModel.strip
        header: Item {
            width: 44
            height: 56
            Tappable {
                objectName: "undo"
                anchors.centerIn: parent
                width: 36
                height: 36
                focusRadius: 18
                accessibleName: "Remove the last scan"
                onActivated: root.viewModel.undoNewest()
                Rectangle { anchors.fill: parent; radius: 18; color: Qt.rgba(1, 1, 1, 0.2) }
                MaterialIcon { anchors.centerIn: parent; codePoint: 0xF696; size: 18; color: "white" }
            }
        }
        delegate: ScanJobChip {
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            onOpened: jobId => root.viewModel.openChip(jobId)
        }
    }
}
