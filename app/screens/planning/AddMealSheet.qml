pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// "Add to Lunch": the preps with free portions, a row each; a pick plans the
// prep's recipe on the day and slot and closes the sheet. Without any, "Nothing
// cooked yet". The list takes at most 52 % of the window's height and scrolls.
Item {
    id: root

    property string day
    property int slot
    property var route: null
    readonly property alias viewModel: vm

    implicitHeight: column.height

    AddMealViewModel {
        id: vm
        day: root.day
        slot: root.slot
        planning: Planning
        preps: Preps
        recipes: Recipes
        haptics: Haptics
        onCloseRequested: if (root.route) root.route.close(undefined)
    }

    Column {
        id: column
        width: parent.width

        SheetHeader {
            x: 20
            width: parent.width - 40
            title: vm.title
            titleStyle: Theme.headlineSmall
            titleAlignment: Text.AlignHCenter
        }
        Item { width: 1; height: 16 }

        Column {
            objectName: "emptyState"
            visible: vm.empty
            width: parent.width
            bottomPadding: 32
            spacing: 6
            MaterialIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                codePoint: 0xF822
                size: 36
                color: Theme.palette.inkMuted
            }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Nothing cooked yet"
                textStyle: Theme.titleSmall
                color: Theme.palette.inkSoft
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 40
                horizontalAlignment: Text.AlignHCenter
                text: "Cook a batch first, then plan it here."
                textStyle: Theme.bodySmall
                color: Theme.palette.inkMuted
                wrapMode: Text.WordWrap
            }
        }

        ListView {
            id: list
            objectName: "candidates"
            visible: !vm.empty
            x: 20
            width: parent.width - 40
            height: visible ? Math.min(contentHeight, 0.52 * (root.Window.height > 0 ? root.Window.height : 844)) : 0
            spacing: 10
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: vm.candidates
            // Its first rows are made now, not with the first frame, so that
            // the sheet opens with the focus on the first of them.
            Component.onCompleted: forceLayout()
            delegate: Tappable {
                id: row
                required property string recipeId
                required property string name
                required property string meta
                required property string imageUrl
                required property string fallbackLetter
                required property string freeLine
                width: list.width
                height: 56 + 24
                focusRadius: 20
                accessibleName: "Add " + name + ", " + freeLine
                onActivated: vm.pick(recipeId)

                Rectangle {
                    anchors.fill: parent
                    radius: 20
                    color: Theme.palette.card
                }
                FoodImage {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 56
                    height: 56
                    radius: 12
                    source: row.imageUrl
                    fallbackText: row.fallbackLetter
                    fit: RoundedImage.Contain
                }
                Column {
                    x: 12 + 56 + 12
                    width: parent.width - x - 22 - 24
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    AppText {
                        width: parent.width
                        text: row.name
                        textStyle: Theme.titleSmall
                        weight: 600
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    AppText {
                        width: parent.width
                        text: row.meta
                        textStyle: Theme.bodySmall
                        color: Theme.palette.inkMuted
                        elide: Text.ElideRight
                    }
                    Row {
                        spacing: 6
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 6
                            height: 6
                            radius: 3
                            color: Theme.palette.success
                        }
                        AppText {
                            objectName: "freeLine"
                            text: row.freeLine
                            textStyle: Theme.bodySmall
                            weight: 500
                            color: Theme.palette.success
                        }
                    }
                }
                MaterialIcon {
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    codePoint: 0xF537
                    size: 22
                    color: Theme.palette.primary
                }
            }
        }
        Item { width: 1; height: vm.empty ? 0 : 20 }
    }
}
