import QtQuick
import QtMultimedia
import Larderly

// "Take a photo": the camera's preview and a shutter; the photo taken opens the
// image page in this page's place. Without a camera (or when it fails) the page
// says why and offers the photo library.
ScreenScaffold {
    id: root

    dark: true

    ImportCaptureViewModel {
        id: vm
        cameras: Cameras
        importer: Importer
        snackBars: SnackBars
        previewSink: preview.videoSink
        onPhotoTaken: path => {
            root.goBack()
            Navigator.openImportPage(path)
        }
    }

    AppText {
        objectName: "captureTitle"
        // In the close button's row, as on the input pages.
        x: 52
        anchors.verticalCenter: parent.top
        anchors.verticalCenterOffset: -22
        text: "Take a photo"
        textStyle: Theme.titleMedium
        weight: Font.DemiBold
        color: "white"
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Item {
        anchors.fill: parent

        VideoOutput {
            id: preview
            objectName: "preview"
            anchors.fill: parent
            visible: vm.cameraReady
            fillMode: VideoOutput.PreserveAspectCrop
        }

        ScanSpinner {
            anchors.centerIn: parent
            visible: vm.initializing || vm.capturing
            size: 28
            stroke: 2.4
        }

        Tappable {
            objectName: "shutter"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 32
            width: 76
            height: 76
            visible: vm.cameraReady
            enabled: !vm.capturing
            accessibleName: "Take a photo"
            focusRadius: 38
            onActivated: vm.capture()
            Rectangle {
                anchors.fill: parent
                radius: 38
                color: "transparent"
                border.width: 4
                border.color: "white"
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 8
                    radius: width / 2
                    color: vm.capturing ? Qt.rgba(1, 1, 1, 0.5) : "white"
                }
            }
        }

        Column {
            objectName: "noCamera"
            anchors.centerIn: parent
            width: parent.width - 64
            spacing: 20
            visible: vm.error !== ""
            MaterialIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                codePoint: 0xF222
                size: 48
                color: Ui.withAlpha(Theme.palette.background, 0.7)
            }
            AppText {
                objectName: "errorText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: vm.error
                textStyle: Theme.bodyLarge
                heightFactor: 1.45
                color: Theme.palette.background
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                // An error that comes up is told at once.
                onTextChanged: Announcer.tell(text)
            }
            AppButton {
                objectName: "chooseFromLibrary"
                width: parent.width
                label: "Choose from library"
                leadingIcon: 0xF29D
                fillColor: Theme.palette.background
                contentColor: Theme.palette.ink
                onTapped: {
                    root.goBack()
                    Navigator.pickImportPhoto()
                }
            }
        }
    }
}
