import QtQuick
import Larderly

// The plan wizard's top bar: the way back (a downward chevron that closes the
// wizard on the first step, an arrow one step back on the others), the step
// bars, the mix-limit badge and the step counter.
Item {
    id: root

    required property PlanWizardViewModel model

    signal closeTapped()

    implicitHeight: 40 + 16

    Tappable {
        id: topIcon
        objectName: root.model.showsBack ? "wizardBack" : "wizardClose"
        x: 20
        y: 8
        width: 40
        height: 40
        focusRadius: 20
        accessibleName: root.model.showsBack ? "Back" : "Close"
        onActivated: {
            if (root.model.showsBack)
                root.model.back()
            else
                root.closeTapped()
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: topIcon.pressed ? Qt.darker(Theme.palette.card, 1.06) : Theme.palette.card
        }
        MaterialIcon {
            anchors.centerIn: parent
            codePoint: root.model.showsBack ? 0xF572 : 0xF720
            mirrored: root.model.showsBack
            size: 20
            color: Theme.palette.ink
        }
    }

    Row {
        id: bars
        objectName: "stepBars"
        x: topIcon.x + topIcon.width + 14
        anchors.verticalCenter: topIcon.verticalCenter
        width: badge.x - 14 - x
        spacing: 6
        Repeater {
            model: 3
            Rectangle {
                required property int index
                objectName: "stepBar" + index
                width: (bars.width - 12) / 3
                height: 3
                radius: 1.5
                color: index <= root.model.step ? Theme.palette.ink : Theme.palette.line
            }
        }
    }

    AppText {
        id: badge
        objectName: "mixBadge"
        anchors.verticalCenter: topIcon.verticalCenter
        x: counter.x - 10 - width
        visible: root.model.badgeShown
        text: root.model.badgeText
        textStyle: Theme.labelSmall
        size: 12
        weight: 600
        color: root.model.badgeWarning ? Theme.palette.warning : Theme.palette.inkMuted
        Accessible.role: Accessible.StaticText
        Accessible.name: root.model.badgeName
        Accessible.ignored: !visible
    }

    AppText {
        id: counter
        objectName: "stepCounter"
        anchors.verticalCenter: topIcon.verticalCenter
        x: root.width - 20 - width
        text: root.model.stepCounter
        textStyle: Theme.labelSmall
        color: Theme.palette.inkMuted
        letterSpacing: 0.6
        Accessible.role: Accessible.StaticText
        Accessible.name: root.model.stepCounterName
    }
}
