import QtQuick
import Larderly

// One step of the plan wizard, or in its place the empty-plan state while the
// plan holds no recipe (the step itself is kept).
Item {
    id: root

    property bool empty: false
    default property alias content: holder.data

    Item {
        id: holder
        anchors.fill: parent
        visible: !root.empty
    }

    Column {
        objectName: "emptyPlan"
        visible: root.empty
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40
        width: parent.width - 80
        spacing: 0

        MaterialIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            codePoint: 0xF0108
            size: 56
            color: Theme.palette.inkMuted
            opacity: 0.5
        }
        Item { width: 1; height: 20 }
        AppText {
            width: parent.width
            text: "Your plan is empty"
            textStyle: Theme.headlineSmall
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Item { width: 1; height: 8 }
        AppText {
            width: parent.width
            text: "Browse recipes and tap Add to plan to start a cooking session."
            textStyle: Theme.bodyMedium
            color: Theme.palette.inkSoft
            heightFactor: 1.5
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
