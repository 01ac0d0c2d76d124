#pragma once
// The app state: every shared controller, created once in a fixed order when
// the app runs, kept for the app's whole life and disposed in the same order.
// The views reach each one through a QML singleton (app/qmlsingletons.h);
// bindings on a controller's properties re-evaluate whenever it notifies.
//
// Order: palette, backend usage, plan cart, saved recipes, cook session,
// pantry, preps, scan queue, meal planning, profile, tab router. The changes
// the controllers could not store are gathered in `SaveProblems`, made before
// them and disposed after them. The loading
// that controllers start when made (preferences, database, one usage fetch) is
// not awaited: the first frame is built at once.

#include "platform/devicelocale.h"
#include "platform/platformseams.h"
#include "state/profilecontroller.h"
#include "theme/appfonts.h"

#include <QList>
#include <QObject>

#include <memory>

class Analytics;
class AppClock;
class CameraAccess;
class AppDatabase;
class BackendController;
class BackendService;
class CartController;
class Catalog;
class CatalogService;
class Config;
class CookSessionController;
class DeviceId;
class HapticFeedback;
class ImageSourcePolicy;
class MixService;
class NotificationService;
class PantryController;
class PlanningController;
class PrepController;
class WelcomeChecklist;
class ProfileController;
class QQmlEngine;
class RecipeCatalog;
class RecipeImportService;
class RecipeImporter;
class RecipeSharing;
class SaveProblems;
class SavedController;
class ScanQueueController;
class SnackBarQueue;
class StoreReviewPrompt;
class SupportMail;
class TabRouter;
class TextClipboard;
class ThemeController;

// What the controllers are made from: the services made at start-up.
struct AppServices {
    PlatformSeams platform;
    AppDatabase& database;
    Catalog& catalog;
    BackendService& backend;
    MixService& mix;
    Analytics& analytics;
    NotificationService& notifications;
    CatalogService& ingredientCatalog;
    // The install's one device id (the backend clients use the same).
    DeviceId& deviceId;
    FontFamilies fonts;
    DeviceLocale locale;
    const Config& config;
    // The stored profile when start-up read it ahead: the profile controller is then loaded when made.
    std::optional<ProfileController::Stored> storedProfile = std::nullopt;
};

class AppState : public QObject {
    Q_OBJECT

public:
    explicit AppState(AppServices services, QObject* parent = nullptr);
    ~AppState() override;

    // Makes every controller and view service reachable from QML in `engine`.
    void publish(QQmlEngine& engine);

    // The held objects in creation (and disposal) order.
    [[nodiscard]] QList<QObject*> heldObjects() const;

    [[nodiscard]] ThemeController& palette() const { return *m_palette; }
    [[nodiscard]] BackendController& backend() const { return *m_backend; }
    [[nodiscard]] CartController& cart() const { return *m_cart; }
    [[nodiscard]] SavedController& saved() const { return *m_saved; }
    [[nodiscard]] CookSessionController& cookSession() const { return *m_cookSession; }
    [[nodiscard]] PantryController& pantry() const { return *m_pantry; }
    [[nodiscard]] PrepController& preps() const { return *m_preps; }
    [[nodiscard]] ScanQueueController& scanQueue() const { return *m_scanQueue; }
    [[nodiscard]] PlanningController& planning() const { return *m_planning; }
    [[nodiscard]] ProfileController& profile() const { return *m_profile; }
    [[nodiscard]] TabRouter& tabs() const { return *m_tabs; }
    [[nodiscard]] SnackBarQueue& snackBars() const { return *m_snackBars; }
    [[nodiscard]] RecipeCatalog& recipes() const { return *m_recipes; }
    [[nodiscard]] SupportMail& supportMail() const { return *m_supportMail; }
    [[nodiscard]] RecipeSharing& sharing() const { return *m_sharing; }
    [[nodiscard]] TextClipboard& clipboard() const { return *m_clipboard; }
    [[nodiscard]] AppClock& clock() const { return *m_clock; }
    [[nodiscard]] CameraAccess& cameras() const { return *m_cameras; }
    [[nodiscard]] RecipeImporter& importer() const { return *m_importer; }
    [[nodiscard]] WelcomeChecklist& welcome() const { return *m_welcome; }
    [[nodiscard]] SaveProblems& saveProblems() const { return *m_saveProblems; }
    [[nodiscard]] AppDatabase& database() const { return m_services.database; }

private:
    AppServices m_services;
    // What the controllers below report their failed writes to.
    std::unique_ptr<SaveProblems> m_saveProblems;
    // Held objects, in order.
    std::unique_ptr<ThemeController> m_palette;
    std::unique_ptr<BackendController> m_backend;
    std::unique_ptr<CartController> m_cart;
    std::unique_ptr<SavedController> m_saved;
    std::unique_ptr<CookSessionController> m_cookSession;
    std::unique_ptr<PantryController> m_pantry;
    std::unique_ptr<PrepController> m_preps;
    std::unique_ptr<ScanQueueController> m_scanQueue;
    std::unique_ptr<PlanningController> m_planning;
    std::unique_ptr<ProfileController> m_profile;
    std::unique_ptr<TabRouter> m_tabs;
    // Services of the views themselves.
    std::unique_ptr<HapticFeedback> m_haptics;
    std::unique_ptr<SnackBarQueue> m_snackBars;
    std::unique_ptr<ImageSourcePolicy> m_images;
    std::unique_ptr<RecipeCatalog> m_recipes;
    std::unique_ptr<SupportMail> m_supportMail;
    std::unique_ptr<RecipeSharing> m_sharing;
    std::unique_ptr<StoreReviewPrompt> m_storeReview;
    std::unique_ptr<TextClipboard> m_clipboard;
    std::unique_ptr<AppClock> m_clock;
    std::unique_ptr<CameraAccess> m_cameras;
    std::unique_ptr<RecipeImportService> m_importService;
    std::unique_ptr<RecipeImporter> m_importer;
    std::unique_ptr<WelcomeChecklist> m_welcome;
};
