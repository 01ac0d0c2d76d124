import QtQuick
import Larderly

// "A few quick questions.": the review's questions, then "Build Recipe".
ScreenScaffold {
    id: root

    property ImportFlow flow: null
    // The entrance: 0 to 1 over 700 ms, started after the first frame.
    property real progress: 0

    ImportReviewViewModel {
        id: vm
        importer: Importer
        snackBars: SnackBars
        flow: root.flow
        onOpenPreview: flow => Navigator.openImportPreview(flow)
    }

    NumberAnimation on progress {
        id: entrance
        running: false
        from: 0
        to: 1
        duration: 700
    }
    Component.onCompleted: Qt.callLater(entrance.start)

    Flickable {
        id: list
        anchors.fill: parent
        anchors.bottomMargin: cta.height
        contentHeight: column.height
        clip: true
        Column {
            id: column
            x: 24
            width: parent.width - 48
            topPadding: 4
            bottomPadding: 16
            spacing: 28
            AppText {
                id: heading
                width: parent.width
                readonly property real shown: vm.reveal(0, 0.45, root.progress)
                opacity: shown
                transform: Translate { y: (1 - heading.shown) * 14 }
                text: "A few quick\nquestions."
                textStyle: Theme.displaySmall
                weight: Font.DemiBold
                heightFactor: 1.1
                bottomPadding: 8
                objectName: "reviewTitle"
                Accessible.role: Accessible.Heading
                Accessible.name: "A few quick questions."
            }
            Repeater {
                model: vm.questions
                delegate: Column {
                    id: block
                    required property importQuestionRow record
                    readonly property real shown: vm.reveal(record.revealBegin, record.revealEnd, root.progress)
                    width: column.width
                    spacing: 12
                    opacity: shown
                    transform: Translate { y: (1 - block.shown) * 14 }
                    // Said as asked, not in the capitals it is shown in; a
                    // typed answer's field says it as its name instead.
                    AppText {
                        width: parent.width
                        text: block.record.label
                        textStyle: Theme.labelSmall
                        letterSpacing: 1.2
                        color: Theme.palette.inkMuted
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: block.record.question
                        Accessible.ignored: block.record.options.length === 0
                    }
                    Flow {
                        visible: block.record.options.length > 0
                        width: parent.width
                        spacing: 8
                        Repeater {
                            model: block.record.options
                            delegate: Tappable {
                                id: pill
                                required property string modelData
                                readonly property bool selected: modelData === block.record.selected
                                width: pillText.implicitWidth + 32
                                height: pillText.implicitHeight + 20
                                focusRadius: height / 2
                                checkable: true
                                accessibleRole: Accessible.RadioButton
                                checked: selected
                                accessibleName: modelData
                                onActivated: {
                                    Haptics.selectionClick()
                                    vm.select(block.record.id, modelData)
                                }
                                Rectangle {
                                    anchors.fill: parent
                                    radius: height / 2
                                    color: pill.selected ? Theme.palette.ink : Theme.palette.card
                                    Behavior on color { ColorAnimation { duration: 160 } }
                                }
                                AppText {
                                    id: pillText
                                    anchors.centerIn: parent
                                    text: pill.modelData
                                    textStyle: Theme.bodyMedium
                                    weight: pill.selected ? Font.DemiBold : Font.Normal
                                    color: pill.selected ? Theme.palette.background : Theme.palette.ink
                                }
                            }
                        }
                    }
                    Rectangle {
                        visible: block.record.options.length === 0
                        width: parent.width
                        height: 48
                        radius: height / 2
                        color: Theme.palette.card
                        FocusOutline {
                            cornerRadius: parent.radius
                            shown: answer.activeFocus
                        }
                        TextInput {
                            id: answer
                            anchors.fill: parent
                            anchors.leftMargin: 18
                            anchors.rightMargin: 18
                            verticalAlignment: TextInput.AlignVCenter
                            font: Theme.bodyMedium.font
                            color: Theme.palette.ink
                            clip: true
                            text: block.record.initialText
                            activeFocusOnTab: parent.visible
                            Accessible.role: Accessible.EditableText
                            Accessible.name: block.record.question
                            // Hidden behind a choice's pills, it would say the question twice.
                            Accessible.ignored: block.record.options.length > 0
                            onTextEdited: vm.setTyped(block.record.id, text)
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: answer.text.length === 0
                                text: block.record.hint
                                textStyle: Theme.bodyMedium
                                color: Theme.palette.inkMuted
                            }
                        }
                    }
                }
            }
        }
    }

    ImportBottomCta {
        id: cta
        readonly property real shown: vm.reveal(vm.buttonRevealBegin, vm.buttonRevealEnd, root.progress)
        width: parent.width
        anchors.bottom: parent.bottom
        opacity: shown
        transform: Translate { y: (1 - cta.shown) * 14 }
        label: "Build Recipe"
        loading: vm.loading
        onTapped: vm.extract()
    }
}
