import QtQuick
import Larderly

// The Pantry tab.
ScreenScaffold {
    navigation: ScreenScaffold.None
    title: "Pantry"
}
