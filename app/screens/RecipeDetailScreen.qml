import QtQuick
import Larderly

// The detail page of one recipe.
ScreenScaffold {
    property var recipe: null

    title: "Recipe"
}
