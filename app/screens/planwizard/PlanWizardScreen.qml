import QtQuick
import Larderly

// The plan wizard.
ScreenScaffold {
    title: "Plan"
}
