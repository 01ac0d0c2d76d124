/*
 * Lets QML tests steer and inspect the app behind their page: they move the clock, seed data, set
 * what the doubles answer, and read back what was recorded, drawn or exposed to accessibility.
 * Calls that touch the app go through scope(), which finds the QmlTestScope published on the
 * helper's own engine, so two engines do not share records. The picture helpers work on files or
 * on a grab of the item's window. The tree helpers walk either the QObject and item trees or the
 * window's accessibility tree, and unreadTexts() compares the two. Helpers that draw a frame or
 * await a task run the event loop, so other pending work may run inside them.
 */
#include "testhelpers.h"

#include "appstate.h"
#include "awaittask.h"
#include "data/catalog.h"
#include "db/appdatabase.h"
#include "fakemixbackend.h"
#include "platform/assetbundle.h"
#include "qmltestscope.h"
#include "shownqml.h"
#include "state/pantrycontroller.h"
#include "state/prepcontroller.h"
#include "state/profilecontroller.h"
#include "state/recipecatalog.h"
#include "state/scanqueuecontroller.h"
#include "testsupport.h"
#include "theme/themecontroller.h"
#include "widgets/roundedimageitem.h"

#include <QAccessible>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QMetaMethod>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>

#include <algorithm>
#include <functional>

// Gives null when this object belongs to no QML engine or the engine carries no scope. The helpers
// below use the result unchecked, so they need an engine that QmlTestScope::publish() has finished
// with.
QmlTestScope* TestHelpers::scope() {
    QQmlEngine* engine = qmlEngine(this);
    return engine ? qobject_cast<QmlTestScope*>(engine->property("_larderly_test_scope").value<QObject*>()) : nullptr;
}

// The records live as long as the scope, not one test, so a test that counts events clears them
// first or compares with an earlier reading.
QStringList TestHelpers::haptics() { return scope()->haptics.events(); }
void TestHelpers::clearHaptics() { scope()->haptics.clear(); }
QString TestHelpers::documentsPath() { return scope()->documentsPath(); }
void TestHelpers::setNotificationPermission(bool granted) { scope()->notifications.grantPermission = granted; }
int TestHelpers::permissionRequests() {
    return int(scope()->notifications.calls.count(QStringLiteral("requestPermission")));
}
QStringList TestHelpers::storeReviewCalls() { return scope()->storeReview.calls; }
void TestHelpers::clearStoreReviewCalls() { scope()->storeReview.calls.clear(); }

QStringList TestHelpers::openedUrls() {
    QStringList urls;
    for (const QUrl& url : scope()->urls.opened())
        urls.append(url.toString(QUrl::FullyEncoded));
    return urls;
}
void TestHelpers::clearOpenedUrls() { scope()->urls.clear(); }

QStringList TestHelpers::clipboardTexts() {
    QStringList texts;
    for (const RecordingClipboard::Entry& entry : scope()->clipboard.entries())
        texts.append(entry.text);
    return texts;
}

// A relative path lands under the app's documents folder, an absolute one is used as given, and
// missing folders are made. The full path comes back, ready for the helpers that take a file.
QString TestHelpers::writePng(const QString& path, int w, int h, const QColor& color) {
    const QString full = QDir::isAbsolutePath(path) ? path : documentsPath() + '/' + path;
    QDir().mkpath(QFileInfo(full).absolutePath());
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(color);
    image.save(full, "PNG");
    return full;
}

QString TestHelpers::outsidePath() {
    // Being static, the folder is shared by every caller and removed when the process ends.
    static QTemporaryDir dir; // lives for the test run
    return dir.path();
}

// Works on a copy of the palette and sets it back whole, so the change goes through the
// controller. The role is looked up by property name; an unknown one leaves the colours as they
// were.
void TestHelpers::setPaletteRole(const QString& role, const QColor& color) {
    AppPalette p = scope()->state().palette().palette();
    const int index = AppPalette::staticMetaObject.indexOfProperty(role.toLatin1().constData());
    if (index >= 0)
        AppPalette::staticMetaObject.property(index).writeOnGadget(&p, color);
    scope()->state().palette().setPalette(p);
}

void TestHelpers::resetPalette() { scope()->state().palette().setPalette(AppPalette::linen()); }

QString TestHelpers::temporaryPath() { return scope()->temporaryPath(); }

QStringList TestHelpers::files(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

QString TestHelpers::mode(const QString& path) {
    const int bits = modeOf(path);
    // Octal, padded to three digits: 384 gives "600" and 36 gives "044". A negative result from
    // modeOf() becomes an empty string.
    return bits < 0 ? QString() : QStringLiteral("%1").arg(bits, 3, 8, QLatin1Char('0'));
}

// An unreadable picture gives 0 by 0, and neither side is ever negative.
QSize TestHelpers::imageSize(const QString& path) { return QImage(path).size().expandedTo(QSize(0, 0)); }

// Counts distinct ARGB values, so two shades that differ only in alpha are two colours. Where the
// area reaches past the picture, copy() fills in zero pixels, and those count as well.
int TestHelpers::colourCount(const QString& path, const QRect& area) {
    const QImage image = QImage(path).copy(area);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

int TestHelpers::differingPixels(const QString& pathA, const QString& pathB, const QRect& area) {
    const QImage a = QImage(pathA).copy(area);
    const QImage b = QImage(pathB).copy(area);
    // Both copies have the area's size unless a file could not be read. One unreadable picture
    // therefore counts as different in the whole area rather than as equal.
    if (a.size() != b.size())
        return area.width() * area.height();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return differing;
}

namespace {
QString screenshotDir() {
    QString dir = qEnvironmentVariable("LARDERLY_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    return dir;
}
} // namespace

QString TestHelpers::keepPicture(const QString& path, const QString& name) {
    const QString target = screenshotDir() + '/' + name + ".png";
    // QFile::copy() refuses to overwrite, so a picture kept by an earlier run must go first.
    QFile::remove(target);
    QFile::copy(path, target);
    return target;
}

// Saves the whole window that shows the item, not just the item's own part. Without an item or a
// window it writes nothing and returns an empty path.
QString TestHelpers::saveWindow(QQuickItem* item, const QString& name) {
    if (!item || !item->window())
        return {};
    QString dir = qEnvironmentVariable("LARDERLY_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    const QString path = dir + '/' + name + ".png";
    item->window()->grabWindow().save(path, "PNG");
    return path;
}

QColor TestHelpers::pixel(QQuickItem* item, double x, double y) {
    if (!item || !item->window())
        return {};
    const QImage image = item->window()->grabWindow();
    // Item coordinates are in logical pixels while the grab is in device pixels: the scene point
    // (10, 20) at a ratio of 2 is read at (20, 40).
    const QPointF p = item->mapToScene(QPointF(x, y)) * image.devicePixelRatio();
    return image.pixelColor(p.toPoint());
}

void TestHelpers::advanceClock(int seconds) { scope()->clock.advanceSeconds(seconds); }

// Converted to local time, the form the clock starts with; the instant stays the same.
void TestHelpers::setClock(const QDateTime& now) { scope()->clock.set(now.toLocalTime()); }

QDateTime TestHelpers::clockNow() { return scope()->clock.now(); }

// Writes the rows straight into the database, past the controller, and waits for each one. A key
// missing from a map is stored as 0 or as empty text.
void TestHelpers::seedPreps(const QVariantList& preps) {
    AppDatabase& database = scope()->state().database();
    for (const QVariant& value : preps) {
        const QVariantMap prep = value.toMap();
        PrepsCompanion row;
        row.recipeId = prep.value(QStringLiteral("recipeId")).toString();
        row.remaining = prep.value(QStringLiteral("remaining")).toInt();
        row.totalPortions = prep.value(QStringLiteral("total")).toInt();
        row.daysLeft = prep.value(QStringLiteral("daysLeft")).toInt();
        awaitTask(database.upsertPrep(row));
    }
    // The controller has not seen the rows written above, so it must read them again before the
    // test looks at it.
    awaitTask(scope()->state().preps().reload());
}

// Unlike seedPreps(), this goes through the controller, as an addition made in the app would.
void TestHelpers::addPantryItem(const QString& name, const QString& slug, int count, int daysLeft) {
    PantryItem item;
    item.count = count;
    item.name = name;
    item.slug = slug;
    item.daysLeft = daysLeft;
    scope()->state().pantry().add(item);
}

QStringList TestHelpers::knownRecipeIds() {
    QStringList ids;
    for (const Recipe& recipe : Catalog::originalRecipes())
        ids.append(recipe.id);
    return scope()->state().recipes().knownIds(ids);
}

QStringList TestHelpers::catalogRecipeIds() {
    QStringList ids;
    for (const Recipe& recipe : scope()->state().recipes().catalog().recipes())
        ids.append(recipe.id);
    return ids;
}

QStringList TestHelpers::methodNames(QObject* object) {
    QStringList names;
    if (!object)
        return names;
    const QMetaObject* meta = object->metaObject();
    // Starting after QObject's own methods leaves out the likes of deleteLater(). Signals are
    // skipped below, and overloads share one entry.
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        const QString name = QString::fromLatin1(method.name());
        if (method.methodType() != QMetaMethod::Signal && !names.contains(name))
            names.append(name);
    }
    return names;
}

namespace {
// Still moving or loading: a running animation that ends, a picture or a
// loader on its way. QtQuick's classes are private: known by name.
bool busy(const QObject* object) {
    // An endless animation has loops at -1 and is not counted, or a page with a spinner would
    // never come to rest.
    if (object->inherits("QQuickAbstractAnimation"))
        return object->property("running").toBool() && object->property("loops").toInt() != -1;
    // Asked first and by its own enum, since the number below belongs to Qt's image and loader
    // types.
    if (const auto* picture = qobject_cast<const RoundedImageItem*>(object))
        return picture->status() == RoundedImageItem::Status::Loading;
    constexpr int loading = 2; // Image.Loading and Loader.Loading
    if (object->inherits("QQuickImageBase") || object->inherits("QQuickLoader"))
        return object->property("status").toInt() == loading;
    return false;
}
} // namespace

// Only schedules a repaint and returns at once; waitForFrame() is the one that waits.
void TestHelpers::askFrame(QQuickItem* item) {
    if (item && item->window())
        item->window()->update();
}

namespace {
// Whether `window` shows a frame within `timeout` ms of the call. The frame
// is seen through a queued call: on the threaded renderer the window reports
// it from the render thread, and a receiver called there directly (as a
// QSignalSpy is) can be deleted on this thread in the middle of the call.
bool frameShown(QQuickWindow* window, int timeout) {
    QEventLoop loop;
    bool shown = false;
    // Connected before the update is asked for, so the frame cannot slip by. The loop is the
    // receiver, which ends the connection when this function returns.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &loop,
        [&] {
            shown = true;
            loop.quit();
        },
        Qt::QueuedConnection);
    // Tied to the loop as well: when the frame comes first, the timer cannot fire into a loop that
    // is gone.
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    window->update();
    loop.exec();
    return shown;
}
} // namespace

bool TestHelpers::waitForFrame(QQuickItem* item, int timeout) {
    return item && item->window() && frameShown(item->window(), timeout);
}

// True when nothing at or below the item is busy() at this moment. It does not wait, so a test
// polls it. No item counts as settled.
bool TestHelpers::settled(QQuickItem* item) {
    if (!item)
        return true;
    QSet<const QObject*> seen;
    const std::function<bool(const QObject*)> rests = [&](const QObject* object) {
        // An object can be reached both as a child object and as a child item. Answering true for
        // a repeat is right, because a busy object ends the whole walk the first time it is met.
        if (seen.contains(object))
            return true;
        seen.insert(object);
        if (busy(object))
            return false;
        for (const QObject* child : object->children())
            if (!rests(child))
                return false;
        // Animations are found only among the QObject children, while an item placed under another
        // visual parent is found only among the child items, so both lists are walked.
        if (const auto* quickItem = qobject_cast<const QQuickItem*>(object))
            for (const QQuickItem* child : quickItem->childItems())
                if (!rests(child))
                    return false;
        return true;
    };
    return rests(item);
}

namespace {

// Visits every node of the accessibility tree of the window that shows `item`, in tree order.
void walkAccessibleTree(const QQuickItem* item, const std::function<void(QAccessibleInterface*)>& visit) {
    if (!item || !item->window())
        return;
    // A parent is visited before its children. The window's own node is only the starting point
    // and is not visited.
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            if (!child)
                continue;
            visit(child);
            walk(child);
        }
    };
    if (QAccessibleInterface* window = QAccessible::queryAccessibleInterface(item->window()))
        walk(window);
}

} // namespace

// Covers the whole window that shows the item, not only what lies under it; unnamedAccessibles()
// is the one that narrows the result.
QStringList TestHelpers::accessibleNames(QQuickItem* item) {
    QStringList names;
    walkAccessibleTree(item, [&](QAccessibleInterface* node) {
        const QString name = node->text(QAccessible::Name);
        if (!name.isEmpty())
            names.append(name);
    });
    return names;
}

QStringList TestHelpers::unnamedAccessibles(QQuickItem* item) {
    QStringList unnamed;
    walkAccessibleTree(item, [&](QAccessibleInterface* node) {
        // A node may have no item behind it; within() then answers false and the node is left out.
        auto* object = qobject_cast<QQuickItem*>(node->object());
        if (within(object, item) && node->text(QAccessible::Name).isEmpty())
            unnamed.append(QStringLiteral("%1 (role %2)").arg(object->objectName()).arg(int(node->role())));
    });
    return unnamed;
}

namespace {

// An icon font's glyph: nothing but private-use characters.
bool isGlyph(const QString& text) {
    // UTF-16 splits characters from 0xF0000 up into surrogate pairs, so the text is widened first
    // to test whole characters. Blanks are allowed between glyphs, but one letter makes it text.
    // Empty text passes too, so the caller rules that out beforehand.
    const auto codes = text.toUcs4();
    return std::all_of(codes.cbegin(), codes.cend(),
                       [](char32_t c) { return (c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000 || QChar::isSpace(c); });
}

// Makes texts comparable whatever their case, line breaks or runs of blanks: "  Cook   Now "
// becomes "cook now".
QString normalised(const QString& text) { return text.simplified().toCaseFolded(); }

QRectF sceneRect(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

// What a text item shows, markup aside.
QString shownText(const QQuickItem* item) {
    const QString text = item->property("text").toString();
    const int format = item->property("textFormat").toInt();
    const bool markup = format == 1 /* RichText */ || format == 4 /* StyledText */;
    return normalised(markup ? QTextDocumentFragment::fromHtml(text).toPlainText() : text);
}

// Shown: visible, not transparent, and not clipped away by a folded part (a
// scrolling view clips only what its user can scroll to).
bool isShown(const QQuickItem* item) {
    // isVisible() already takes hidden ancestors into account. Opacity does not, which is why the
    // loop below climbs the parents.
    if (!item->isVisible())
        return false;
    const QRectF own = sceneRect(item);
    for (const QQuickItem* it = item; it; it = it->parentItem()) {
        if (qFuzzyIsNull(it->opacity()))
            return false;
        // An item's own clip cannot hide it, so only ancestors are tested. A part folded to zero
        // height has an empty rectangle, which intersects nothing, so its content counts as
        // hidden.
        if (it != item && it->clip() && !it->inherits("QQuickFlickable")) {
            if (!sceneRect(it).intersects(own))
                return false;
        }
    }
    return true;
}

// Whether the view says the item is not to be read (`Accessible.ignored: true`
// on it): its attached object is its child.
bool leftOut(const QQuickItem* item) {
    const auto children = item->children();
    return std::any_of(children.cbegin(), children.cend(), [](const QObject* child) {
        return child->inherits("QQuickAccessibleAttached") && child->property("ignored").toBool();
    });
}

} // namespace

// Lists the texts on show below the item that a screen reader would not say. A text counts as read
// when the nearest accessible ancestor, or a control lying over it, has it in its name or
// description. Glyphs and items marked as ignored are passed over. The texts come back normalised,
// so in lower case.
QStringList TestHelpers::unreadTexts(QQuickItem* item) {
    QStringList unread;
    if (!item || !item->window())
        return unread;
    // What is said for each object, name and description joined. It is gathered from the whole
    // window, since a covering control may lie outside the item.
    QHash<const QObject*, QString> said;
    walkAccessibleTree(item, [&](QAccessibleInterface* node) {
        said.insert(node->object(),
                    normalised(node->text(QAccessible::Name) + u' ' + node->text(QAccessible::Description)));
    });
    const std::function<void(QQuickItem*)> visit = [&](QQuickItem* node) {
        // Children of an invisible item are invisible too, so the branch is dropped here.
        if (!node->isVisible())
            return;
        if (node->inherits("QQuickText") && isShown(node) && !leftOut(node)) {
            const QString text = shownText(node);
            if (!text.isEmpty() && !isGlyph(text)) {
                const QQuickItem* holder = node;
                // Climbs from the text itself to the first item that has an accessible node. A
                // label inside a button thus ends at the button, whose name should contain it.
                while (holder && !said.contains(holder))
                    holder = holder->parentItem();
                const QRectF place = sceneRect(node);
                // Or a control laid over it (the tap target over a bubble).
                const auto over = [&](auto entry) {
                    const auto* control = qobject_cast<const QQuickItem*>(entry.first);
                    // The text has to be part of what the control says, and its whole rectangle
                    // must lie inside the control. The half pixel on each side absorbs rounding in
                    // the layout.
                    return control && control->isVisible() && entry.second.contains(text) &&
                           sceneRect(control).adjusted(-0.5, -0.5, 0.5, 0.5).contains(place);
                };
                // Part of a longer phrase is enough: "2 pcs" is read when the holder says "tomato,
                // 2 pcs".
                if ((!holder || !said.value(holder).contains(text)) &&
                    std::none_of(said.keyValueBegin(), said.keyValueEnd(), over))
                    unread.append(text);
            }
        }
        const auto children = node->childItems();
        for (QQuickItem* child : children)
            visit(child);
    };
    visit(item);
    return unread;
}

// Follows the focus chain without moving the focus or sending keys. The start is not listed, and
// the walk ends on coming back to it or after `limit` steps. An item without an accessible name
// appears under its objectName.
QStringList TestHelpers::tabChain(QQuickItem* start, int limit) {
    QStringList chain;
    QQuickItem* item = start;
    for (int i = 0; item && i < limit; ++i) {
        item = item->nextItemInFocusChain(true);
        if (!item || item == start)
            break;
        const QAccessibleInterface* face = QAccessible::queryAccessibleInterface(item);
        const QString name = face ? face->text(QAccessible::Name) : QString();
        chain.append(name.isEmpty() ? item->objectName() : name);
    }
    return chain;
}

// Presses real keys, so key handlers run and the focus moves, unlike in tabChain(). Each stop is
// listed as its name, or as "name|description" when it has a description. The walk ends when the
// focus is lost, returns to the start, or `limit` presses are done.
QStringList TestHelpers::pressTabs(QQuickItem* start, bool forward, int limit) {
    QStringList met;
    QQuickWindow* window = start ? start->window() : nullptr;
    if (!window)
        return met;
    start->forceActiveFocus();
    // A user's presses come at least a frame apart: the window draws what
    // each one did (the views laid out, the focus scrolled into sight) before
    // the next. Faster presses than that, under load, test a pace nobody types.
    for (int i = 0; i < limit; ++i) {
        QTest::keyClick(window, Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        frameShown(window, 2000);
        // Delivers what the press and the frame left queued before the focus is read.
        QCoreApplication::processEvents();
        QQuickItem* focus = window->activeFocusItem();
        if (!focus || focus == start)
            break;
        const QAccessibleInterface* face = QAccessible::queryAccessibleInterface(focus);
        const QString name = face ? face->text(QAccessible::Name) : focus->objectName();
        const QString description = face ? face->text(QAccessible::Description) : QString();
        met.append(description.isEmpty() ? name : name + u'|' + description);
    }
    return met;
}

// Compares a Tab walk with a Shift+Tab walk, which should be its mirror image. An empty string
// means they match; otherwise the text names the first stop where they part.
QString TestHelpers::walksPart(const QStringList& down, const QStringList& up) {
    QStringList reversed = down;
    std::reverse(reversed.begin(), reversed.end());
    if (reversed == up)
        return {};
    // With down A, B, C and up C, A the reversed walk is C, B, A, so `at` ends at 1 and the
    // message speaks of stop 2 of 2. When one walk is the start of the other, `at` is the length
    // of the shorter.
    qsizetype at = 0;
    while (at < reversed.size() && at < up.size() && reversed.at(at) == up.at(at))
        ++at;
    const auto around = [at](const QStringList& walk) {
        // Up to two stops before the parting and two after it: for `at` 5 these are indexes 3 to
        // 7, and for `at` 1 they are 0 to 3. mid() cuts off what lies past the end.
        const qsizetype from = std::max<qsizetype>(0, at - 2);
        return walk.mid(from, at + 3 - from).join(u" / ");
    };
    return QStringLiteral("Shift+Tab stop %1 of %2 (Tab walk %3 stops): reversed Tab walk [%4], Shift+Tab walk [%5]")
        .arg(at + 1)
        .arg(up.size())
        .arg(down.size())
        .arg(around(reversed), around(up));
}

QQuickItem* TestHelpers::findItem(QQuickItem* root, const QString& objectName) {
    return findItemNamed(root, objectName);
}

// An item counts as within itself, and a null on either side gives false.
bool TestHelpers::within(QQuickItem* item, QQuickItem* ancestor) {
    return item && ancestor && (item == ancestor || ancestor->isAncestorOf(item));
}
// Only the presence of the variable matters; set to an empty value it still makes this false.
bool TestHelpers::animationClockKeepsTime() { return !qEnvironmentVariableIsSet("LARDERLY_UNPACED_FRAMES"); }

namespace {
// QML's relay of a signal from another thread is a call event to a bare
// QObject made for it; the app posts no such event to a bare QObject.
class RelayCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        // Compares the exact meta-object, since inherits() would let in every QObject.
        if (event->type() == QEvent::MetaCall && receiver->metaObject() == &QObject::staticMetaObject)
            ++count;
        // The event is only counted; returning true would swallow it and the signal would never
        // arrive.
        return false;
    }
};
} // namespace

// The first call installs the counter and so starts from 0. The total is never reset, so a test
// takes the difference between two calls.
int TestHelpers::relayedSignals() {
    static RelayCounter* const counter = [] {
        auto* made = new RelayCounter;
        made->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(made);
        return made;
    }();
    return counter->count;
}

QObject* TestHelpers::fakeMix() {
    MixService* mix = &scope()->fakeMix().mix;
    // QML may take a parentless object returned to script as its own and delete it. This one is a
    // member of the fake mix backend and must be left to it.
    QQmlEngine::setObjectOwnership(mix, QQmlEngine::CppOwnership);
    return mix;
}

// Sets what the fake mix backend answers. Any status but 200 sends `body` as JSON and ignores the
// event arguments; 200 sends an event stream and ignores `body`.
void TestHelpers::setMixAnswer(int progressEvents, int pieceDelayMs, int status, const QString& body) {
    FakeBackend& backend = scope()->fakeMix().services.backend;
    if (status != 200) {
        backend.setReply("/v1/mix", FakeReply::json(status, body.toUtf8()));
        return;
    }
    QList<QByteArray> pieces;
    // Each piece is one complete event, closed by its blank line. With progressEvents 2 the stream
    // has three pieces: Step 1, Step 2 and done.
    for (int i = 0; i < progressEvents; ++i)
        pieces.append(QStringLiteral("event: progress\ndata: {\"step\":\"plan\",\"message\":\"Step %1\"}\n\n")
                          .arg(i + 1)
                          .toUtf8());
    pieces.append("event: done\ndata: {\"mix_id\":\"qml\",\"timeline\":[]}\n\n");
    backend.setReply("/v1/mix", FakeReply::events(pieces, pieceDelayMs));
}

int TestHelpers::mixRequests() { return int(scope()->fakeMix().services.backend.requests("/v1/mix").size()); }

int TestHelpers::mixAborted() { return scope()->fakeMix().services.backend.abortedByClient(); }
void TestHelpers::setCameraCount(int count) {
    QList<CameraDevice> devices;
    // Counted from 0, so two cameras are "Camera 0" and "Camera 1", and only the first has its
    // flag set. A count of 0 leaves an empty list.
    for (int i = 0; i < count; ++i)
        devices.append(CameraDevice{QByteArray::number(i), QStringLiteral("Camera %1").arg(i), i == 0});
    scope()->camera.devices = devices;
}

void TestHelpers::setCameraStart(const QString& how, const QString& failure) {
    FakeCamera& camera = scope()->camera;
    // Any word other than "hold" or "fail" means the start succeeds.
    camera.start = how == QLatin1String("hold")   ? FakeCamera::Start::Hold
                   : how == QLatin1String("fail") ? FakeCamera::Start::Fail
                                                  : FakeCamera::Start::Succeed;
    // An empty text keeps the failure set before.
    if (!failure.isEmpty())
        camera.failure = failure;
}

void TestHelpers::releaseCameraStarts() { scope()->camera.releaseStarts(); }

int TestHelpers::liveCameras() { return scope()->camera.live(); }

void TestHelpers::setPickedImage(const QString& path) {
    // An empty path clears the next image rather than offering a file with no name.
    scope()->imagePicker.next = path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

void TestHelpers::enqueuePhoto(const QString& path) { scope()->state().scanQueue().enqueuePhoto(path); }

void TestHelpers::advanceClockMs(int ms) { scope()->clock.advanceMs(ms); }

// Speaks to the scope's own backend, not the one behind fakeMix(). The app talks to it only when
// LARDERLY_QML_FAKE_BACKEND was set as the scope was made.
void TestHelpers::queueBackendReply(const QString& path, int status, const QString& body, int delayMs) {
    FakeReply reply = FakeReply::json(status, body.toUtf8());
    reply.delayMs = delayMs;
    scope()->backend().queueReply(path.toUtf8(), std::move(reply));
}

int TestHelpers::backendRequests(const QString& path) { return int(scope()->backend().requests(path.toUtf8()).size()); }

// Reads the recipes into a second catalog over the same database, so the answer rests on what was
// stored and not on what the running app holds in memory.
bool TestHelpers::reloadedCatalogFinds(const QString& id) {
    const ResourceAssetBundle assets;
    Catalog fresh(scope()->state().database(), assets);
    awaitTask(fresh.initRecipes());
    // Its copy of the asset into the database runs on; it ends before the catalog goes.
    waitUntil([&] { return !fresh.isCopyingAsset(); });
    return fresh.findRecipe(id).has_value();
}
// Puts back the values of a default UserProfile through the controller's setters, one by one. A
// profile field without a line here keeps what the last test gave it.
void TestHelpers::resetProfile() {
    ProfileController& profile = scope()->state().profile();
    const UserProfile fresh;
    profile.setNotificationsEnabled(fresh.notificationsEnabled);
    profile.setCookSchedule(fresh.cookSchedule);
    profile.setMealReminders(fresh.mealReminders);
    profile.setHouseholdSize(fresh.householdSize);
    profile.setGoal(fresh.goal);
    profile.setDietaryRestrictions(fresh.dietaryRestrictions);
    profile.setAllergies(fresh.allergies);
    profile.setExcludedIngredients(fresh.excludedIngredients);
    profile.setMeasurementSystem(fresh.measurementSystem);
}

void TestHelpers::setCookSchedule(const QVariantList& entries) {
    QList<CookScheduleEntry> schedule;
    for (const QVariant& entry : entries) {
        const QVariantList e = entry.toList();
        // Each entry is a list of three whole numbers, taken in order; a missing one becomes 0.
        // The new schedule replaces the old one entirely, so an empty list clears it.
        schedule.append({e.value(0).toInt(), e.value(1).toInt(), e.value(2).toInt()});
    }
    scope()->state().profile().setCookSchedule(schedule);
}
