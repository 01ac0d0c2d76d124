import QtQuick
import Larderly

// An ingredient of the whole plan on the pantry check: where it stands (to
// buy, on the grocery list, at home), how much the plan needs, and which
// recipes use it when more than one does.
EntranceFade {
    id: root

    required property int index
    required property string key
    required property string name
    required property string qty
    required property bool inPantry
    required property bool inList
    required property string badge
    required property string usedBy

    readonly property color badgeColor: inPantry ? Theme.palette.success
                                      : inList ? Theme.palette.inkSoft : Theme.palette.warning

    objectName: "pantryRow_" + key
    delay: Math.max(0, index) * 30
    rise: 0
    height: box.height
    Accessible.role: Accessible.StaticText
    Accessible.name: Ui.sentences([(qty !== "" ? qty + " " : "") + name + ", " + badge.toLowerCase(), usedBy])

    Rectangle {
        id: box
        width: root.width
        height: Math.max(36, texts.height) + 20
        radius: 18
        color: Theme.palette.card

        Rectangle {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 8
            height: 8
            radius: 4
            color: root.badgeColor
        }
        IngredientAvatar {
            x: 12 + 8 + 10
            anchors.verticalCenter: parent.verticalCenter
            name: root.name
            size: 36
        }
        Column {
            id: texts
            x: 12 + 8 + 10 + 36 + 12
            anchors.verticalCenter: parent.verticalCenter
            width: badgeText.x - 6 - x
            spacing: 2
            Row {
                width: parent.width
                spacing: 6
                AppText {
                    id: qtyText
                    objectName: "qty"
                    visible: text !== ""
                    width: Math.min(implicitWidth, parent.width * 0.5)
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.qty
                    textStyle: Theme.titleSmall
                    color: Theme.palette.ink
                    elide: Text.ElideRight
                }
                AppText {
                    objectName: "name"
                    width: Math.min(implicitWidth, parent.width - (qtyText.visible ? qtyText.width + 6 : 0))
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.name
                    textStyle: Theme.bodyMedium
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
            AppText {
                objectName: "usedBy"
                visible: root.usedBy !== ""
                width: parent.width
                text: root.usedBy
                textStyle: Theme.labelSmall
                color: Theme.palette.inkMuted
                letterSpacing: 0.4
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        AppText {
            id: badgeText
            objectName: "badge"
            anchors.verticalCenter: parent.verticalCenter
            x: parent.width - 14 - width
            text: root.badge
            textStyle: Theme.labelSmall
            size: 10
            weight: 700
            letterSpacing: 0.8
            color: root.badgeColor
        }
    }
}
