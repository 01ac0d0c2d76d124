import QtQuick
import QtMultimedia
import Larderly

// The Scan tab: a full-screen camera in photo mode (shutter) or barcode mode
// (a live scanner), the strip of unfinished scans, the ready badge and the way
// to their review. Minimised or hidden, it lets go of the camera; losing focus
// keeps it.
ScreenScaffold {
    id: root

    readonly property alias viewModel: vm

    navigation: ScreenScaffold.None
    dark: true

    ScanScreenViewModel {
        id: vm
        cameras: Cameras
        queue: ScanQueue
        clock: AppClock
        haptics: Haptics
        snackBars: SnackBars
        tabs: Tabs
        announcer: Announcer
        previewSink: preview.videoSink
        paused: root.Window.visibility === Window.Minimized || root.Window.visibility === Window.Hidden
        onShowRemoveSheet: (jobId, resultName, sheetName) => Navigator.showScanRemoveSheet(jobId, resultName, vm,
                                                                                           sheetName)
        onOpenBatchReview: Navigator.openBatchReview()
    }

    Item {
        id: stage
        anchors.fill: parent
        clip: true

        // The top bar: back to Today, and the ready badge. Painted over the
        // camera and an error, and read (and Tabbed) before them.
        Item {
            z: 1
            x: 16
            y: 8
            width: parent.width - 32
            height: 44
            ScanRoundButton {
                objectName: "back"
                icon: 0xF572
                accessibleName: "Back to Today"
                onActivated: vm.back()
            }
            ScanReadyBadge {
                anchors.right: parent.right
                visible: vm.readyCount > 0
                count: vm.readyCount
            }
        }

        VideoOutput {
            id: preview
            objectName: "preview"
            anchors.fill: parent
            visible: vm.mode === ScanScreenViewModel.Photo && vm.cameraReady
            fillMode: VideoOutput.PreserveAspectCrop
        }

        Loader {
            objectName: "barcodeView"
            anchors.fill: parent
            active: vm.mode === ScanScreenViewModel.Barcode && !vm.initializing && vm.error === ""
            sourceComponent: BarcodeScannerView {
                onDetected: code => vm.barcodeDetected(code)
            }
        }

        ScanSpinner {
            anchors.centerIn: parent
            visible: vm.initializing && vm.mode === ScanScreenViewModel.Photo
            size: 28
            stroke: 2.4
        }

        Rectangle {
            objectName: "flash"
            anchors.fill: parent
            color: "white"
            opacity: vm.flash ? 0.85 : 0
            Behavior on opacity { NumberAnimation { duration: 180 } }
        }

        ScanBrackets {
            anchors.centerIn: parent
            visible: vm.showBrackets
        }

        // An error covers the preview: what went wrong, and the ways on. The
        // top bar, the strip, the review button and the capture row stay
        // above it and keep taking taps (without a camera, "Choose a photo"
        // still adds scans to review and to remove).
        Rectangle {
            objectName: "errorOverlay"
            anchors.top: parent.top
            anchors.bottom: panel.top
            width: parent.width
            visible: vm.error !== ""
            color: Qt.rgba(0, 0, 0, 0.7)
            TouchBlocker { anchors.fill: parent }
            Column {
                anchors.centerIn: parent
                width: parent.width - 64
                spacing: 16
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
                    textStyle: Theme.bodyMedium
                    heightFactor: 1.45
                    color: Theme.palette.background
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    // An error that comes up is told at once.
                    onTextChanged: Announcer.tell(text)
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8
                    ScanTextButton {
                        objectName: "tryAgain"
                        label: "Try again"
                        onActivated: vm.retry()
                    }
                    ScanTextButton {
                        objectName: "choosePhotoOverlay"
                        label: "Choose a photo"
                        onActivated: vm.choosePhoto()
                    }
                }
            }
        }

        Column {
            id: panel
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            width: parent.width
            spacing: 0

            ScanStrip {
                width: parent.width
                viewModel: vm
            }
            Item { width: 1; height: 12; visible: vm.readyCount > 0 }
            ScanReviewButton {
                objectName: "review"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: vm.readyCount > 0
                label: vm.reviewLabel
                onActivated: vm.openReview()
            }
            Item { width: 1; height: 16 }
            ScanCaptureRow {
                width: parent.width
                viewModel: vm
            }
        }
    }
}
