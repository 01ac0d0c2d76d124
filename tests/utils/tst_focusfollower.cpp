// Keeping the focus in sight: the offset a view takes to show a focused item
// (a table over the item's place against the viewport), a ListView's footer
// field scrolled into view when it takes the focus, and a focused item shown
// clear of the bars over its view. The page keys: the offset each takes a
// view to (a table), and which view they scroll from where the focus is.
// Keeping a list's items in reading order: Tab goes from its header through
// its rows to its footer, also after a row was made above the others. Keeping
// the focus somewhere: a focused row that goes hands it to the nearest row
// left, a page switched away to the page shown now; and where it is: a field
// in a list's header keeps it as the list's rows change.

#include "widgets/focusfollower.h"

#include "shownqml.h"

#include <QTest>

using FocusFollow::Scroll;
using FocusFollow::Viewport;

Q_DECLARE_METATYPE(FocusFollow::Scroll)

namespace {

// A list of rows b, c and d under a header with a search field, with a field
// in its footer.
const QByteArray kRows = R"(
    import QtQuick
    ListView {
        width: 200; height: 600
        model: ListModel {
            ListElement { name: "b" }
            ListElement { name: "c" }
            ListElement { name: "d" }
        }
        header: Item {
            width: 200; height: 40
            Item { objectName: "search"; activeFocusOnTab: true; width: 200; height: 30 }
        }
        delegate: Item {
            required property string name
            objectName: name
            activeFocusOnTab: true
            width: 200; height: 50
        }
        footer: Item {
            width: 200; height: 80
            Item { objectName: "field"; activeFocusOnTab: true; y: 30; width: 200; height: 30 }
        }
        function addAbove() { model.insert(0, { name: "a" }) }
        function removeRow(row) { model.remove(row) }
    })";

// Sets the bars over a view, as `Overlaid.top: bar` does.
void overlay(QQuickItem* view, QQuickItem* top, QQuickItem* bottom) {
    auto* bars = new Overlaid(view);
    bars->setProperty("top", QVariant::fromValue(top));
    bars->setProperty("bottom", QVariant::fromValue(bottom));
}

} // namespace

class TestFocusFollower : public QObject {
    Q_OBJECT

private slots:
    void offsetToShow_data() {
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("expected");
        // Viewport 400 long, offsets 0…1000, margin 16.
        QTest::newRow("in full view: no scroll") << 100.0 << 150.0 << 50.0 << 100.0;
        QTest::newRow("touching both edges: no scroll") << 100.0 << 100.0 << 400.0 << 100.0;
        QTest::newRow("below: its end and the margin at the bottom") << 0.0 << 600.0 << 50.0 << 266.0;
        QTest::newRow("partly below") << 0.0 << 380.0 << 50.0 << 46.0;
        QTest::newRow("above: its start and the margin at the top") << 500.0 << 200.0 << 50.0 << 184.0;
        QTest::newRow("at the very start: clamped to the start") << 300.0 << 4.0 << 20.0 << 0.0;
        QTest::newRow("at the very end: clamped to the end") << 0.0 << 1380.0 << 20.0 << 1000.0;
        QTest::newRow("taller than the viewport: its start") << 0.0 << 700.0 << 500.0 << 684.0;
    }
    void offsetToShow() {
        QFETCH(double, offset);
        QFETCH(double, start);
        QFETCH(double, length);
        QFETCH(double, expected);
        const Viewport view{offset, 400, 0, 1000};
        QCOMPARE(FocusFollow::offsetToShow(view, start, length, 16), expected);
    }

    void contentShorterThanTheView() {
        // Nothing to scroll: the offset stays at the start whatever is asked.
        const Viewport view{0, 400, 0, -100};
        QCOMPARE(FocusFollow::offsetToShow(view, 500, 20, 16), 0.0);
    }

    void scrolledOffset_data() {
        QTest::addColumn<double>("offset");
        QTest::addColumn<Scroll>("scroll");
        QTest::addColumn<double>("expected");
        // Viewport 400 long, offsets 0…1000; a line is 48, a page 400 less a line.
        QTest::newRow("a line down") << 100.0 << Scroll::LineDown << 148.0;
        QTest::newRow("a line up") << 100.0 << Scroll::LineUp << 52.0;
        QTest::newRow("a page down keeps the last line in sight") << 100.0 << Scroll::PageDown << 452.0;
        QTest::newRow("a page up from near the start: the start") << 100.0 << Scroll::PageUp << 0.0;
        QTest::newRow("a page down near the end: the end") << 900.0 << Scroll::PageDown << 1000.0;
        QTest::newRow("a line up at the start: stays") << 0.0 << Scroll::LineUp << 0.0;
        QTest::newRow("home") << 600.0 << Scroll::ToStart << 0.0;
        QTest::newRow("end") << 100.0 << Scroll::ToEnd << 1000.0;
    }
    void scrolledOffset() {
        QFETCH(double, offset);
        QFETCH(Scroll, scroll);
        QFETCH(double, expected);
        QCOMPARE(FocusFollow::scrolledOffset(Viewport{offset, 400, 0, 1000}, scroll), expected);
    }

    // The last control of a list under a finish bar, or of a page under a
    // floating card, taking the focus: it shows above the bar, below the top
    // bar when it is the first, and the view scrolls no further than it must.
    void focusShownClearOfBars_data() {
        QTest::addColumn<QByteArray>("view");
        QTest::newRow("list with margins for its bars")
            << QByteArray("ListView { anchors.fill: parent; topMargin: 60; bottomMargin: 108; cacheBuffer: 2000; "
                          "model: 20; delegate: Item { required property int index; width: 200; height: 50; "
                          "activeFocusOnTab: true; objectName: 'row' + index } }");
        QTest::newRow("page with room for its bars")
            << QByteArray("Flickable { anchors.fill: parent; contentHeight: column.height; "
                          "Column { id: column; topPadding: 60; bottomPadding: 100; Repeater { model: 20; "
                          "Item { required property int index; width: 200; height: 50; activeFocusOnTab: true; "
                          "objectName: 'row' + index } } } }");
    }
    void focusShownClearOfBars() {
        QFETCH(QByteArray, view);
        ShownQml made("import QtQuick\nItem { width: 200; height: 400\n" + view +
                      "\nRectangle { objectName: 'topBar'; width: 200; height: 60 }"
                      "\nRectangle { objectName: 'bottomBar'; y: 322; width: 200; height: 78 } }");
        QVERIFY2(made.item, qPrintable(made.error));
        overlay(made.item->childItems().at(0), made.item->findChild<QQuickItem*>(QStringLiteral("topBar")),
                made.item->findChild<QQuickItem*>(QStringLiteral("bottomBar")));
        FocusFollower follower;
        follower.setWindow(&made.window);
        QVERIFY(made.show());

        // Where a row shows once it has taken the focus.
        const auto focused = [&](const QString& name) {
            auto* row = made.named(name);
            row->forceActiveFocus();
            return row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
        };
        const QRectF last = focused(QStringLiteral("row19"));
        QCOMPARE(last.bottom(), 322.0 - 16);
        const QRectF first = focused(QStringLiteral("row0"));
        QCOMPARE(first.top(), 60.0);
    }

    // A page key goes to the view the focus is in or, from a control outside
    // it, to the largest view shown beside it; a key a control takes, a key
    // with a modifier and a view out of play (under an open sheet) are left alone.
    void pageKeys_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("pageDisabled");
        QTest::addColumn<double>("pageY");
        QTest::addColumn<double>("listY");
        // The page: 400 high, 2000 of content, at 100; the list inside it, 100
        // high, 1000 of content, at 0; a line is 48, a page of the page 352.
        QTest::newRow("page down from the floating button: the page")
            << "button" << int(Qt::Key_PageDown) << 0 << false << 452.0 << 0.0;
        QTest::newRow("page up") << "button" << int(Qt::Key_PageUp) << 0 << false << 0.0 << 0.0;
        QTest::newRow("down") << "button" << int(Qt::Key_Down) << 0 << false << 148.0 << 0.0;
        QTest::newRow("up") << "button" << int(Qt::Key_Up) << 0 << false << 52.0 << 0.0;
        QTest::newRow("end") << "button" << int(Qt::Key_End) << 0 << false << 1600.0 << 0.0;
        QTest::newRow("home") << "button" << int(Qt::Key_Home) << 0 << false << 0.0 << 0.0;
        QTest::newRow("from a control on the page") << "onPage" << int(Qt::Key_PageDown) << 0 << false << 452.0 << 0.0;
        QTest::newRow("from inside a list: the list") << "inList" << int(Qt::Key_Down) << 0 << false << 100.0 << 48.0;
        QTest::newRow("a key the control takes") << "takesDown" << int(Qt::Key_Down) << 0 << false << 100.0 << 0.0;
        QTest::newRow("with a modifier") << "button" << int(Qt::Key_Down) << int(Qt::ShiftModifier) << false << 100.0
                                         << 0.0;
        QTest::newRow("the page under a sheet") << "button" << int(Qt::Key_PageDown) << 0 << true << 100.0 << 0.0;
    }
    void pageKeys() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, pageDisabled);
        QFETCH(double, pageY);
        QFETCH(double, listY);
        ShownQml made(R"(
            import QtQuick
            Item {
                width: 200; height: 400
                Item {
                    objectName: "frame"
                    anchors.fill: parent
                    Flickable {
                        objectName: "page"
                        anchors.fill: parent
                        contentHeight: 2000
                        contentY: 100
                        Item { objectName: "onPage"; y: 120; width: 50; height: 30; activeFocusOnTab: true }
                        ListView {
                            objectName: "list"
                            y: 200; width: 200; height: 100
                            model: 20
                            delegate: Item { width: 200; height: 50 }
                            Item { objectName: "inList"; width: 50; height: 30; activeFocusOnTab: true }
                        }
                        Item {
                            objectName: "takesDown"; y: 160; width: 50; height: 30; activeFocusOnTab: true
                            Keys.onDownPressed: event => event.accepted = true
                        }
                    }
                }
                Item { objectName: "button"; width: 40; height: 40; activeFocusOnTab: true }
            })");
        QVERIFY2(made.item, qPrintable(made.error));
        FocusFollower follower;
        follower.setWindow(&made.window);
        QVERIFY(made.show());
        auto* page = made.item->findChild<QQuickItem*>(QStringLiteral("page"));
        auto* list = made.item->findChild<QQuickItem*>(QStringLiteral("list"));
        made.item->findChild<QQuickItem*>(QStringLiteral("frame"))->setEnabled(!pageDisabled);
        auto* target = made.item->findChild<QQuickItem*>(focus);
        target->forceActiveFocus();
        QTRY_VERIFY(target->hasActiveFocus());
        QCOMPARE(page->property("contentY").toDouble(), 100.0);

        QTest::keyClick(&made.window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(page->property("contentY").toDouble(), pageY);
        QCOMPARE(list->property("contentY").toDouble(), listY);
    }

    // A list moves its current item on the arrows and scrolls to it, wherever
    // the user was: from a row that holds the focus, and from the list
    // itself once that row has scrolled away, the arrows scroll on instead.
    // A list box holding the focus goes through its items.
    void listKeys_data() {
        QTest::addColumn<bool>("listBox");
        QTest::addColumn<double>("scrolledTo");
        QTest::addColumn<double>("contentY");
        QTest::addColumn<int>("currentIndex");
        QTest::newRow("from a row") << false << 0.0 << 48.0 << 0;
        QTest::newRow("the focused row scrolled away") << false << 600.0 << 648.0 << 0;
        QTest::newRow("a list box") << true << 0.0 << 0.0 << 1;
    }
    void listKeys() {
        QFETCH(bool, listBox);
        QFETCH(double, scrolledTo);
        QFETCH(double, contentY);
        QFETCH(int, currentIndex);
        ShownQml made(QByteArray(R"(
            import QtQuick
            ListView {
                width: 200; height: 300
                model: 40
                delegate: Item {
                    required property int index
                    objectName: "row" + index
                    width: 200; height: 50
                    activeFocusOnTab: true
                }
                Accessible.role: )") +
                      (listBox ? "Accessible.List" : "Accessible.Pane") + " }");
        QQuickItem* list = made.item;
        QVERIFY2(list, qPrintable(made.error));
        FocusFollower follower;
        follower.setWindow(&made.window);
        QVERIFY(made.show());
        // A list box's focus goes to its current item.
        QQuickItem* focus = listBox ? list : made.named(QStringLiteral("row1"));
        focus->forceActiveFocus();
        QTRY_VERIFY(focus->hasActiveFocus() || focus->isAncestorOf(made.window.activeFocusItem()));
        if (scrolledTo > 0) {
            list->setProperty("contentY", scrolledTo);
            QTRY_VERIFY(list->hasActiveFocus());
        }
        QTest::keyClick(&made.window, Qt::Key_Down);
        QCOMPARE(list->property("contentY").toDouble(), contentY);
        QCOMPARE(list->property("currentIndex").toInt(), currentIndex);
    }

    void footerFieldScrolledIntoView() {
        ShownQml made(R"(
            import QtQuick
            ListView {
                width: 200; height: 300
                model: 40
                delegate: Rectangle { width: 200; height: 50; objectName: "row" + index }
                footer: Item {
                    width: 200; height: 80
                    TextInput { objectName: "field"; y: 30; width: 200; height: 30 }
                }
            })");
        QQuickItem* list = made.item;
        QVERIFY2(list, qPrintable(made.error));
        FocusFollower follower;
        follower.setWindow(&made.window);
        QVERIFY(made.show());

        auto* field = list->findChild<QQuickItem*>(QStringLiteral("field"));
        QVERIFY(field);
        QCOMPARE(list->property("contentY").toDouble(), 0.0);
        field->forceActiveFocus();
        QTRY_VERIFY(field->hasActiveFocus());
        const QRectF shown = field->mapRectToItem(list, QRectF(0, 0, field->width(), field->height()));
        QVERIFY2(shown.top() >= 0 && shown.bottom() <= list->height(),
                 qPrintable(QStringLiteral("field at %1…%2").arg(shown.top()).arg(shown.bottom())));
    }

    void listTabOrderFollowsReading_data() {
        QTest::addColumn<bool>("rowAddedAbove");
        QTest::newRow("footer made before the rows") << false;
        QTest::newRow("a row made above the others") << true;
    }
    void listTabOrderFollowsReading() {
        QFETCH(bool, rowAddedAbove);
        ShownQml made(kRows);
        QQuickItem* list = made.item;
        QVERIFY2(list, qPrintable(made.error));
        auto* order = new ReadingOrder(list); // as `ReadingOrder.enabled: true` makes it
        order->setEnabled(true);
        QVERIFY(made.show());
        QStringList expected{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("field")};
        if (rowAddedAbove) {
            QMetaObject::invokeMethod(list, "addAbove");
            expected.prepend(QStringLiteral("a"));
        }

        // What Tab reaches from the search field.
        const auto chain = [&] {
            QStringList names;
            auto* search = list->findChild<QQuickItem*>(QStringLiteral("search"));
            for (QQuickItem* item = search ? search->nextItemInFocusChain() : nullptr; item && item != search;
                 item = item->nextItemInFocusChain())
                names.append(item->objectName());
            return names;
        };
        QTRY_COMPARE(chain(), expected);
    }

    // The focused row goes (removed, hidden or disabled): the focus goes to
    // the row that takes its place, else the one above it; the header's and
    // the footer's fields lie further off.
    void focusGoesOnWhenItsRowGoes_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("expected");
        QTest::newRow("removed: the next row") << "remove"
                                               << "c"
                                               << "d";
        QTest::newRow("the last removed: the row above") << "remove"
                                                         << "d"
                                                         << "c";
        QTest::newRow("hidden: the next row") << "hide"
                                              << "b"
                                              << "c";
        QTest::newRow("disabled: the next row") << "disable"
                                                << "c"
                                                << "d";
    }
    void focusGoesOnWhenItsRowGoes() {
        QFETCH(QString, change);
        QFETCH(QString, row);
        QFETCH(QString, expected);
        ShownQml made(kRows);
        QVERIFY2(made.item, qPrintable(made.error));
        FocusFollower follower;
        follower.setWindow(&made.window);
        QVERIFY(made.show());
        QQuickItem* focused = nullptr;
        QTRY_VERIFY((focused = made.named(row)));
        focused->forceActiveFocus();
        QTRY_COMPARE(made.focused(), row);

        if (change == QLatin1String("remove")) {
            const int index = int(QStringList{"b", "c", "d"}.indexOf(row));
            QMetaObject::invokeMethod(made.item, "removeRow", Q_ARG(QVariant, index));
        } else if (change == QLatin1String("hide")) {
            focused->setVisible(false);
        } else {
            focused->setEnabled(false);
        }
        QTRY_COMPARE(made.focused(), expected);
    }

    // A list hands its focus to the row it makes current as its rows change;
    // a field of its own (a search in its header) that is still there keeps
    // it, at once, before the next key typed.
    void fieldKeepsTheFocusAsItsListChanges_data() {
        QTest::addColumn<QByteArray>("change");
        QTest::newRow("the current row removed") << QByteArray("removeFirst");
        QTest::newRow("a row inserted above") << QByteArray("insertFirst");
        QTest::newRow("every row replaced") << QByteArray("replaceRows");
    }
    void fieldKeepsTheFocusAsItsListChanges() {
        QFETCH(QByteArray, change);
        ShownQml made(R"(
            import QtQuick
            ListView {
                width: 200; height: 600
                model: ListModel {
                    ListElement { name: "b" }
                    ListElement { name: "c" }
                }
                header: Item {
                    width: 200; height: 40
                    TextInput { objectName: "search"; width: 200; height: 30 }
                }
                delegate: Item { width: 200; height: 50 }
                function removeFirst() { model.remove(0) }
                function insertFirst() { model.insert(0, { name: "a" }) }
                function replaceRows() { model.clear(); model.append({ name: "d" }) }
            })");
        QVERIFY2(made.item, qPrintable(made.error));
        FocusFollower follower;
        follower.setWindow(&made.window);
        QVERIFY(made.show());
        auto* search = made.item->findChild<QQuickItem*>(QStringLiteral("search"));
        QVERIFY(search);
        search->forceActiveFocus();
        QTRY_VERIFY(search->hasActiveFocus());

        QMetaObject::invokeMethod(made.item, change.constData());
        QVERIFY2(search->hasActiveFocus(), qPrintable(made.focused()));
    }

    // The page the focus was on is switched away (disabled, as a switcher
    // fades it out): the page shown now takes the focus on its heading.
    void focusGoesToThePageShownInItsPlace() {
        ShownQml made(R"(
            import QtQuick
            Item {
                width: 200; height: 400
                property alias first: first
                property alias second: second
                Item {
                    id: first
                    anchors.fill: parent
                    Item { objectName: "firstControl"; y: 300; width: 200; height: 40; activeFocusOnTab: true }
                }
                Item {
                    id: second
                    anchors.fill: parent
                    enabled: false
                    Item { objectName: "secondControl"; width: 200; height: 40; activeFocusOnTab: true }
                    Text { objectName: "secondHeading"; y: 100; text: "Second"; Accessible.role: Accessible.Heading }
                }
            })");
        QQuickItem* holder = made.item;
        QVERIFY2(holder, qPrintable(made.error));
        (new PageArrival(holder))->setHoldsPages(true); // as `PageArrival.holdsPages: true` makes it
        FocusFollower follower;
        follower.setWindow(&made.window);
        QVERIFY(made.show());
        auto* control = made.named(QStringLiteral("firstControl"));
        control->forceActiveFocus();
        QTRY_VERIFY(control->hasActiveFocus());

        holder->property("second").value<QQuickItem*>()->setEnabled(true);
        holder->property("first").value<QQuickItem*>()->setEnabled(false);
        QTRY_COMPARE(made.focused(), QStringLiteral("secondHeading"));
    }
};

QTEST_MAIN(TestFocusFollower)
#include "tst_focusfollower.moc"
