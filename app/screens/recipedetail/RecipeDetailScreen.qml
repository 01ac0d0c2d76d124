pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// The detail page of one recipe, opened by id: picture, name and description,
// the macro board, ingredients and steps, a top bar (the frame's round back
// button, then step count, share and save on the right) and the floating
// action card. An id the catalog does not hold shows "Recipe unavailable" and
// the way back.
ScreenScaffold {
    id: root

    property string recipeId
    readonly property alias viewModel: vm
    // Safe-area inset at the top (none on the desktop).
    property real topInset: 0

    RecipeDetailViewModel {
        id: vm
        recipeId: root.recipeId
        recipes: Recipes
        cart: Cart
        saved: Saved
        pantry: Pantry
        analytics: Analytics
        haptics: Haptics
        theme: Theme
        onOpenPlanWizard: Navigator.openPlanWizard()
        onShowWhatsNext: Navigator.showWhatsNextSheet(vm)
        onOpenShareSheet: recipeId => Navigator.showShareSheet(recipeId)
        onCloseRequested: if (root.route) root.route.close(undefined)
    }

    navigation: ScreenScaffold.Back
    floatingNavigation: true

    AppText {
        objectName: "unavailable"
        visible: !vm.available
        anchors.centerIn: parent
        text: "Recipe unavailable"
        textStyle: Theme.headlineSmall
        color: Theme.palette.inkSoft
        Accessible.role: Accessible.Heading
        Accessible.name: text
        Accessible.ignored: !visible
    }

    // The top bar and the card float over the page, and come before it in
    // reading (and Tab) order: a screen reader meets the recipe's actions
    // before its long lists.
    Row {
        id: topBar
        objectName: "topBar"
        z: 1
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: root.topInset + 8
        spacing: 8
        visible: vm.available

        Rectangle {
            objectName: "stepCount"
            anchors.verticalCenter: parent.verticalCenter
            height: 28
            width: stepCountText.implicitWidth + 24
            radius: height / 2
            color: Theme.palette.card
            AppText {
                id: stepCountText
                anchors.centerIn: parent
                text: vm.stepCountText
                textStyle: Theme.labelSmall
                weight: 500
                color: Theme.palette.inkMuted
                letterSpacing: 1.4
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        RecipeIconCircle {
            objectName: "share"
            icon: 0xF826
            accessibleName: "Share"
            onActivated: vm.share()
        }
        RecipeIconCircle {
            objectName: "save"
            icon: vm.isSaved ? 0xF01D4 : 0xF01CF
            checkable: true
            checked: vm.isSaved
            accessibleName: "Save recipe"
            onActivated: vm.toggleSaved()
        }
    }

    EntranceFade {
        id: cardEntrance
        objectName: "actionCardEntrance"
        z: 1
        visible: vm.available
        x: 16
        width: parent.width - 32
        height: card.implicitHeight
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        delay: 420
        rise: 12
        RecipeActionCard {
            id: card
            objectName: "actionCard"
            width: parent.width
            height: implicitHeight
            model: vm
        }
    }

    // The steps fade out under the top bar and above the card (stepFade), so
    // the page shows its text in full only between these bands: the focus is
    // shown there, and a page key pages by what lies between them.
    Item {
        id: topBand
        width: parent.width
        height: vm.clearTop(root.topInset)
    }
    Item {
        id: bottomBand
        width: parent.width
        y: Math.min(vm.clearBottom(page.height), cardEntrance.y)
        height: parent.height - y
    }

    Flickable {
        id: page
        objectName: "page"
        anchors.fill: parent
        visible: vm.available
        Overlaid.top: topBand
        Overlaid.bottom: bottomBand
        contentWidth: width
        contentHeight: body.height
        boundsBehavior: Flickable.DragOverBounds
        onContentYChanged: vm.setScrollOffset(contentY)

        Column {
            id: body
            width: page.width

            EntranceFade {
                objectName: "hero"
                visible: vm.hero !== RecipeDetailViewModel.None
                width: body.width
                height: visible ? root.topInset + 380 : 0
                duration: 380
                rise: 12
                RecipeHero {
                    width: body.width
                    height: root.topInset + 380
                    topInset: root.topInset
                    imageUrl: vm.imageUrl
                    cutout: vm.hero === RecipeDetailViewModel.Cutout
                    fallbackLetter: vm.fallbackLetter
                }
            }

            Column {
                x: 28
                width: parent.width - 56
                topPadding: vm.hero === RecipeDetailViewModel.None ? root.topInset + 56 : 24
                spacing: 12

                EntranceFade {
                    width: parent.width
                    height: title.height
                    delay: 80
                    AppText {
                        id: title
                        objectName: "recipeName"
                        width: parent.width
                        text: vm.name
                        textStyle: Theme.displaySmall
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                }
                EntranceFade {
                    width: parent.width
                    height: description.height
                    delay: 140
                    rise: 0
                    AppText {
                        id: description
                        width: parent.width
                        text: vm.description
                        textStyle: Theme.bodyMedium
                        color: Theme.palette.inkSoft
                        heightFactor: 1.5
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        Accessible.ignored: text === ""
                    }
                }
            }

            EntranceFade {
                x: 20
                width: parent.width - 40
                height: macros.height + 32
                delay: 180
                rise: 6
                Column {
                    id: macros
                    y: 32
                    width: parent.width
                    spacing: 14
                    AppText {
                        text: "PER PORTION"
                        textStyle: Theme.labelSmall
                        weight: 500
                        color: Theme.palette.inkMuted
                        letterSpacing: 1.6
                        Accessible.role: Accessible.StaticText
                        Accessible.name: "Per portion"
                    }
                    Row {
                        width: parent.width
                        Repeater {
                            model: vm.macroCells
                            RecipeMetaCell {
                                required property var modelData
                                width: macros.width / 4
                                label: modelData.label
                                value: modelData.value
                                valueStyle: Theme.titleLarge
                            }
                        }
                    }
                }
            }

            EntranceFade {
                x: 20
                width: parent.width - 40
                height: ingredientsTitle.height + 36
                delay: 220
                rise: 6
                AppText {
                    id: ingredientsTitle
                    y: 36
                    text: "Ingredients"
                    textStyle: Theme.headlineSmall
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }

            Column {
                x: 20
                width: parent.width - 40
                topPadding: 14
                spacing: 14
                Repeater {
                    model: vm.ingredients
                    RecipeIngredientRow {
                        width: parent ? parent.width : 0
                    }
                }
            }

            EntranceFade {
                x: 20
                width: parent.width - 40
                height: stepsTitle.height + 36
                delay: 320
                rise: 6
                AppText {
                    id: stepsTitle
                    y: 36
                    text: "Instructions"
                    textStyle: Theme.headlineSmall
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }

            Column {
                x: 20
                width: parent.width - 40
                topPadding: 14
                bottomPadding: 240
                spacing: 18
                Repeater {
                    model: vm.steps
                    StepBubble {
                        id: step
                        width: parent ? parent.width : 0
                        // At most 82 % of the screen, less 40.
                        maxWidth: root.columnWidth * 0.82 - 40
                        // Fading out while it passes under the top bar or above the card.
                        fadeOut: {
                            if (height <= 0)
                                return 0
                            page.contentY // re-evaluate while scrolling
                            return vm.stepFade(step.mapToItem(page, 0, height / 2).y, root.topInset, page.height)
                        }
                    }
                }
            }
        }
    }
}
