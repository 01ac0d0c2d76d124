pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// The cook in progress: "COOKING NOW" with the elapsed time (each digit in a
// box of one width, so the figures do not shift while they count), the title,
// the whole minutes and at most one timer pill. A tap resumes the cook.
Tappable {
    id: root

    required property TodayViewModel viewModel

    implicitHeight: content.height + 36
    accessibleName: "Cooking now, " + viewModel.cookTitle + ", " + viewModel.elapsedMinutesText
                    + (viewModel.pillText ? ", " + viewModel.pillText : "")
    focusRadius: 24
    onActivated: viewModel.openCook()

    Rectangle {
        anchors.fill: parent
        radius: 24
        color: Theme.palette.ink
    }

    TextMetrics {
        id: digit
        font: Theme.labelSmall.fontFor(Theme.labelSmall.pixelSize, 700, 0)
        text: "0"
    }

    Column {
        id: content
        x: 20
        y: 18
        width: parent.width - 40
        spacing: 0

        Item {
            width: parent.width
            height: heading.height
            AppText {
                id: heading
                text: "COOKING NOW"
                textStyle: Theme.labelSmall
                letterSpacing: 1.6
                color: Ui.withAlpha(Theme.palette.background, 0.6)
            }
            Row {
                objectName: "elapsed"
                anchors.right: parent.right
                Accessible.role: Accessible.StaticText
                Accessible.name: root.viewModel.elapsedText
                Repeater {
                    model: root.viewModel.elapsedText.length
                    Item {
                        id: box
                        required property int index
                        readonly property string character: root.viewModel.elapsedText.charAt(index)
                        width: (character >= "0" && character <= "9" ? digit.advanceWidth : 4) + 0.6
                        height: heading.height
                        AppText {
                            anchors.centerIn: parent
                            text: box.character
                            textStyle: Theme.labelSmall
                            weight: 700
                            color: Theme.palette.background
                        }
                    }
                }
            }
        }
        Item { width: 1; height: 10 }
        AppText {
            objectName: "cookTitle"
            width: parent.width
            text: root.viewModel.cookTitle
            textStyle: Theme.headlineMedium
            color: Theme.palette.background
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Item { width: 1; height: 14 }
        Item {
            width: parent.width
            height: Math.max(minutes.height, pill.height)
            AppText {
                id: minutes
                objectName: "elapsedMinutes"
                anchors.verticalCenter: parent.verticalCenter
                text: root.viewModel.elapsedMinutesText
                textStyle: Theme.bodySmall
                color: Ui.withAlpha(Theme.palette.background, 0.7)
            }
            Rectangle {
                id: pill
                objectName: "timerPill"
                visible: root.viewModel.pill !== TodayViewModel.None
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: pillText.width + 20
                height: pillText.height + 8
                radius: height / 2
                color: root.viewModel.pill === TodayViewModel.Ready ? Theme.palette.background
                                                                    : Ui.withAlpha(Theme.palette.background, 0.16)
                AppText {
                    id: pillText
                    anchors.centerIn: parent
                    text: root.viewModel.pillText
                    textStyle: Theme.labelSmall
                    size: 10
                    weight: 700
                    letterSpacing: 0.6
                    color: root.viewModel.pill === TodayViewModel.Ready ? Theme.palette.warning
                                                                        : Theme.palette.background
                }
            }
        }
    }
}
