pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// Two testimonials; 1.2 s after the page is shown the store's review prompt is
// asked for. Leaving earlier asks for nothing (the wait ends with the page).
FocusScope {
    id: root

    ReviewRequestViewModel {
        objectName: "reviewRequest"
        storeReview: StoreReview
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.DragOverBounds

        Column {
            id: column
            x: 24
            y: 24
            width: parent.width - 48

            MaterialIcon {
                codePoint: 0xF738
                size: 44
                color: Theme.palette.danger
            }
            Item { width: 1; height: 18 }
            AppText {
                width: parent.width
                text: "We've built the best app\nfor meal prep."
                textStyle: Theme.headlineMedium
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.Heading
                Accessible.name: "We've built the best app for meal prep."
            }
            Item { width: 1; height: 8 }
            AppText {
                width: parent.width
                text: "We would love your support."
                textStyle: Theme.bodyLarge
                color: Theme.palette.inkSoft
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Item { width: 1; height: 32 }
            Column {
                width: parent.width
                spacing: 12
                Repeater {
                    model: OnboardingLook.reviewTestimonials()
                    TestimonialCard {
                        required property var modelData
                        width: parent.width
                        testimonial: modelData
                    }
                }
            }
        }
    }
}
