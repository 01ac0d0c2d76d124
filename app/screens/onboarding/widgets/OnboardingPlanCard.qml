import QtQuick
import Larderly

// A summary card of the plan preview: a coloured pill with icon and title over
// a large sentence.
Item {
    id: root

    property string title
    property int codePoint
    property color accent
    property real pillOpacity: 0.1
    property string text

    implicitHeight: box.height
    Accessible.role: Accessible.StaticText
    Accessible.name: title + ": " + text

    BoxShadow {
        anchors.fill: box
        anchors.margins: -margin
        color: Qt.rgba(0, 0, 0, 0.07)
        blurRadius: 20
        offsetY: 6
        radius: 20
    }
    Rectangle {
        id: box
        width: parent.width
        height: column.implicitHeight + 40
        radius: 20
        color: "white"
        Column {
            id: column
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 12
            Rectangle {
                width: pillRow.implicitWidth + 20
                height: pillRow.implicitHeight + 10
                radius: height / 2
                color: Ui.withAlpha(root.accent, root.pillOpacity)
                Row {
                    id: pillRow
                    anchors.centerIn: parent
                    spacing: 5
                    MaterialIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        codePoint: root.codePoint
                        size: 12
                        color: root.accent
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.title
                        size: 12
                        weight: 600
                        color: root.accent
                    }
                }
            }
            AppText {
                width: parent.width
                text: root.text
                textStyle: Theme.titleLarge
                weight: 700
                heightFactor: 1.3
                wrapMode: Text.WordWrap
            }
        }
    }
}
