#pragma once
// LarderlyTest.TestHelpers: what the QML tests need beyond Qt Quick Test:
// the haptics given, files in the documents folder, palette changes, and
// screenshots of the window as PNG files.

#include <QColor>
#include <QObject>
#include <QQuickItem>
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
    // The colour of the window's pixel at the item's local point.
    // The app's private temporary folder.
    Q_INVOKABLE QString temporaryPath();
    // The files of a folder, by name.
    Q_INVOKABLE QStringList files(const QString& folder);
    // A file's or folder's permission bits, as the octal text "700".
    Q_INVOKABLE QString mode(const QString& path);
    // A picture file's size in pixels (0 x 0 when it is none).
    Q_INVOKABLE QSize imageSize(const QString& path);
    // Copies a picture into the screenshots folder under `name` and answers the copy's path.
    Q_INVOKABLE QString keepPicture(const QString& path, const QString& name);
    Q_INVOKABLE QColor pixel(QQuickItem* item, double x, double y);
    // Moves the app's clock on.
    Q_INVOKABLE void advanceClock(int seconds);
    // Adds a pantry item through the controller (count 0: on the grocery list).
    Q_INVOKABLE void addPantryItem(const QString& name, const QString& slug, int count, int daysLeft);
    // Ids of built-in recipes the app's catalog holds.
    Q_INVOKABLE QStringList knownRecipeIds();
    // Whether everything under the item has come to rest: no animation runs
    // (but endless ones, such as a busy sweep) and no picture or loader is
    // still loading. Tests wait for it before a screenshot.
    Q_INVOKABLE bool settled(QQuickItem* item);
    // The camera double: how many cameras it lists, whether starts are held
    // ("hold") or fail with a text, cameras still open; the photo library's next answer.
    Q_INVOKABLE void setCameraCount(int count);
    Q_INVOKABLE void setCameraStart(const QString& how, const QString& failure = {});
    Q_INVOKABLE void releaseCameraStarts();
    Q_INVOKABLE int liveCameras();
    Q_INVOKABLE void setPickedImage(const QString& path);
    // Moves the monotonic clock too (the barcode debounce).
    Q_INVOKABLE void advanceClockMs(int ms);
    // The fake backend: a reply for the next request to a path; requests so far to it.
    Q_INVOKABLE void queueBackendReply(const QString& path, int status, const QString& body);
    Q_INVOKABLE int backendRequests(const QString& path);

private:
    QmlTestScope* scope();
};
