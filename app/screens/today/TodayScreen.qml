import QtQuick
import Larderly

// The Today tab.
ScreenScaffold {
    title: "Today"
}
