import QtQuick
import Larderly

// The Recipes tab.
ScreenScaffold {
    title: "Recipes"
}
