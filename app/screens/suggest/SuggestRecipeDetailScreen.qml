pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// A suggested recipe on a dark page of its own: picture, name, key figures,
// the ingredients the pantry holds and those still to buy, the steps as
// alternating bubbles, and two ways into the plan.
ScreenScaffold {
    id: root

    property string recipeId
    readonly property alias viewModel: vm

    SuggestRecipeDetailViewModel {
        id: vm
        pantry: Pantry
        recipes: Recipes
        cart: Cart
        tabs: Tabs
        haptics: Haptics
        recipeId: root.recipeId
        onReturnToShell: Navigator.popToFirst()
        onOpenPlanWizard: Navigator.openPlanWizard()
    }

    dark: true
    navigation: ScreenScaffold.Back
    floatingNavigation: true

    component SectionLabel: Row {
        id: section
        property string label
        property color tint
        property int count
        spacing: 0
        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 8; height: 8; radius: 4; color: section.tint }
        Item { width: 8; height: 1 }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: section.label
            size: 11
            weight: 700
            letterSpacing: 0.8
            heightFactor: 0
            color: section.tint
            Accessible.role: Accessible.Heading
            Accessible.name: section.label + ", " + section.count
        }
        Item { width: 6; height: 1 }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: String(section.count)
            size: 11
            weight: 600
            heightFactor: 0
            color: Qt.rgba(section.tint.r, section.tint.g, section.tint.b, 0.6)
        }
    }

    component IngredientTile: Rectangle {
        id: tile
        required property int index
        required property string name
        required property string detail
        required property string imageUrl
        required property string fallbackLetter
        property color dot
        property int baseDelay
        width: parent ? parent.width : 0
        height: Math.max(44, texts.implicitHeight) + 20
        radius: 14
        color: "#1C1C1E"
        Accessible.role: Accessible.StaticText
        Accessible.name: detail === "" ? name : name + ", " + detail
        opacity: 0
        SequentialAnimation on opacity {
            PauseAnimation { duration: tile.baseDelay + 40 * tile.index }
            NumberAnimation { from: 0; to: 1; duration: 280 }
        }

        // Rounded by the picture itself: a clipping rectangle clips square.
        Rectangle {
            id: avatar
            objectName: "avatar"
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            radius: 10
            color: "white"
            FoodImage {
                anchors.fill: parent
                source: tile.imageUrl
                fallbackText: tile.fallbackLetter
                radius: 10
                fit: RoundedImage.Contain
                imageHeight: 44
            }
        }
        Column {
            id: texts
            anchors.left: avatar.right
            anchors.leftMargin: 14
            anchors.right: dotMark.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            AppText {
                width: parent.width
                text: tile.name
                size: 14
                weight: 600
                heightFactor: 0
                color: "white"
                wrapMode: Text.Wrap
            }
            AppText {
                width: parent.width
                visible: tile.detail !== ""
                text: tile.detail
                size: 12
                heightFactor: 0
                color: Qt.rgba(1, 1, 1, 0.4)
                wrapMode: Text.Wrap
            }
        }
        Rectangle {
            id: dotMark
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 8
            height: 8
            radius: 4
            color: tile.dot
        }
    }

    Flickable {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        contentHeight: page.implicitHeight
        boundsBehavior: Flickable.DragAndOvershootBounds
        Overlaid.bottom: bottomBar

        Column {
            id: page
            width: scroller.width

            Item { width: 1; height: 30 }
            Rectangle {
                objectName: "hero"
                visible: vm.image !== ""
                width: parent.width
                height: visible ? 280 : 0
                color: "#1A1A1A"
                RoundedImage {
                    anchors.fill: parent
                    source: vm.image
                    fit: RoundedImage.Contain
                    visible: ready
                }
            }
            Column {
                x: 24
                width: parent.width - 48
                topPadding: 28
                EntranceFade {
                    width: parent.width
                    height: nameText.implicitHeight
                    duration: 350
                    rise: nameText.implicitHeight * 0.08
                    AppText {
                        id: nameText
                        objectName: "name"
                        width: parent.width
                        text: vm.available ? vm.name : "Recipe unavailable"
                        size: 30
                        weight: 800
                        letterSpacing: -0.6
                        heightFactor: 1.1
                        color: "white"
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                }
                Item { width: 1; height: 6 }
                EntranceFade {
                    width: parent.width
                    height: taglineText.implicitHeight
                    delay: 60
                    rise: 0
                    AppText {
                        id: taglineText
                        width: parent.width
                        text: vm.tagline
                        size: 14
                        heightFactor: 1.4
                        color: Qt.rgba(1, 1, 1, 0.45)
                        wrapMode: Text.Wrap
                    }
                }
            }

            // Key figures.
            Item {
                visible: vm.available
                width: parent.width
                height: visible ? figures.height + 24 : 0
                EntranceFade {
                    x: 24
                    y: 24
                    width: parent.width - 48
                    height: figures.height
                    delay: 100
                    rise: 0
                    Rectangle {
                        id: figures
                        objectName: "figures"
                        width: parent.width
                        height: 16 + 36 + 16
                        radius: 18
                        color: "#1C1C1E"
                        Row {
                            id: cells
                            anchors.centerIn: parent
                            readonly property int n: vm.metaCells.length
                            // Equal space around the cells, a divider between neighbours.
                            readonly property real gap: (figures.width - 40 - cellWidth * n - (n - 1)) / (2 * n)
                            readonly property real cellWidth: 64
                            Repeater {
                                model: vm.metaCells
                                Row {
                                    id: cell
                                    required property var modelData
                                    required property int index
                                    Rectangle {
                                        objectName: "divider"
                                        visible: cell.index > 0
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 1
                                        height: 28
                                        color: Qt.rgba(1, 1, 1, 0.08)
                                    }
                                    Column {
                                        width: cells.cellWidth + 2 * cells.gap
                                        Accessible.role: Accessible.StaticText
                                        Accessible.name: cell.modelData.label + " " + cell.modelData.value
                                        AppText {
                                            anchors.horizontalCenter: parent.horizontalCenter
                                            text: cell.modelData.label
                                            size: 9
                                            weight: 600
                                            letterSpacing: 0.8
                                            heightFactor: 0
                                            color: Qt.rgba(1, 1, 1, 0.35)
                                        }
                                        Item { width: 1; height: 4 }
                                        AppText {
                                            anchors.horizontalCenter: parent.horizontalCenter
                                            text: cell.modelData.value
                                            size: 15
                                            weight: 700
                                            heightFactor: 0
                                            color: "white"
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            EntranceFade {
                visible: vm.available
                x: 24
                width: parent.width - 48
                height: visible ? 32 + ingredientsTitle.implicitHeight + 14 : 0
                delay: 140
                rise: 0
                AppText {
                    id: ingredientsTitle
                    y: 32
                    text: "Ingredients"
                    size: 20
                    weight: 700
                    letterSpacing: -0.3
                    heightFactor: 0
                    color: Qt.rgba(1, 1, 1, 0.9)
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }

            Column {
                objectName: "heldSection"
                visible: vm.held.count > 0
                x: 24
                width: parent.width - 48
                spacing: 10
                SectionLabel { label: "IN YOUR PANTRY"; tint: "#30D158"; count: vm.held.count }
                Repeater {
                    model: vm.held
                    IngredientTile { dot: "#30D158"; baseDelay: 160 }
                }
            }

            Column {
                objectName: "toBuySection"
                visible: vm.toBuy.count > 0
                x: 24
                width: parent.width - 48
                topPadding: 20
                spacing: 10
                SectionLabel { label: "NEED TO BUY"; tint: "#FF9F0A"; count: vm.toBuy.count }
                Repeater {
                    model: vm.toBuy
                    IngredientTile { dot: "#FF9F0A"; baseDelay: 200 }
                }
            }

            EntranceFade {
                visible: vm.available
                x: 24
                width: parent.width - 48
                height: visible ? 36 + stepsTitle.implicitHeight + 14 : 0
                delay: 220
                rise: 0
                AppText {
                    id: stepsTitle
                    y: 36
                    text: "Steps"
                    size: 20
                    weight: 700
                    letterSpacing: -0.3
                    heightFactor: 0
                    color: Qt.rgba(1, 1, 1, 0.9)
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }

            Column {
                x: 24
                width: parent.width - 48
                spacing: 14
                Repeater {
                    model: vm.steps
                    StepBubble {
                        required property int index
                        width: parent ? parent.width : 0
                        maxWidth: root.columnWidth * 0.82 - 48
                        look: StepBubble.Dark
                        entranceDelay: 240 + 50 * index
                    }
                }
            }
            Item { width: 1; height: 140 }
        }
    }

    // The two ways into the plan.
    Rectangle {
        id: bottomBar
        objectName: "bottomBar"
        visible: vm.available
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        anchors.bottomMargin: 16
        height: 52 + 16
        radius: 24
        color: "#1C1C1E"

        Row {
            anchors.fill: parent
            anchors.margins: 8
            spacing: 8
            Tappable {
                objectName: "addToPlan"
                width: (parent.width - 8) / 2
                height: 52
                accessibleName: "Add to plan"
                focusRadius: 18
                onActivated: vm.addToPlan()
                Rectangle { anchors.fill: parent; radius: 18; color: Qt.rgba(1, 1, 1, 0.08) }
                AppText {
                    anchors.centerIn: parent
                    text: "Add to plan"
                    size: 15
                    weight: 600
                    heightFactor: 0
                    color: Qt.rgba(1, 1, 1, 0.9)
                }
            }
            Tappable {
                objectName: "startCooking"
                width: (parent.width - 8) / 2
                height: 52
                accessibleName: "Start cooking"
                focusRadius: 18
                onActivated: vm.startCooking()
                Rectangle { anchors.fill: parent; radius: 18; color: "white" }
                AppText {
                    anchors.centerIn: parent
                    text: "Start cooking"
                    size: 15
                    weight: 700
                    heightFactor: 0
                    color: "black"
                }
            }
        }
    }
}
