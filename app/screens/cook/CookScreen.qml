import QtQuick
import Larderly

// The cook screen of a session: the recipes in cooking order and the strategy.
ScreenScaffold {
    id: root

    // The ids of the recipes, in cooking order.
    property var recipes: []
    property string strategy: "classic"

    title: "Cook"
}
