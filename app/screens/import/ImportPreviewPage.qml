import QtQuick
import Larderly

// "Ready to add": the extracted recipe and "Add to Library".
ScreenScaffold {
    id: root

    property ImportFlow flow: null

    ImportPreviewViewModel {
        id: vm
        importer: Importer
        snackBars: SnackBars
        haptics: Haptics
        flow: root.flow
        onFinished: Navigator.popToFirst()
    }

    AppText {
        objectName: "previewTitle"
        // In the close button's row, above the page's column.
        x: 52
        anchors.verticalCenter: parent.top
        anchors.verticalCenterOffset: -22
        text: "Ready to add"
        textStyle: Theme.titleMedium
        weight: Font.DemiBold
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: cta.height
        contentHeight: column.height
        clip: true
        Column {
            id: column
            x: 20
            width: parent.width - 40
            topPadding: 20
            bottomPadding: 24
            RoundedImage {
                visible: vm.imagePath !== ""
                width: parent.width
                height: visible ? 200 : 0
                radius: 20
                fit: RoundedImage.Cover
                policy: ImageSources
                source: vm.imagePath
                Accessible.role: Accessible.Graphic
                Accessible.name: "Recipe photo"
            }
            Item { width: 1; height: vm.imagePath !== "" ? 20 : 0 }
            AppText {
                width: parent.width
                text: vm.name
                textStyle: Theme.headlineMedium
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            AppText {
                width: parent.width
                visible: vm.tagline !== ""
                topPadding: 6
                text: vm.tagline
                textStyle: Theme.bodyMedium
                color: Theme.palette.inkMuted
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: !visible
            }
            Item { width: 1; height: 24 }
            Row {
                width: parent.width
                Repeater {
                    model: vm.cells
                    delegate: Column {
                        required property figureCell modelData
                        width: column.width / Math.max(1, vm.cells.length)
                        spacing: 2
                        Accessible.role: Accessible.StaticText
                        Accessible.name: modelData.label + " " + modelData.value
                        AppText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: parent.modelData.value
                            textStyle: Theme.titleLarge
                            weight: Font.Bold
                        }
                        AppText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: parent.modelData.label
                            textStyle: Theme.labelSmall
                            letterSpacing: 0.5
                            color: Theme.palette.inkMuted
                        }
                    }
                }
            }
            Column {
                id: ingredientList
                // The quantities' column: as wide as the longest quantity
                // needs, within two fifths of the row, so the names stay in
                // line; a quantity longer than that wraps, never cut.
                readonly property real quantityWidth: {
                    let widest = 60
                    for (let i = 0; i < children.length; ++i)
                        if (children[i].quantityWidth !== undefined)
                            widest = Math.max(widest, children[i].quantityWidth)
                    return Math.min(Math.ceil(widest), Math.floor(width * 0.4))
                }
                visible: vm.ingredients.length > 0
                width: parent.width
                topPadding: 28
                spacing: 10
                AppText {
                    text: "INGREDIENTS"
                    textStyle: Theme.labelSmall
                    letterSpacing: 1.4
                    color: Theme.palette.inkMuted
                    bottomPadding: 2
                    Accessible.role: Accessible.StaticText
                    Accessible.name: "Ingredients"
                }
                Repeater {
                    model: vm.ingredients
                    delegate: Row {
                        required property importIngredientRow modelData
                        readonly property real quantityWidth: quantity.implicitWidth
                        width: column.width
                        spacing: 12
                        // Read as one line, as it is seen: "100 g Feta".
                        Accessible.role: Accessible.StaticText
                        Accessible.name: (modelData.quantity !== "" ? modelData.quantity + " " : "") + modelData.name
                        IngredientAvatar {
                            name: parent.modelData.name
                            size: 36
                        }
                        AppText {
                            id: quantity
                            objectName: "quantity"
                            width: ingredientList.quantityWidth
                            anchors.verticalCenter: parent.verticalCenter
                            text: parent.modelData.quantity
                            textStyle: Theme.bodyMedium
                            color: Theme.palette.inkMuted
                            wrapMode: Text.Wrap
                        }
                        AppText {
                            width: column.width - 36 - 12 - ingredientList.quantityWidth - 12
                            anchors.verticalCenter: parent.verticalCenter
                            text: parent.modelData.name
                            textStyle: Theme.bodyMedium
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
            Column {
                visible: vm.steps.length > 0
                width: parent.width
                topPadding: 28
                spacing: 10
                AppText {
                    text: "STEPS"
                    textStyle: Theme.labelSmall
                    letterSpacing: 1.4
                    color: Theme.palette.inkMuted
                    bottomPadding: 6
                    Accessible.role: Accessible.StaticText
                    Accessible.name: "Steps"
                }
                Repeater {
                    model: vm.steps
                    delegate: StepBubble {
                        required property recipeStepRow modelData
                        width: column.width
                        // 82 % of the screen less 40; the column is the screen less 40.
                        maxWidth: (column.width + 40) * 0.82 - 40
                        number: modelData.number
                        instruction: modelData.instruction
                        imageUrl: ""
                        fromLeft: modelData.fromLeft
                    }
                }
            }
            AppText {
                visible: vm.warnings !== ""
                width: parent.width
                topPadding: 24
                text: vm.warnings
                textStyle: Theme.bodySmall
                heightFactor: 1.4
                color: Theme.palette.inkMuted
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: !visible
            }
        }
    }

    ImportBottomCta {
        id: cta
        width: parent.width
        anchors.bottom: parent.bottom
        label: "Add to Library"
        loading: vm.saving
        onTapped: vm.addToLibrary()
    }
}
