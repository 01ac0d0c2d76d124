import QtQuick
import Larderly

// The Profile tab.
ScreenScaffold {
    navigation: ScreenScaffold.None
    title: "Profile"
}
