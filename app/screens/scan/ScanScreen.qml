import QtQuick
import Larderly

// The Scan tab.
ScreenScaffold {
    title: "Scan"
}
