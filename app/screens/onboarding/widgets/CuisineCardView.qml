import QtQuick
import Larderly

// One cuisine of the dish picker: a tilted card in the cuisine's colour with
// its emoji, label and picture. Taps follow the tilt.
Tappable {
    id: root

    property var card
    property bool selected: false
    property bool vegetarian: false
    readonly property real t: tween.t
    readonly property color cuisineColor: card.color

    accessibleName: card.label
    accessibleRole: Accessible.CheckBox
    checkable: true
    checked: selected
    focusRadius: 20
    rotation: card.tilt * 180 / Math.PI

    OnboardingSelectionTween {
        id: tween
        selected: root.selected
    }

    BoxShadow {
        anchors.fill: box
        anchors.margins: -margin
        offsetY: 4
        blurRadius: 12 + 4 * root.t
        radius: 20
        color: OnboardingLook.lerp(Qt.rgba(0, 0, 0, 0.07), Ui.withAlpha(root.cuisineColor, 0.18), root.t)
    }
    Rectangle {
        id: box
        anchors.fill: parent
        radius: 20
        color: OnboardingLook.overWhite(root.cuisineColor, 0.06 * root.t)
        border.width: 2.5
        border.color: OnboardingLook.lerp(Qt.rgba(0, 0, 0, 0), root.cuisineColor, root.t)
    }
    Column {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 10

        Rectangle {
            id: pill
            width: parent.width
            height: pillText.implicitHeight + 10
            radius: height / 2
            color: Ui.withAlpha(root.cuisineColor, 0.09 + 0.05 * root.t)
            AppText {
                id: pillText
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: root.card.emoji + "  " + root.card.label
                color: root.cuisineColor
                size: 12
                weight: 600
                heightFactor: 1.0
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 7
                elide: Text.ElideNone
            }
        }
        FoodImage {
            objectName: "cuisineImage"
            width: parent.width
            height: parent.height - pill.height - 10
            source: root.vegetarian && root.card.vegImageUrl !== "" ? root.card.vegImageUrl : root.card.imageUrl
            fallbackText: root.card.label.charAt(0)
            fit: RoundedImage.Contain
            radius: 12
        }
    }
}
