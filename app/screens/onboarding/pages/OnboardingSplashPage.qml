import QtQuick
import Larderly

// The welcome page: a deck of recipe cards dealing a new card every 2.9 s (the
// front card flies off to the right, the others move up, a new one rises from
// behind) above the headline, which fades and rises in shortly after.
FocusScope {
    id: root

    // Deals finished so far; the deck's images follow from it.
    property int dealt: 0
    property bool animating: false
    property real progress: 0
    readonly property var deck: OnboardingLook.deckAfter(dealt)
    readonly property real screenWidth: width

    Timer {
        objectName: "dealTimer"
        interval: 2900
        repeat: true
        running: true
        onTriggered: {
            if (root.animating)
                return
            root.animating = true
            deal.restart()
        }
    }
    NumberAnimation {
        id: deal
        target: root
        property: "progress"
        from: 0
        to: 1
        duration: 540
        onFinished: {
            root.dealt += 1
            root.animating = false
            root.progress = 0
        }
    }

    Item {
        id: deckArea
        width: parent.width
        height: parent.height * 57 / 100
        // The largest card of ratio 1.35 that fits, 36 px in from each side.
        readonly property real cardWidth: Math.min(width - 72, height * 1.35)
        readonly property real cardHeight: cardWidth / 1.35

        Repeater {
            // Back to front: the incoming card, the third, the second.
            model: [3, 2, 1]
            OnboardingMealCard {
                required property int modelData
                readonly property real slot: root.animating ? OnboardingLook.slotDuring(modelData, root.progress)
                                                            : modelData
                readonly property var look: OnboardingLook.propsAt(slot)
                visible: modelData < 3 || root.animating
                width: deckArea.cardWidth
                height: deckArea.cardHeight
                anchors.centerIn: parent
                anchors.verticalCenterOffset: look.shift
                scale: look.scale
                opacity: Math.max(0, Math.min(1, look.opacity))
                image: OnboardingLook.deckImage(modelData === 3 ? OnboardingLook.incomingImage(root.dealt)
                                                                : root.deck[modelData])
            }
        }
        OnboardingMealCard {
            objectName: "frontCard"
            width: deckArea.cardWidth
            height: deckArea.cardHeight
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: root.animating ? OnboardingLook.frontCardShift(root.progress, root.screenWidth) : 0
            opacity: root.animating ? OnboardingLook.frontCardOpacity(root.progress) : 1
            image: OnboardingLook.deckImage(root.deck[0])
        }
    }

    Item {
        id: textArea
        anchors.top: deckArea.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Column {
            id: headline
            objectName: "headline"
            x: 24
            width: parent.width - 48
            y: 20 + (textArea.height - 20 - height) / 2 + height * 0.08 * (1 - reveal.value)
            opacity: reveal.value
            spacing: 14

            AppText {
                width: parent.width
                text: "Meal prep\nwithout chaos."
                textStyle: Theme.displaySmall
                weight: 700
                heightFactor: 1.1
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.Heading
                Accessible.name: "Meal prep without chaos."
            }
            AppText {
                width: parent.width
                text: "Your weekly plan, shopping list, and prep steps."
                textStyle: Theme.bodyLarge
                color: Theme.palette.inkSoft
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    QtObject {
        id: reveal
        property real value: 0
    }
    SequentialAnimation {
        running: true
        PauseAnimation { duration: 420 }
        NumberAnimation { target: reveal; property: "value"; to: 1; duration: 620; easing: Curves.easeOut }
    }
}
