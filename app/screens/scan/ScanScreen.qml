import QtQuick
import Larderly

// The Scan tab.
ScreenScaffold {
    navigation: ScreenScaffold.None
    title: "Scan"
}
