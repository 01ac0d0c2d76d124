#pragma once
// LarderlyTest.TestHelpers: what the QML tests need beyond Qt Quick Test:
// the haptics given, files in the documents folder, palette changes, and
// screenshots of the window as PNG files.

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QQuickItem>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration>

class QmlTestScope;

class TestHelpers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TestHelpers(QObject* parent = nullptr) : QObject(parent) {}

    // "selection", "light", "medium" or "heavy" per haptic given since the last clear.
    Q_INVOKABLE QStringList haptics();
    Q_INVOKABLE void clearHaptics();
    // What the notification permission request answers, and how often it was asked.
    Q_INVOKABLE void setNotificationPermission(bool granted);
    Q_INVOKABLE int permissionRequests();
    // "isAvailable" / "requestReview" per call to the store-review prompt.
    Q_INVOKABLE QStringList storeReviewCalls();
    Q_INVOKABLE void clearStoreReviewCalls();
    // The addresses handed to the URL launcher since the last clear, fully encoded.
    Q_INVOKABLE QStringList openedUrls();
    Q_INVOKABLE void clearOpenedUrls();
    // The texts put on the clipboard, in order.
    Q_INVOKABLE QStringList clipboardTexts();
    Q_INVOKABLE QString documentsPath();
    // Writes a small PNG (w x h, one colour) and answers its absolute path; a
    // relative path lands in the documents folder.
    Q_INVOKABLE QString writePng(const QString& path, int w, int h, const QColor& color);
    // A fresh folder outside the documents folder.
    Q_INVOKABLE QString outsidePath();
    // Replaces one palette role (e.g. "primary") with a colour.
    Q_INVOKABLE void setPaletteRole(const QString& role, const QColor& color);
    Q_INVOKABLE void resetPalette();
    // Saves the item's window as PNG under $LARDERLY_SCREENSHOT_DIR (or the
    // temporary folder) and answers the file's path.
    Q_INVOKABLE QString saveWindow(QQuickItem* item, const QString& name);
    // The names of the functions an object declares beyond QObject's (a QML
    // object's own functions included), each once.
    Q_INVOKABLE QStringList methodNames(QObject* object);
    // The app's private temporary folder.
    Q_INVOKABLE QString temporaryPath();
    // The files of a folder, by name.
    Q_INVOKABLE QStringList files(const QString& folder);
    // A file's or folder's permission bits, as the octal text "700".
    Q_INVOKABLE QString mode(const QString& path);
    // A picture file's size in pixels (0 x 0 when it is none).
    Q_INVOKABLE QSize imageSize(const QString& path);
    // How many different colours the picture file has inside `area` (a drawn picture has many).
    Q_INVOKABLE int colourCount(const QString& path, const QRect& area);
    // How many pixels of `area` differ between two saved pictures.
    Q_INVOKABLE int differingPixels(const QString& pathA, const QString& pathB, const QRect& area);
    // Copies a picture into the screenshots folder under `name` and answers the copy's path.
    Q_INVOKABLE QString keepPicture(const QString& path, const QString& name);
    // The colour of the window's pixel at the item's local point.
    Q_INVOKABLE QColor pixel(QQuickItem* item, double x, double y);
    // Moves the app's clock on.
    Q_INVOKABLE void advanceClock(int seconds);
    // Sets the app's clock (local time).
    Q_INVOKABLE void setClock(const QDateTime& now);
    Q_INVOKABLE QDateTime clockNow();
    // Stores preps ({ recipeId, remaining, total, daysLeft } each) in the
    // database and has the prep controller show the table's rows: no flow of
    // the app creates a prep.
    Q_INVOKABLE void seedPreps(const QVariantList& preps);
    // Adds a pantry item through the controller (count 0: on the grocery list).
    Q_INVOKABLE void addPantryItem(const QString& name, const QString& slug, int count, int daysLeft);
    // The profile's settings back to a new profile's (onboarding stays as it is).
    Q_INVOKABLE void resetProfile();
    // Stores a cook schedule given as [weekday, hour, minute] triples.
    Q_INVOKABLE void setCookSchedule(const QVariantList& entries);
    // Ids of built-in recipes the app's catalog holds.
    Q_INVOKABLE QStringList knownRecipeIds();
    // Ids of every recipe the app's catalog holds, in catalog order.
    Q_INVOKABLE QStringList catalogRecipeIds();
    // Whether everything under the item has come to rest: no animation runs
    // (but endless ones, such as a busy sweep) and no picture or loader is
    // still loading. Tests wait for it before a screenshot.
    Q_INVOKABLE bool settled(QQuickItem* item);
    // Asks the window that shows `item` for a frame (a window at rest draws
    // none).
    Q_INVOKABLE void askFrame(QQuickItem* item);
    // Asks for a frame and waits until the window has shown it, at most
    // `timeout` ms; answers whether it did. In place of TestCase's
    // waitForRendering, whose spy on the render thread's signal can go while
    // that thread calls it.
    Q_INVOKABLE bool waitForFrame(QQuickItem* item, int timeout = 5000);
    // The names of the objects a screen reader finds on the accessibility
    // tree of the window that shows `item` (shown or not), in tree order.
    Q_INVOKABLE QStringList accessibleNames(QQuickItem* item);
    // The objects under `item` (itself included) on that tree that have no
    // name: a screen reader has nothing to say for them.
    Q_INVOKABLE QStringList unnamedAccessibles(QQuickItem* item);
    // The texts shown under `item` that a screen reader does not get: each
    // shown text (an icon's glyph aside) must be said, whatever the letter
    // case, by the name or description of the nearest object around it on
    // the accessibility tree (itself, or the control or label that holds it),
    // or of a control laid over it. Texts scrolled out of a view count as
    // shown; those folded away do not; a text the view marks as not read
    // (`Accessible.ignored`: said with another, or a picture's stand-in) is
    // left out.
    Q_INVOKABLE QStringList unreadTexts(QQuickItem* item);
    // The Tab chain from `start`: the accessible name (else the object name)
    // of each item Tab reaches, until it comes back round or after `limit` steps.
    Q_INVOKABLE QStringList tabChain(QQuickItem* start, int limit = 100);
    // What a keyboard user meets pressing Tab (`forward`) or Shift+Tab from
    // `start` (focused first) until the focus comes back to it, or after
    // `limit` presses: each focused item's accessible name, with its
    // description after a bar when it has one. Each press waits for the
    // window to draw what the one before did, as a user's does.
    Q_INVOKABLE QStringList pressTabs(QQuickItem* start, bool forward, int limit = 200);
    // Empty when the Shift+Tab walk `up` meets the stops of the Tab walk
    // `down` in the opposite order; else where the two part, with the stops
    // around that place, for the failure's message.
    Q_INVOKABLE QString walksPart(const QStringList& down, const QStringList& up);
    // The first item under `root` (itself included) with this object name,
    // searched through the visual tree: it finds what a popup put on the
    // window's overlay, which findChild's object tree does not reach.
    Q_INVOKABLE QQuickItem* findItem(QQuickItem* root, const QString& objectName);
    // Whether `item` is `ancestor` or lies inside it in the visual tree.
    Q_INVOKABLE bool within(QQuickItem* item, QQuickItem* ancestor);

    // Whether the animation clock (animations, QML timers) keeps to the wall
    // clock, as it does offscreen and on a display. Not on the threaded run's
    // private X server, which does not hold frames to the screen's refresh rate
    // as the threaded render loop's clock assumes: there it runs ahead.
    Q_INVOKABLE bool animationClockKeepsTime();
    // Signals QML has relayed from another thread (a window's render thread)
    // to the UI thread, since the first call: QML relays every signal that
    // another thread emits on an object it listens to, one object and one
    // event each.
    Q_INVOKABLE int relayedSignals();

    // A mix service over a fake backend (the same one for the whole test file).
    Q_INVOKABLE QObject* fakeMix();
    // Its answer: `progressEvents` progress events `pieceDelayMs` apart, then
    // the merged timeline; or, with `status` other than 200, that status and body.
    Q_INVOKABLE void setMixAnswer(int progressEvents, int pieceDelayMs, int status = 200, const QString& body = {});
    // Mix requests it received, and those the app closed before their answer ended.
    Q_INVOKABLE int mixRequests();
    Q_INVOKABLE int mixAborted();
    // The camera double: how many cameras it lists, whether starts are held
    // ("hold") or fail with a text, cameras still open; the photo library's next answer.
    Q_INVOKABLE void setCameraCount(int count);
    Q_INVOKABLE void setCameraStart(const QString& how, const QString& failure = {});
    Q_INVOKABLE void releaseCameraStarts();
    Q_INVOKABLE int liveCameras();
    Q_INVOKABLE void setPickedImage(const QString& path);
    // A photo scan queued as the shutter would queue it.
    Q_INVOKABLE void enqueuePhoto(const QString& path);
    // Moves the monotonic clock too (the barcode debounce).
    Q_INVOKABLE void advanceClockMs(int ms);
    // The fake backend: a reply for the next request to a path; requests so far to it.
    // A delay holds the reply back that long before its status line.
    Q_INVOKABLE void queueBackendReply(const QString& path, int status, const QString& body, int delayMs = 0);
    Q_INVOKABLE int backendRequests(const QString& path);
    // Whether a catalog loaded afresh from the app's database lists the recipe.
    Q_INVOKABLE bool reloadedCatalogFinds(const QString& id);

private:
    QmlTestScope* scope();
};
