pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// Another ingredient for a review card, searched in the catalog; closing with
// an entry hands it back, dragging the sheet away changes nothing.
Item {
    id: root

    property var route: null
    property string initialQuery
    property BatchReviewViewModel opener: null
    property var results: opener ? opener.search(initialQuery, 30) : []

    Column {
        id: head
        width: parent.width
        // The search field is the sheet's top: the header is the handle.
        SheetHeader {
            width: parent.width
            topPadding: 8
            handleColor: Ui.withAlpha(Theme.palette.inkMuted, 0.3)
            sheetName: "Choose another ingredient"
        }
        Item { width: 1; height: 16 }
        Rectangle {
            x: 20
            width: parent.width - 40
            height: 48
            radius: 14
            color: Theme.palette.card
            FocusOutline {
                cornerRadius: 14
                shown: query.activeFocus
            }
            MaterialIcon {
                id: icon
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                codePoint: 0xF013D
                size: 20
                color: Theme.palette.inkMuted
            }
            TextInput {
                id: query
                objectName: "replaceQuery"
                anchors.left: icon.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                font: Theme.bodyLarge.font
                color: Theme.palette.ink
                clip: true
                text: root.initialQuery
                Accessible.role: Accessible.EditableText
                Accessible.name: "Search ingredients…"
                Component.onCompleted: Qt.callLater(() => query.forceActiveFocus())
                onTextEdited: root.results = root.opener.search(text, 30)
                AppText {
                    visible: query.text.length === 0
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Search ingredients…"
                    textStyle: Theme.bodyLarge
                    color: Theme.palette.inkMuted
                }
            }
        }
        Item { width: 1; height: 8 }
    }
    AppText {
        objectName: "replaceEmpty"
        visible: root.results.length === 0
        anchors.top: head.bottom
        anchors.topMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        text: query.text.trim() === "" ? "Type to search ingredients" : "No results for \"" + query.text + "\""
        textStyle: Theme.bodyMedium
        color: Theme.palette.inkMuted
    }
    ListView {
        objectName: "replaceResults"
        anchors.top: head.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: root.results
        delegate: Tappable {
            id: row
            required property var modelData
            width: ListView.view.width
            height: 56
            accessibleName: modelData.name
            onActivated: if (root.route) root.route.close(modelData)
            IngredientAvatar { x: 20; anchors.verticalCenter: parent.verticalCenter; size: 40; name: row.modelData.name }
            AppText {
                x: 76
                width: parent.width - x - 20
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.name
                textStyle: Theme.bodyLarge
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }
}
