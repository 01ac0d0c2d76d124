import QtQuick
import Larderly

// The Today tab.
ScreenScaffold {
    navigation: ScreenScaffold.None
    title: "Today"
}
