pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// Meals the pantry can make: a search that flips through the recipes at a
// slowing pace, then every recipe with the share of it that the pantry covers,
// best first. Dark whatever the app's palette.
ScreenScaffold {
    id: root

    // The waits of the search; tests make them short.
    property alias tickDelays: vm.tickDelays
    readonly property alias viewModel: vm

    MealSuggestViewModel {
        id: vm
        pantry: Pantry
        recipes: Recipes
        haptics: Haptics
        onOpenRecipe: recipeId => Navigator.openSuggestedRecipe(recipeId)
    }

    // The view model starts the search once the page is built; closing the view ends it.
    Component.onDestruction: vm.stop()
    Connections {
        target: root.route
        function onLeavingChanged() {
            if (root.route.leaving)
                vm.stop()
        }
    }

    dark: true
    // The way back appears with the results.
    navigation: vm.finished ? ScreenScaffold.Close : ScreenScaffold.None
    floatingNavigation: true

    // --- the search ----------------------------------------------------------
    Item {
        id: searchView
        objectName: "searchView"
        anchors.fill: parent
        opacity: vm.finished ? 0 : 1
        visible: opacity > 0
        Behavior on opacity {
            NumberAnimation { duration: 500 }
        }

        property real pulse: 0
        SequentialAnimation on pulse {
            running: searchView.visible
            loops: Animation.Infinite
            NumberAnimation { from: 0; to: 1; duration: 1100 }
            NumberAnimation { from: 1; to: 0; duration: 1100 }
        }

        AppText {
            id: scanning
            objectName: "scanningText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 32
            text: "Scanning recipes…"
            size: 15
            weight: 500
            letterSpacing: 0.1
            color: "white"
            opacity: 0.45 + 0.55 * searchView.pulse
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Item {
            id: cardArea
            anchors.top: scanning.bottom
            anchors.topMargin: 28
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 28
            anchors.rightMargin: 28

            Rectangle {
                id: searchCard
                objectName: "searchCard"
                anchors.fill: parent
                radius: 28
                color: "#1A1A1A"
                clip: true
                Accessible.role: Accessible.StaticText
                Accessible.name: vm.cardName

                Rectangle {
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: cardText.top
                    color: cardPicture.ready ? "transparent" : "#252525"
                    RoundedImage {
                        id: cardPicture
                        anchors.fill: parent
                        source: vm.cardImage
                        fit: RoundedImage.Contain
                        visible: ready
                    }
                }
                Column {
                    id: cardText
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.margins: 22
                    topPadding: 16
                    spacing: 4
                    AppText {
                        objectName: "cardName"
                        width: parent.width
                        text: vm.cardName
                        size: 20
                        weight: 700
                        letterSpacing: -0.4
                        heightFactor: 0
                        color: "white"
                        wrapMode: Text.Wrap
                    }
                    AppText {
                        width: parent.width
                        text: vm.cardTagline
                        size: 13
                        heightFactor: 0
                        color: Qt.rgba(1, 1, 1, 0.45)
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                }

                // Each new card fades in while growing from 95 %.
                Connections {
                    target: vm
                    function onCursorChanged() { flip.restart() }
                }
                ParallelAnimation {
                    id: flip
                    NumberAnimation { target: searchCard; property: "opacity"; from: 0; to: 1; duration: 90 }
                    NumberAnimation {
                        target: searchCard; property: "scale"; from: 0.95; to: 1; duration: 90
                        easing: Curves.cubic(0, 0, 0.58, 1)
                    }
                }
            }
        }
    }

    // --- the results ---------------------------------------------------------
    ListView {
        id: results
        objectName: "results"
        anchors.fill: parent
        visible: vm.finished
        opacity: vm.finished ? 1 : 0
        Behavior on opacity {
            NumberAnimation { duration: 500; easing: Curves.easeOutCubic }
        }
        boundsBehavior: Flickable.DragAndOvershootBounds
        model: vm.matches
        spacing: 12
        topMargin: resultsHeader.height
        bottomMargin: 28

        // The title above the first match, scrolling with the matches. (An
        // inline `header:` component is never made under ComponentBehavior: Bound.)
        Column {
            id: resultsHeader
            objectName: "resultsHeader"
            parent: results.contentItem
            y: -height
            width: results.width
            // Under the frame's close button.
            topPadding: 8 + 36 + 20
            leftPadding: 24
            rightPadding: 24
            bottomPadding: 24

            EntranceFade {
                width: parent.width - 48
                height: title.implicitHeight
                duration: 400
                rise: title.implicitHeight * 0.1
                curve: Curves.cubic(0, 0, 0.58, 1)
                AppText {
                    id: title
                    width: parent.width
                    text: "Meals you can\nmake now"
                    size: 34
                    weight: 800
                    letterSpacing: -0.8
                    heightFactor: 1.1
                    color: "white"
                    Accessible.role: Accessible.Heading
                    Accessible.name: "Meals you can make now"
                }
            }
            Item { width: 1; height: 6 }
            EntranceFade {
                width: parent.width - 48
                height: subtitle.implicitHeight
                duration: 400
                delay: 100
                rise: 0
                AppText {
                    id: subtitle
                    text: "Based on what's in your pantry"
                    size: 14
                    color: Qt.rgba(1, 1, 1, 0.45)
                }
            }
        }

        delegate: Tappable {
            id: match
            required property int index
            required property string name
            required property string imageUrl
            required property string percentText
            required property real coverage
            required property color color

            x: 24
            width: results.width - 48
            height: 100
            accessibleName: name + ", " + percentText
            focusRadius: 20
            onActivated: vm.openMatch(index)

            Rectangle {
                anchors.fill: parent
                radius: 20
                color: "#1C1C1E"
                clip: true

                Rectangle {
                    id: matchPicture
                    width: 100
                    height: parent.height
                    color: picture.ready ? "transparent" : "#2C2C2E"
                    RoundedImage {
                        id: picture
                        anchors.fill: parent
                        source: match.imageUrl
                        fit: RoundedImage.Contain
                        visible: ready
                    }
                }
                Column {
                    anchors.left: matchPicture.right
                    anchors.leftMargin: 14
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    AppText {
                        width: parent.width
                        text: match.name
                        size: 15
                        weight: 600
                        letterSpacing: -0.2
                        heightFactor: 0
                        color: "white"
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    Row {
                        width: parent.width
                        spacing: 8
                        AppText {
                            id: percent
                            objectName: "percent"
                            anchors.verticalCenter: parent.verticalCenter
                            text: match.percentText
                            size: 12
                            weight: 700
                            heightFactor: 0
                            color: match.color
                        }
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - percent.width - 8 - 4
                            height: 4
                            radius: 3
                            color: Qt.rgba(1, 1, 1, 0.08)
                            Rectangle {
                                width: parent.width * match.coverage
                                height: parent.height
                                radius: 3
                                color: match.color
                            }
                        }
                    }
                }
            }
        }
    }
}
