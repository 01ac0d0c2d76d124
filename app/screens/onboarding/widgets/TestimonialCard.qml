pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// A quote with who said it and five stars.
Rectangle {
    id: root

    property var testimonial

    radius: 18
    color: Theme.palette.card
    implicitHeight: column.implicitHeight + 40
    Accessible.role: Accessible.StaticText
    Accessible.name: testimonial.quote + " " + testimonial.name + ", " + testimonial.role

    Column {
        id: column
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 12

        AppText {
            width: parent.width
            text: root.testimonial.quote
            textStyle: Theme.bodyMedium
            italic: true
            heightFactor: 1.5
            wrapMode: Text.WordWrap
        }
        Item {
            width: parent.width
            height: who.implicitHeight
            AppText {
                id: who
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - stars.width - 8
                text: root.testimonial.name + " \u00B7 " + root.testimonial.role
                textStyle: Theme.labelSmall
                color: Theme.palette.inkMuted
                letterSpacing: 0.4
                elide: Text.ElideRight
            }
            Row {
                id: stars
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Repeater {
                    model: 5
                    MaterialIcon {
                        codePoint: 0xF01D4
                        size: 13
                        color: Theme.palette.primary
                    }
                }
            }
        }
    }
}
