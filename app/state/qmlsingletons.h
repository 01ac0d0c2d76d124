#pragma once
// Everything QML can reach that the app builds in C++, in one place. Each entry
// names the QML singleton and the class behind it; the object itself is made by
// the composition root and published to the engine (utils/qmlscope.h), so
// `create` hands QML that very instance. An engine the app was not published to
// gets no instance, and the QML that reaches for it fails.

#include "services/analytics.h"
#include "services/catalogservice.h"
#include "services/supportmail.h"
#include "state/backendcontroller.h"
#include "state/cartcontroller.h"
#include "state/cooksessioncontroller.h"
#include "state/pantrycontroller.h"
#include "state/planningcontroller.h"
#include "state/prepcontroller.h"
#include "state/profilecontroller.h"
#include "state/recipecatalog.h"
#include "state/savedcontroller.h"
#include "state/scanqueuecontroller.h"
#include "state/tabrouter.h"
#include "theme/themecontroller.h"
#include "utils/qmlscope.h"
#include "widgets/hapticfeedback.h"
#include "widgets/imagesourcepolicy.h"
#include "widgets/snackbarqueue.h"

#include <QtQmlIntegration>

// Palette and text styles: Theme.palette.primary, Theme.bodyMedium.
struct ThemeSingleton {
    Q_GADGET
    QML_FOREIGN(ThemeController)
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON
public:
    static ThemeController* create(QQmlEngine* engine, QJSEngine*) { return QmlScope::lookup<ThemeController>(engine); }
};

// Haptics.mediumImpact() and friends.
struct HapticsSingleton {
    Q_GADGET
    QML_FOREIGN(HapticFeedback)
    QML_NAMED_ELEMENT(Haptics)
    QML_SINGLETON
public:
    static HapticFeedback* create(QQmlEngine* engine, QJSEngine*) { return QmlScope::lookup<HapticFeedback>(engine); }
};

// The app's snack bars: SnackBars.show(text, { durationMs, floating, action }).
struct SnackBarsSingleton {
    Q_GADGET
    QML_FOREIGN(SnackBarQueue)
    QML_NAMED_ELEMENT(SnackBars)
    QML_SINGLETON
public:
    static SnackBarQueue* create(QQmlEngine* engine, QJSEngine*) { return QmlScope::lookup<SnackBarQueue>(engine); }
};

// Which picture sources may load (RoundedImage, FoodImage, IngredientAvatar).
struct ImageSourcesSingleton {
    Q_GADGET
    QML_FOREIGN(ImageSourcePolicy)
    QML_NAMED_ELEMENT(ImageSources)
    QML_SINGLETON
public:
    static ImageSourcePolicy* create(QQmlEngine* engine, QJSEngine*) { return QmlScope::lookup<ImageSourcePolicy>(engine); }
};

// Backend usage statistics.
struct BackendSingleton {
    Q_GADGET
    QML_FOREIGN(BackendController)
    QML_NAMED_ELEMENT(Backend)
    QML_SINGLETON
public:
    static BackendController* create(QQmlEngine* engine, QJSEngine*) { return QmlScope::lookup<BackendController>(engine); }
};

// The selected shell tab: Tabs.index, Tabs.switchTo(i).
struct TabsSingleton {
    Q_GADGET
    QML_FOREIGN(TabRouter)
    QML_NAMED_ELEMENT(Tabs)
    QML_SINGLETON
public:
    static TabRouter* create(QQmlEngine* engine, QJSEngine*) { return QmlScope::lookup<TabRouter>(engine); }
};

// The plan cart.
struct CartSingleton {
    Q_GADGET
    QML_FOREIGN(CartController)
    QML_NAMED_ELEMENT(Cart)
    QML_SINGLETON
public:
    static CartController* create(QQmlEngine* engine, QJSEngine*) { return QmlScope::lookup<CartController>(engine); }
};

// The saved recipes.
struct SavedSingleton {
    Q_GADGET
    QML_FOREIGN(SavedController)
    QML_NAMED_ELEMENT(Saved)
    QML_SINGLETON
public:
    static SavedController* create(QQmlEngine* engine, QJSEngine*) { return QmlScope::lookup<SavedController>(engine); }
};

// The running cook session and its step timers.
struct CookSessionSingleton {
    Q_GADGET
    QML_FOREIGN(CookSessionController)
    QML_NAMED_ELEMENT(CookSession)
    QML_SINGLETON
public:
    static CookSessionController* create(QQmlEngine* engine, QJSEngine*) { return QmlScope::lookup<CookSessionController>(engine); }
};

// Pantry and grocery-list items.
struct PantrySingleton {
    Q_GADGET
    QML_FOREIGN(PantryController)
    QML_NAMED_ELEMENT(Pantry)
    QML_SINGLETON
public:
    static PantryController* create(QQmlEngine* engine, QJSEngine*) { return QmlScope::lookup<PantryController>(engine); }
};

// The batches in the fridge.
struct PrepsSingleton {
    Q_GADGET
    QML_FOREIGN(PrepController)
    QML_NAMED_ELEMENT(Preps)
    QML_SINGLETON
public:
    static PrepController* create(QQmlEngine* engine, QJSEngine*) { return QmlScope::lookup<PrepController>(engine); }
};

// The scan queue.
struct ScanQueueSingleton {
    Q_GADGET
    QML_FOREIGN(ScanQueueController)
    QML_NAMED_ELEMENT(ScanQueue)
    QML_SINGLETON
public:
    static ScanQueueController* create(QQmlEngine* engine, QJSEngine*) { return QmlScope::lookup<ScanQueueController>(engine); }
};

// The meal planning entries.
struct PlanningSingleton {
    Q_GADGET
    QML_FOREIGN(PlanningController)
    QML_NAMED_ELEMENT(Planning)
    QML_SINGLETON
public:
    static PlanningController* create(QQmlEngine* engine, QJSEngine*) { return QmlScope::lookup<PlanningController>(engine); }
};

// The user profile and its settings.
struct ProfileSingleton {
    Q_GADGET
    QML_FOREIGN(ProfileController)
    QML_NAMED_ELEMENT(Profile)
    QML_SINGLETON
public:
    static ProfileController* create(QQmlEngine* engine, QJSEngine*) { return QmlScope::lookup<ProfileController>(engine); }
};

// The recipe catalog (lookups that never fail).
struct RecipesSingleton {
    Q_GADGET
    QML_FOREIGN(RecipeCatalog)
    QML_NAMED_ELEMENT(Recipes)
    QML_SINGLETON
public:
    static RecipeCatalog* create(QQmlEngine* engine, QJSEngine*) { return QmlScope::lookup<RecipeCatalog>(engine); }
};

// Usage events.
struct AnalyticsSingleton {
    Q_GADGET
    QML_FOREIGN(Analytics)
    QML_NAMED_ELEMENT(Analytics)
    QML_SINGLETON
public:
    static Analytics* create(QQmlEngine* engine, QJSEngine*) { return QmlScope::lookup<Analytics>(engine); }
};

// The ingredient catalog and its search.
struct IngredientCatalogSingleton {
    Q_GADGET
    QML_FOREIGN(CatalogService)
    QML_NAMED_ELEMENT(IngredientCatalog)
    QML_SINGLETON
public:
    static CatalogService* create(QQmlEngine* engine, QJSEngine*) { return QmlScope::lookup<CatalogService>(engine); }
};

// Mail to the support address: SupportMail.requestImprovement().
struct SupportMailSingleton {
    Q_GADGET
    QML_FOREIGN(SupportMail)
    QML_NAMED_ELEMENT(SupportMail)
    QML_SINGLETON
public:
    static SupportMail* create(QQmlEngine* engine, QJSEngine*) { return QmlScope::lookup<SupportMail>(engine); }
};
