import QtQuick
import Larderly

// One unfinished scan: its picture (the product, the photo or a code glyph),
// what it is and how far it got.
Tappable {
    id: root

    required property string jobId
    required property string title
    required property string subtitle
    required property bool ready
    required property bool busy
    required property string resultName
    required property string photoPath
    signal opened(string jobId)

    accessibleName: title + ", " + subtitle
    focusRadius: 28
    implicitWidth: row.implicitWidth + 22
    implicitHeight: 56
    onActivated: opened(jobId)

    Rectangle {
        anchors.fill: parent
        radius: 28
        color: root.ready ? Theme.palette.warning : Qt.rgba(0, 0, 0, 0.5)
    }
    Row {
        id: row
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        Item {
            width: 40
            height: 40
            IngredientAvatar {
                visible: root.resultName !== ""
                size: 40
                name: root.resultName
            }
            FoodImage {
                visible: root.resultName === "" && root.photoPath !== ""
                anchors.fill: parent
                radius: 20
                source: root.photoPath
                fallbackText: ""
            }
            Rectangle {
                visible: root.resultName === "" && root.photoPath === ""
                anchors.fill: parent
                radius: 20
                color: Qt.rgba(1, 1, 1, 0.15)
                MaterialIcon { anchors.centerIn: parent; codePoint: 0xF00CA; size: 22; color: "white" }
            }
            Rectangle {
                visible: root.busy
                anchors.fill: parent
                color: "#66000000"
                ScanSpinner { anchors.centerIn: parent; size: 16; stroke: 2 }
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText {
                text: root.title
                textStyle: Theme.labelSmall
                size: 11
                weight: 700
                letterSpacing: 0.4
                color: "white"
            }
            AppText {
                text: root.subtitle
                textStyle: Theme.labelSmall
                size: 10
                letterSpacing: 0.4
                color: Qt.rgba(1, 1, 1, 0.7)
            }
        }
    }
}
