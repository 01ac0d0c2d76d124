import QtQuick
import Larderly

// "Add by text" (no `imagePath`) or "Add by image" (the picked photo and a note).
ScreenScaffold {
    id: root

    property string imagePath

    ImportViewModel {
        id: vm
        objectName: "importModel"
        importer: Importer
        profile: Profile
        backend: Backend
        snackBars: SnackBars
        imagePath: root.imagePath
        // An answer that arrives while the page is on its way out opens nothing.
        onOpenReview: flow => {
            if (!root.route || !root.route.leaving)
                Navigator.openImportReview(flow)
        }
        onOpenPreview: flow => {
            if (!root.route || !root.route.leaving)
                Navigator.openImportPreview(flow)
        }
    }

    AppText {
        objectName: "importTitle"
        // In the close button's row, above the page's column.
        x: 52
        anchors.verticalCenter: parent.top
        anchors.verticalCenterOffset: -22
        text: vm.title
        textStyle: Theme.titleMedium
        weight: Font.DemiBold
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    AppText {
        objectName: "importBadge"
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.top
        anchors.verticalCenterOffset: -22
        visible: vm.badgeShown
        text: vm.badgeText
        textStyle: Theme.labelSmall
        size: 12
        weight: Font.DemiBold
        color: vm.badgeWarning ? Theme.palette.warning : Theme.palette.inkMuted
        Accessible.role: Accessible.StaticText
        Accessible.name: vm.badgeName
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.bottomMargin: cta.height

        // Text page: the recipe text filling the space, scrolling past it.
        ScrollingTextEdit {
            id: recipeText
            objectName: "recipeText"
            visible: root.imagePath === ""
            enabled: visible
            x: 20
            y: 16
            width: parent.width - 40
            height: parent.height - 16
            heightFactor: 1.6
            accessibleName: "Recipe text"
            placeholder: "Paste recipe name, ingredients, steps…\n\nExample:\nGreek Chicken Bowls\n1.5 lbs chicken breast\n1 cup rice\nFeta cheese, cucumber…"
        }

        // The text fills the page: its outline is the text's own area.
        FocusOutline {
            anchors.fill: recipeText
            cornerRadius: 4
            shown: recipeText.edit.activeFocus
        }

        // Image page: the photo and a one-line note.
        RoundedImage {
            objectName: "pickedPhoto"
            visible: root.imagePath !== ""
            x: 20
            y: 12
            width: parent.width - 40
            height: parent.height - 12 - 14 - note.height
            radius: 20
            fit: RoundedImage.Cover
            policy: ImageSources
            source: root.imagePath
            Accessible.role: Accessible.Graphic
            Accessible.name: "Picked photo"
        }
        Rectangle {
            id: note
            visible: root.imagePath !== ""
            x: 20
            anchors.bottom: parent.bottom
            width: parent.width - 40
            height: 48
            radius: height / 2
            color: Theme.palette.card
            FocusOutline {
                cornerRadius: note.radius
                shown: noteInput.activeFocus
            }
            TextInput {
                id: noteInput
                objectName: "noteInput"
                anchors.fill: parent
                anchors.leftMargin: 18
                anchors.rightMargin: 18
                verticalAlignment: TextInput.AlignVCenter
                font: Theme.bodyMedium.font
                color: Theme.palette.ink
                clip: true
                activeFocusOnTab: note.visible
                Accessible.role: Accessible.EditableText
                Accessible.name: "Add context (optional)"
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: noteInput.text.length === 0
                    text: "Add context (optional)…"
                    textStyle: Theme.bodyMedium
                    color: Theme.palette.inkMuted
                }
            }
        }
    }

    ImportBottomCta {
        id: cta
        width: parent.width
        anchors.bottom: parent.bottom
        label: "Build Recipe"
        loading: vm.loading
        onTapped: vm.build(root.imagePath === "" ? recipeText.text : noteInput.text)
    }
}
