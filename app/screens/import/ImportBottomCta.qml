import QtQuick
import Larderly

// The bottom button of every import page: a dark pill with its label, or while
// `loading` a spinner on the line colour that takes no taps. No haptic of its own.
Item {
    id: root

    property string label
    property bool loading: false
    signal tapped()

    implicitHeight: 12 + 54 + 24

    Tappable {
        id: button
        objectName: "importCta"
        x: 20
        y: 12
        width: parent.width - 40
        height: 54
        focusRadius: height / 2
        accessibleName: root.loading ? root.label + ", busy" : root.label
        onActivated: if (!root.loading) root.tapped()

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: root.loading ? Theme.palette.line : Theme.palette.ink
        }
        AppText {
            anchors.centerIn: parent
            visible: !root.loading
            text: root.label
            textStyle: Theme.labelLarge
            weight: Font.DemiBold
            color: Theme.palette.background
        }
        // Drawn as a shape, not a canvas: a canvas keeps its picture past the engine.
        ScanSpinner {
            anchors.centerIn: parent
            visible: root.loading
            size: 22
            stroke: 2.5
            color: Theme.palette.background
            Accessible.role: Accessible.Animation
            Accessible.name: "Loading"
        }
    }
}
