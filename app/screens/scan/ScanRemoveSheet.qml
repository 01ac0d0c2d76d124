import QtQuick
import Larderly

// "Remove from queue" for one scan of the strip.
Item {
    id: root

    property var route: null
    property string jobId
    property string resultName
    // What a screen reader calls the sheet: also there for a scan without a result.
    property string sheetName: resultName
    property ScanScreenViewModel opener: null

    implicitHeight: column.height + 16

    Column {
        id: column
        width: parent.width
        SheetHeader {
            x: 24
            width: parent.width - 48
            topPadding: 8
            handleColor: Ui.withAlpha(Theme.palette.inkMuted, 0.3)
            handleSpacing: 16
            // A scan still being read, or failed, has no name to show.
            title: root.resultName
            sheetName: root.sheetName
        }
        Item { width: 1; height: 8 }
        Tappable {
            objectName: "removeFromQueue"
            width: parent.width
            height: 56
            accessibleName: "Remove from queue"
            onActivated: {
                if (root.route)
                    root.route.close(undefined)
                if (root.opener)
                    root.opener.removeJob(root.jobId)
            }
            MaterialIcon {
                x: 24
                anchors.verticalCenter: parent.verticalCenter
                codePoint: 0xF696
                color: Theme.palette.warning
            }
            AppText {
                x: 72
                anchors.verticalCenter: parent.verticalCenter
                text: "Remove from queue"
                textStyle: Theme.bodyLarge
                weight: 500
                color: Theme.palette.warning
            }
        }
        Item { width: 1; height: 8 }
    }
}
