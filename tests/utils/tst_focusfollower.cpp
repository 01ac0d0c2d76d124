// Keeping the focus in sight: the offset a view takes to show a focused item
// (a table over the item's place against the viewport), and a ListView's
// footer field scrolled into view when it takes the focus. Keeping a list's
// items in reading order: Tab goes from its header through its rows to its
// footer, also after a row was made above the others. Keeping the focus
// somewhere: a focused row that goes hands it to the nearest row left, a page
// switched away to the page shown now.

#include "widgets/focusfollower.h"

#include "shownqml.h"

#include <QTest>

using FocusFollow::Viewport;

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
        made.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&made.window));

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
        made.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&made.window));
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
