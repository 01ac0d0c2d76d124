import QtQuick
import Larderly

// A titled group of the profile: the caption, then a white card stacking its
// rows (each row draws the divider under itself unless it is the group's
// last). The whole group fades in after `delay`.
EntranceFade {
    id: root

    property string caption
    default property alias rows: stack.data

    duration: 300
    rise: 0
    implicitHeight: column.height

    Column {
        id: column
        x: 20
        width: root.width - 40

        AppText {
            objectName: "caption"
            leftPadding: 4
            bottomPadding: 10
            text: root.caption
            textStyle: Theme.labelSmall
            size: 11
            weight: 600
            letterSpacing: 1.6
            color: Theme.palette.inkMuted
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Rectangle {
            width: parent.width
            height: stack.height
            radius: 20
            color: Theme.palette.card

            Column {
                id: stack
                width: parent.width
            }
        }
    }
}
