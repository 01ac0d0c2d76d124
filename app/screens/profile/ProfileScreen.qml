import QtQuick
import Larderly

// The Profile tab.
ScreenScaffold {
    title: "Profile"
}
