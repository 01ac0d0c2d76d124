pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// A row of the picture dialog's folder: a folder, which opens, or a picture,
// which is picked. Its name under it says which, with a picture's size and
// date. The list is one stop in the Tab chain, its current row; arrows move
// the current row and the keyboard with it.
Tappable {
    id: row

    required property int index
    required property string name
    required property string path
    required property url url
    required property bool folder
    required property string details
    required property string spokenName

    signal entered(string path)
    signal chosen(url file)

    // Inset by the focus outline's width, which the list clips.
    x: 3
    width: ListView.view ? ListView.view.width - 6 : 0
    height: 56
    accessibleRole: Accessible.ListItem
    accessibleName: spokenName
    activeFocusOnTab: ListView.isCurrentItem || activeFocus
    focus: ListView.isCurrentItem
    focusRadius: 8
    onActivated: {
        ListView.view.currentIndex = index
        if (folder)
            entered(path)
        else
            chosen(url)
    }

    Rectangle {
        id: badge
        x: 5
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: 10
        color: row.folder ? Theme.palette.surfaceMuted : Theme.palette.highlight
        MaterialIcon {
            anchors.centerIn: parent
            codePoint: row.folder ? 0xF091 : 0xF120
            color: Theme.palette.ink
        }
    }
    Column {
        anchors.left: badge.right
        anchors.leftMargin: 12
        anchors.right: chevron.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        AppText {
            objectName: "rowName"
            width: parent.width
            text: row.name
            textStyle: Theme.bodyLarge
            elide: Text.ElideMiddle
        }
        AppText {
            objectName: "rowDetails"
            width: parent.width
            visible: text !== ""
            text: row.details
            textStyle: Theme.bodySmall
            color: Theme.palette.inkMuted
            elide: Text.ElideRight
            // Said in the row's name, in words.
            Accessible.ignored: true
        }
    }
    MaterialIcon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: row.folder ? size : 0
        visible: row.folder
        codePoint: 0xF63B
        size: 20
        mirrored: true
        color: Theme.palette.inkMuted
    }
}
