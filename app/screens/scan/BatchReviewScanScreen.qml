import QtQuick
import Larderly

// The review of the scans that are ready.
ScreenScaffold {
    title: "Review scans"
}
