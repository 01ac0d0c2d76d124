import QtQuick
import QtMultimedia
import Larderly

// A live barcode scanner filling its place: the camera of its own, its preview
// and the codes read from it (`detected(code)`). Each view is a new scanner;
// removing the view closes its camera.
Item {
    id: root

    signal detected(string code)

    VideoOutput {
        id: output
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
    }

    BarcodeScanner {
        id: scanner
        objectName: "barcodeScanner"
        cameras: Cameras
        videoSink: output.videoSink
        shown: root.visible
        onDetected: code => root.detected(code)
        Component.onCompleted: start()
    }
}
