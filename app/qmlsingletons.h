#pragma once
// Everything QML can reach that the app builds in C++, in one table: each line
// names the class and the QML singleton that stands for it. The object itself is
// made by the composition root and published to the engine (utils/qmlscope.h),
// so `create` hands QML that very instance. An engine the app was not published
// to gets no instance, and the QML that reaches for it fails.

#include "platform/shareservice.h"
#include "screens/today/welcomechecklist.h"
#include "services/analytics.h"
#include "services/catalogservice.h"
#include "services/deviceid.h"
#include "services/mixservice.h"
#include "services/notificationservice.h"
#include "services/storereviewprompt.h"
#include "services/supportmail.h"
#include "state/backendcontroller.h"
#include "state/cartcontroller.h"
#include "state/cooksessioncontroller.h"
#include "state/pantrycontroller.h"
#include "state/planningcontroller.h"
#include "state/prepcontroller.h"
#include "state/profilecontroller.h"
#include "state/recipecatalog.h"
#include "state/recipeimporter.h"
#include "state/savedcontroller.h"
#include "state/saveproblems.h"
#include "state/scanqueuecontroller.h"
#include "state/tabrouter.h"
#include "theme/themecontroller.h"
#include "utils/qmlscope.h"
#include "widgets/appclock.h"
#include "widgets/cameraaccess.h"
#include "widgets/hapticfeedback.h"
#include "widgets/imagesourcepolicy.h"
#include "widgets/recipesharing.h"
#include "widgets/snackbarqueue.h"
#include "widgets/textclipboard.h"

#include <QtQmlIntegration>

// One QML singleton `QmlName` for the published instance of `Type`.
#define REGISTER_SINGLETON_INSTANCE(Type, QmlName)                                                                     \
    struct QmlName##Singleton {                                                                                        \
        Q_GADGET                                                                                                       \
        QML_FOREIGN(Type)                                                                                              \
        QML_NAMED_ELEMENT(QmlName)                                                                                     \
        QML_SINGLETON                                                                                                  \
    public:                                                                                                            \
        static Type* create(QQmlEngine* engine, QJSEngine*) { return QmlScope::lookup<Type>(engine); }                 \
    };

// Palette and text styles: Theme.palette.primary, Theme.bodyMedium.
REGISTER_SINGLETON_INSTANCE(ThemeController, Theme)
// Haptics.mediumImpact() and friends.
REGISTER_SINGLETON_INSTANCE(HapticFeedback, Haptics)
// The app's snack bars: SnackBars.show(text, { durationMs, floating, action }).
REGISTER_SINGLETON_INSTANCE(SnackBarQueue, SnackBars)
// Which picture sources may load (RoundedImage, FoodImage, IngredientAvatar).
REGISTER_SINGLETON_INSTANCE(ImageSourcePolicy, ImageSources)
// Backend usage statistics.
REGISTER_SINGLETON_INSTANCE(BackendController, Backend)
// The selected shell tab: Tabs.index, Tabs.switchTo(i).
REGISTER_SINGLETON_INSTANCE(TabRouter, Tabs)
// The plan cart.
REGISTER_SINGLETON_INSTANCE(CartController, Cart)
// The saved recipes.
REGISTER_SINGLETON_INSTANCE(SavedController, Saved)
// The running cook session and its step timers.
REGISTER_SINGLETON_INSTANCE(CookSessionController, CookSession)
// Pantry and grocery-list items.
REGISTER_SINGLETON_INSTANCE(PantryController, Pantry)
// The batches in the fridge.
REGISTER_SINGLETON_INSTANCE(PrepController, Preps)
// The scan queue.
REGISTER_SINGLETON_INSTANCE(ScanQueueController, ScanQueue)
// The meal planning entries.
REGISTER_SINGLETON_INSTANCE(PlanningController, Planning)
// The user profile and its settings.
REGISTER_SINGLETON_INSTANCE(ProfileController, Profile)
// The recipe catalog (lookups that never fail).
REGISTER_SINGLETON_INSTANCE(RecipeCatalog, Recipes)
// Usage events.
REGISTER_SINGLETON_INSTANCE(Analytics, Analytics)
// The streamed mix call that merges a plan into one cook timeline.
REGISTER_SINGLETON_INSTANCE(MixService, Mix)
// The ingredient catalog and its search; in QML "catalog" names only the recipe catalog.
REGISTER_SINGLETON_INSTANCE(CatalogService, Ingredients)
// Shares rendered recipe cards (written to a private file, handed to the platform).
REGISTER_SINGLETON_INSTANCE(RecipeSharing, Sharing)
// Mail to the support address: SupportMail.requestImprovement().
REGISTER_SINGLETON_INSTANCE(SupportMail, SupportMail)
// The desktop's answer to a share: the app's own chooser (save, copy, cancel);
// published only where the platform's share service is the desktop's.
REGISTER_SINGLETON_INSTANCE(DesktopShareService, ShareChooser)
// Notification permission and reminders.
REGISTER_SINGLETON_INSTANCE(NotificationService, Notifications)
// The store's review prompt: StoreReview.prompt().
REGISTER_SINGLETON_INSTANCE(StoreReviewPrompt, StoreReview)
// The install's device id, shared with the backend clients.
REGISTER_SINGLETON_INSTANCE(DeviceId, DeviceId)
// Plain text onto the system clipboard: Clipboard.setText(text).
REGISTER_SINGLETON_INSTANCE(TextClipboard, Clipboard)
// The app's "now" (AppClock.today()), the controllers' own clock.
REGISTER_SINGLETON_INSTANCE(AppClock, AppClock)
// The camera and the photo library (a view model's `cameras` input).
REGISTER_SINGLETON_INSTANCE(CameraAccess, Cameras)
// The recipe import: review, extraction and the add to the library.
REGISTER_SINGLETON_INSTANCE(RecipeImporter, Importer)
// The today view's welcome checklist (two flags of its own in the preferences).
REGISTER_SINGLETON_INSTANCE(WelcomeChecklist, Welcome)
// Changes the app could not store: SaveProblems.message while the problem lasts.
REGISTER_SINGLETON_INSTANCE(SaveProblems, SaveProblems)
