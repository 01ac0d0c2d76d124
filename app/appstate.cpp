/*
 * Builds the controllers and view services from what start-up made, hands them to the QML engine
 * and takes them down again. An object that takes a reference to another is made after it, so the
 * importer and the welcome checklist, which lean on several others, come last. publish() gives the
 * engine plain pointers to objects owned here or by the start-up services. The destructor resets
 * those two dependants first and the controllers next, and leaves the view services to member
 * destruction.
 */
#include "appstate.h"

#include "db/appdatabase.h"

#include "platform/shareservice.h"
#include "qmlsingletons.h"
#include "screens/today/welcomechecklist.h"
#include "services/backendservice.h"
#include "services/deviceid.h"
#include "services/recipeimportservice.h"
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
#include "widgets/appclock.h"
#include "widgets/hapticfeedback.h"
#include "widgets/imagesourcepolicy.h"
#include "widgets/recipesharing.h"
#include "widgets/snackbarqueue.h"
#include "widgets/textclipboard.h"

#include <QCoroTask>
#include <QPointer>

namespace {
// What opening the database came to is told once it is known, in the bar of
// the changes that could not be stored.
QCoro::Task<> tellOpening(QPointer<SaveProblems> problems, AppDatabase& database) {
    // `database` is a plain reference and has to outlive this wait. `problems` is a QPointer
    // because the app state may be gone when the report arrives; the report is then dropped.
    QCoro::Task<OpeningReport> asking = database.openingReport();
    const OpeningReport report = co_await asking;
    if (problems)
        problems->setStartNotice(SaveProblems::noticeFor(report));
}
} // namespace

// `services` is moved into the member, so the body has to read m_services; `p` refers into the
// member too, not into the emptied parameter.
AppState::AppState(AppServices services, QObject* parent) : QObject(parent), m_services(std::move(services)) {
    const PlatformSeams& p = m_services.platform;
    m_saveProblems = std::make_unique<SaveProblems>();
    // The returned task is dropped: the coroutine runs on by itself and the constructor does not
    // wait for the report.
    tellOpening(m_saveProblems.get(), m_services.database);
    m_palette = std::make_unique<ThemeController>(m_services.fonts);
    m_backend = std::make_unique<BackendController>(m_services.backend);
    m_cart = std::make_unique<CartController>();
    m_saved = std::make_unique<SavedController>(m_services.database);
    m_cookSession = std::make_unique<CookSessionController>(m_services.catalog, p.preferences, p.channels, p.clock);
    m_pantry = std::make_unique<PantryController>(m_services.database);
    m_preps = std::make_unique<PrepController>(m_services.database);
    m_scanQueue = std::make_unique<ScanQueueController>(m_services.backend, p.preferences, p.clock, p.directories);
    m_planning = std::make_unique<PlanningController>();
    m_profile = std::make_unique<ProfileController>(p.preferences, m_services.notifications, p.clock, m_services.locale,
                                                    m_services.storedProfile);
    m_tabs = std::make_unique<TabRouter>(m_services.analytics);
    // follow() takes a finished controller, so these calls come after the block above. A new
    // controller that stores changes needs its own line here for its failures to be gathered.
    m_saveProblems->follow(*m_saved);
    m_saveProblems->follow(*m_cookSession);
    m_saveProblems->follow(*m_pantry);
    m_saveProblems->follow(*m_preps);
    m_saveProblems->follow(*m_scanQueue);
    m_saveProblems->follow(*m_profile);

    m_haptics = std::make_unique<HapticFeedback>(p.haptics);
    m_snackBars = std::make_unique<SnackBarQueue>(p.clock);
    m_images = std::make_unique<ImageSourcePolicy>(p.directories);
    m_recipes = std::make_unique<RecipeCatalog>(m_services.catalog);
    m_supportMail = std::make_unique<SupportMail>(m_services.config, p.urls);
    m_sharing = std::make_unique<RecipeSharing>(p.share, p.directories);
    m_storeReview = std::make_unique<StoreReviewPrompt>(p.storeReview);
    m_clipboard = std::make_unique<TextClipboard>(p.clipboard);
    m_clock = std::make_unique<AppClock>(p.clock);
    m_cameras = std::make_unique<CameraAccess>(p.camera, p.imagePicker, p.directories);
    // Works over the backend service's connection. It is handed to the importer alone, and
    // publish() leaves it out.
    m_importService = std::make_unique<RecipeImportService>(m_services.backend.connection());
    m_importer = std::make_unique<RecipeImporter>(*m_importService, *m_recipes, *m_saved, p.directories);
    m_welcome = std::make_unique<WelcomeChecklist>(p.preferences, *m_preps, *m_cart, *m_tabs, *m_haptics);
}

AppState::~AppState() {
    // The today view's checklist follows the controllers below: it goes first.
    m_welcome.reset();
    // Disposed in creation order (the cook session stops its ticker, the scan
    // queue its processing), the tab router last. The importer goes first: it
    // holds the saved recipes.
    m_importer.reset();
    m_palette.reset();
    m_backend.reset();
    m_cart.reset();
    m_saved.reset();
    m_cookSession.reset();
    m_pantry.reset();
    m_preps.reset();
    m_scanQueue.reset();
    m_planning.reset();
    m_profile.reset();
    m_tabs.reset();
    // What is left goes after this body, in reverse order of declaration, so the view services
    // outlive the controllers.
    m_saveProblems.reset();
}

// Non-owning pointers, valid while this object lives. The order is kept by hand to match the
// destructor: a new controller has to be added to the constructor, the destructor, this list and
// publish().
QList<QObject*> AppState::heldObjects() const {
    return {m_palette.get(), m_backend.get(),   m_cart.get(),     m_saved.get(),   m_cookSession.get(), m_pantry.get(),
            m_preps.get(),   m_scanQueue.get(), m_planning.get(), m_profile.get(), m_tabs.get()};
}

// Ownership stays with the members or, for the entries taken from m_services by address, with
// whoever made those services. Where the share service is not a DesktopShareService the cast gives
// null and no chooser is published.
void AppState::publish(QQmlEngine& engine) {
    QmlScope::publish(engine, m_palette.get());
    QmlScope::publish(engine, m_backend.get());
    QmlScope::publish(engine, m_cart.get());
    QmlScope::publish(engine, m_saved.get());
    QmlScope::publish(engine, m_cookSession.get());
    QmlScope::publish(engine, m_pantry.get());
    QmlScope::publish(engine, m_preps.get());
    QmlScope::publish(engine, m_scanQueue.get());
    QmlScope::publish(engine, m_planning.get());
    QmlScope::publish(engine, m_profile.get());
    QmlScope::publish(engine, m_tabs.get());
    QmlScope::publish(engine, m_haptics.get());
    QmlScope::publish(engine, m_snackBars.get());
    QmlScope::publish(engine, m_images.get());
    QmlScope::publish(engine, m_recipes.get());
    QmlScope::publish(engine, m_supportMail.get());
    QmlScope::publish(engine, &m_services.analytics);
    QmlScope::publish(engine, &m_services.mix);
    QmlScope::publish(engine, &m_services.ingredientCatalog);
    QmlScope::publish(engine, m_sharing.get());
    // The desktop answers shares with the app's own chooser sheet.
    if (auto* chooser = dynamic_cast<DesktopShareService*>(&m_services.platform.share))
        QmlScope::publish(engine, chooser);
    QmlScope::publish(engine, &m_services.notifications);
    QmlScope::publish(engine, m_storeReview.get());
    QmlScope::publish(engine, &m_services.deviceId);
    QmlScope::publish(engine, m_clipboard.get());
    QmlScope::publish(engine, m_clock.get());
    QmlScope::publish(engine, m_cameras.get());
    QmlScope::publish(engine, m_importer.get());
    QmlScope::publish(engine, m_welcome.get());
    QmlScope::publish(engine, m_saveProblems.get());
}
