import QtQuick
import Larderly

// The Pantry tab.
ScreenScaffold {
    title: "Pantry"
}
