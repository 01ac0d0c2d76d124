import QtQuick
import Larderly

// The plan preview: a short loading view echoing some answers, then check lines
// ticking in, the picked recipes and three summary cards on the view model's
// timetable, and at last "See my plan →", which completes the onboarding. No
// way back. The timetable ends with the page.
QuestionPage {
    id: root

    required property OnboardingFlowViewModel flow

    scrolls: false
    buttonLabel: "See my plan \u2192"
    buttonShown: vm.buttonShown
    onButtonTapped: root.flow.complete()

    Component.onCompleted: root.flow.previewShown()

    OnboardingGeneratingViewModel {
        id: vm
    }

    FadeSwitcher {
        anchors.fill: parent
        index: vm.contentShown ? 1 : 0
        duration: 400
        fadeInEasing: Curves.linear
        fadeOutEasing: Curves.linear
        components: [loading, content]
    }

    Component {
        id: loading
        Item {
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                AppText {
                    width: parent.width
                    text: "Building your plan..."
                    textStyle: Theme.headlineMedium
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Item { width: 1; height: 32 }
                Flow {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: root.flow.echoChips
                        Rectangle {
                            id: chip
                            required property string modelData
                            width: chipText.implicitWidth + 28
                            height: chipText.implicitHeight + 14
                            radius: height / 2
                            color: Theme.palette.card
                            AppText {
                                id: chipText
                                anchors.centerIn: parent
                                text: chip.modelData
                                textStyle: Theme.labelMedium
                                color: Theme.palette.inkSoft
                            }
                        }
                    }
                }
                Item { width: 1; height: 40 }
                // An indeterminate bar: a segment sweeping across the track.
                Rectangle {
                    width: parent.width
                    height: 3
                    color: Theme.palette.line
                    clip: true
                    Accessible.role: Accessible.ProgressBar
                    Accessible.name: "Building your plan"
                    Rectangle {
                        id: sweep
                        width: parent.width * 0.4
                        height: parent.height
                        color: Theme.palette.primaryDeep
                        NumberAnimation on x {
                            from: -sweep.width
                            to: sweep.parent.width
                            duration: 600
                            loops: Animation.Infinite
                        }
                    }
                }
            }
        }
    }

    Component {
        id: content
        Flickable {
            id: contentView
            readonly property var cards: root.flow.previewCards()
            contentHeight: column.implicitHeight + 80
            boundsBehavior: Flickable.DragOverBounds

            Column {
                id: column
                width: contentView.width

                Item { width: 1; height: 56 }
                AppText {
                    width: parent.width
                    text: "Your plan is ready."
                    textStyle: Theme.headlineMedium
                    size: 27.5
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Item { width: 1; height: 32 }
                Repeater {
                    model: root.flow.checkItems
                    Column {
                        id: checkLine
                        required property string modelData
                        required property int index
                        width: column.width
                        OnboardingCheckLine {
                            objectName: "check" + checkLine.index
                            width: parent.width
                            text: checkLine.modelData
                            shown: checkLine.index < vm.checkedCount
                        }
                        Item { width: 1; height: 18 }
                    }
                }
                Item { width: 1; height: 8 }
                MiniCardRow {
                    objectName: "firstRecipes"
                    width: parent.width
                    shown: vm.stage >= 1
                    cards: contentView.cards.slice(0, 2)
                    tilts: [0.025, -0.02]
                }
                OnboardingFadeSlide {
                    width: parent.width
                    shown: vm.stage >= 2
                    Column {
                        width: parent.width
                        OnboardingPlanCard {
                            width: parent.width
                            rotation: 0.03 * 180 / Math.PI
                            title: "Sunday prep"
                            codePoint: 0xF02AE
                            accent: Theme.palette.primary
                            pillOpacity: 0.12
                            text: root.flow.prepStyleText
                        }
                        Item { width: 1; height: 16 }
                    }
                }
                MiniCardRow {
                    objectName: "moreRecipes"
                    width: parent.width
                    shown: vm.stage >= 3
                    cards: contentView.cards.slice(2, 4)
                    tilts: [-0.022, 0.018]
                }
                OnboardingFadeSlide {
                    width: parent.width
                    shown: vm.stage >= 4
                    Column {
                        width: parent.width
                        OnboardingPlanCard {
                            width: parent.width
                            rotation: -0.025 * 180 / Math.PI
                            title: "Your fridge"
                            codePoint: 0xF822
                            accent: "#2E7D8C"
                            text: root.flow.fridgeText
                        }
                        Item { width: 1; height: 16 }
                        OnboardingPlanCard {
                            width: parent.width
                            rotation: 0.02 * 180 / Math.PI
                            title: "Your recipes"
                            codePoint: 0xF0108
                            accent: "#B05C1A"
                            text: root.flow.recipesText
                        }
                    }
                }
            }
        }
    }
}
