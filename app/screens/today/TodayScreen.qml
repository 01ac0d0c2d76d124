import QtQuick
import Larderly

// The Today tab: the greeting, the week strip, the welcome checklist, then
// what needs attention now (scans to confirm, the cook in progress, the
// batches in the fridge), recipes to explore and the feedback card. Each
// section fades in once when it first appears; the attention cards come and
// go with their gaps and play their entrance again when they come back.
// (Not a bound file: its sections are loaded components.)
ScreenScaffold {
    id: root

    readonly property alias viewModel: vm

    navigation: ScreenScaffold.None

    TodayViewModel {
        id: vm
        clock: AppClock
        recipes: Recipes
        tabs: Tabs
        haptics: Haptics
        cookSession: CookSession
        scanQueue: ScanQueue
        preps: Preps
        planning: Planning
        theme: Theme
        onOpenPlanningScreen: day => Navigator.openPlanningScreen(day)
        onOpenBatchReview: Navigator.openBatchReview()
        onOpenCookScreen: (recipeIds, strategy) => Navigator.openCookScreen(recipeIds, strategy)
        onShowPrepDetail: recipeId => Navigator.showPrepDetailSheet(recipeId)
        onOpenRecipeDetail: recipeId => Navigator.openRecipeDetail(recipeId)
    }

    Flickable {
        id: page
        objectName: "page"
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.height
        // Always draggable, also when the page is shorter than the window.
        boundsBehavior: Flickable.DragOverBounds
        flickableDirection: Flickable.VerticalFlick

        // Every section fades in from nothing, so the first frame shows none
        // of them: they are built in the frames right after it instead of
        // holding it back.
        Loader {
            id: body
            objectName: "sections"
            width: page.width
            asynchronous: true
            sourceComponent: Column {
                EntranceFade {
                    objectName: "greeting"
                    width: body.width
                    height: greeting.height
                    duration: 360
                    Column {
                        id: greeting
                        x: 24
                        width: body.width - 48
                        topPadding: 12
                        spacing: 6
                        AppText {
                            objectName: "greetingTitle"
                            width: parent.width
                            text: vm.greetingTitle
                            textStyle: Theme.displaySmall
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                        AppText {
                            objectName: "greetingLine"
                            width: parent.width
                            text: vm.greetingLine
                            textStyle: Theme.bodyMedium
                            color: Theme.palette.inkSoft
                            wrapMode: Text.WordWrap
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
                }
                Item { width: 1; height: 24 }
                EntranceFade {
                    width: body.width
                    height: strip.height
                    delay: 60
                    rise: 0
                    TodayStrip {
                        id: strip
                        x: 20
                        width: body.width - 40
                        viewModel: vm
                    }
                }
                Item { width: 1; height: 20 }
                Loader {
                    objectName: "welcome"
                    width: body.width
                    active: Welcome.shown
                    visible: active
                    sourceComponent: EntranceFade {
                        height: card.height
                        delay: 100
                        WelcomeCard {
                            id: card
                            x: 20
                            width: body.width - 40
                        }
                    }
                }
                Item { width: 1; height: 28 }
                Loader {
                    objectName: "scansSection"
                    width: body.width
                    active: vm.hasScans
                    visible: active
                    sourceComponent: EntranceFade {
                        height: scans.height + 28
                        delay: 120
                        TodayScansCard {
                            id: scans
                            objectName: "scansCard"
                            x: 20
                            width: body.width - 40
                            height: implicitHeight
                            viewModel: vm
                        }
                    }
                }
                Loader {
                    objectName: "cookSection"
                    width: body.width
                    active: vm.cooking
                    visible: active
                    sourceComponent: EntranceFade {
                        height: cook.height + 28
                        delay: 140
                        TodayCookCard {
                            id: cook
                            objectName: "cookCard"
                            x: 20
                            width: body.width - 40
                            height: implicitHeight
                            viewModel: vm
                        }
                    }
                }
                Loader {
                    objectName: "eatingLog"
                    width: body.width
                    active: vm.hasPreps
                    visible: active
                    sourceComponent: EntranceFade {
                        height: log.height + 28
                        delay: 160
                        rise: 0
                        Column {
                            id: log
                            y: 28
                            width: body.width
                            spacing: 14
                            AppText {
                                x: 24
                                text: "WHAT YOU ATE TODAY"
                                textStyle: Theme.labelSmall
                                weight: 500
                                letterSpacing: 1.6
                                color: Theme.palette.inkMuted
                                Accessible.role: Accessible.Heading
                                Accessible.name: text
                            }
                            Column {
                                x: 20
                                width: body.width - 40
                                spacing: 10
                                Repeater {
                                    model: vm.prepRows
                                    TodayPrepCard {
                                        width: body.width - 40
                                        height: implicitHeight
                                        onActivated: vm.openPrep(recipeId)
                                    }
                                }
                            }
                        }
                    }
                }
                Item { width: 1; height: 40 }
                // The sections below the fold, faded in last, are built while the
                // first frames show instead of before them.
                Loader {
                    objectName: "exploreSection"
                    width: body.width
                    asynchronous: true
                    sourceComponent: EntranceFade {
                        width: body.width
                        height: explore.height
                        delay: 280
                        rise: 0
                        Column {
                            id: explore
                            width: body.width
                            spacing: 14
                            Item {
                                x: 24
                                width: body.width - 48
                                height: exploreTitle.height
                                AppText {
                                    id: exploreTitle
                                    text: "Explore"
                                    textStyle: Theme.headlineMedium
                                    Accessible.role: Accessible.Heading
                                    Accessible.name: text
                                }
                                Tappable {
                                    objectName: "seeAll"
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: seeAllText.width
                                    height: seeAllText.height + 8
                                    accessibleName: "See all"
                                    onActivated: vm.seeAll()
                                    AppText {
                                        id: seeAllText
                                        anchors.centerIn: parent
                                        text: "See all"
                                        textStyle: Theme.labelSmall
                                        weight: 500
                                        letterSpacing: 1.2
                                        color: Theme.palette.inkSoft
                                    }
                                }
                            }
                            ListView {
                                id: exploreList
                                objectName: "exploreList"
                                width: body.width
                                height: 280
                                orientation: ListView.Horizontal
                                SidewaysWheel.enabled: true
                                spacing: 12
                                leftMargin: 20
                                rightMargin: 20
                                model: vm.explore
                                boundsBehavior: Flickable.StopAtBounds
                                // Cards off to the right are made as the row scrolls to them.
                                RowTabChain.enabled: true
                                delegate: TodayExploreCard {
                                    height: exploreList.height
                                    onOpen: recipeId => vm.openRecipe(recipeId)
                                }
                            }
                        }
                    }
                }
                Item { width: 1; height: 40 }
                Loader {
                    objectName: "feedbackSection"
                    width: body.width
                    asynchronous: true
                    sourceComponent: EntranceFade {
                        width: body.width
                        height: feedback.height
                        delay: 320
                        rise: 0
                        // The card keeps its own 20 px from each side.
                        FeedbackCard {
                            id: feedback
                            width: body.width
                        }
                    }
                }
                // The shell ends the page above the floating button's band.
                Item { width: 1; height: 60 }
            }
        }
    }
}
