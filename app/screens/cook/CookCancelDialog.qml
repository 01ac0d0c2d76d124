import QtQuick
import Larderly

// "Cancel cooking session?" over the cook screen. "Keep cooking", a tap
// outside and Escape leave everything as it was; "Cancel session" answers true.
ModalDialog {
    id: root

    signal answered(bool cancel)

    function answer(cancel: bool) {
        if (!shown)
            return
        close()
        answered(cancel)
    }

    title: "Cancel cooking session?"
    initialFocus: keepButton
    onDismissed: answer(false)

    AppText {
        width: parent.width
        text: "All step progress and running timers will be discarded."
        textStyle: Theme.bodyMedium
        color: Theme.palette.inkSoft
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Row {
        anchors.right: parent.right
        spacing: 8
        DialogButton {
            id: keepButton
            objectName: "dialogKeep"
            label: "Keep cooking"
            onActivated: root.answer(false)
        }
        DialogButton {
            objectName: "dialogCancel"
            label: "Cancel session"
            color: Theme.palette.warning
            onActivated: root.answer(true)
        }
    }
}
