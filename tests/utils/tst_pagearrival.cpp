// A page's arrival: where it puts the focus (its first heading shown, else its
// first control; a table of small pages), Tab and Shift+Tab going on from a
// heading that holds it without making it a Tab stop, a control of the page
// that holds the focus already keeping it, and a heading still being built
// in the background waited for.

#include "widgets/pagearrival.h"

#include "shownqml.h"

#include <QQmlIncubationController>
#include <QSignalSpy>
#include <QTest>

namespace {

// Builds what is made in the background only when told to, as a busy
// machine would, late.
class HeldIncubation : public QQmlIncubationController {};

// A page with a close button, a heading and two controls under it.
const QByteArray kPage = R"(
    import QtQuick
    Item {
        width: 300; height: 400
        Item { objectName: "close"; width: 40; height: 40; activeFocusOnTab: true }
        Text { objectName: "heading"; y: 50; text: "Title"; Accessible.role: Accessible.Heading }
        Item { objectName: "first"; y: 100; width: 200; height: 40; activeFocusOnTab: true }
        Item { objectName: "second"; y: 150; width: 200; height: 40; activeFocusOnTab: true }
    })";

} // namespace

class TestPageArrival : public QObject {
    Q_OBJECT

private slots:
    void target_data() {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the heading, though a control comes first") << kPage << "heading";
        QTest::newRow("a hidden heading is passed over") << QByteArray(R"(
            import QtQuick
            Item {
                width: 300; height: 400
                Item { visible: false; Text { objectName: "hidden"; text: "Gone"; Accessible.role: Accessible.Heading } }
                Text { objectName: "shown"; y: 50; text: "Here"; Accessible.role: Accessible.Heading }
            })") << "shown";
        QTest::newRow("a heading off the bus is passed over") << QByteArray(R"(
            import QtQuick
            Item {
                width: 300; height: 400
                Text { text: "Ignored"; Accessible.role: Accessible.Heading; Accessible.ignored: true }
                Item { objectName: "control"; y: 50; width: 40; height: 40; activeFocusOnTab: true }
            })") << "control";
        QTest::newRow("no heading: the first control") << QByteArray(R"(
            import QtQuick
            Item {
                width: 300; height: 400
                Item { width: 40; height: 40; enabled: false; activeFocusOnTab: true }
                Item { objectName: "control"; y: 50; width: 40; height: 40; activeFocusOnTab: true }
            })") << "control";
        QTest::newRow("nothing to take it") << QByteArray(R"(
            import QtQuick
            Item { width: 300; height: 400; Text { text: "Plain" } })")
                                            << "";
    }
    void target() {
        QFETCH(QByteArray, qml);
        QFETCH(QString, expected);
        ShownQml made(qml);
        QVERIFY2(made.item, qPrintable(made.error));
        QVERIFY(made.show());
        const QQuickItem* found = PageArrival::target(made.item);
        QCOMPARE(found ? found->objectName() : QString(), expected);
    }

    // The heading holds the focus; Tab goes on to the control after it,
    // Shift+Tab from there to the one before it, and the heading is no Tab
    // stop once the focus has left it.
    void tabGoesOnFromTheHeading() {
        ShownQml made(kPage);
        QVERIFY2(made.item, qPrintable(made.error));
        QVERIFY(made.show());
        QVERIFY(PageArrival::arrive(made.item));
        QTRY_COMPARE(made.focused(), QStringLiteral("heading"));
        QTest::keyClick(&made.window, Qt::Key_Tab);
        QTRY_COMPARE(made.focused(), QStringLiteral("first"));
        QTest::keyClick(&made.window, Qt::Key_Backtab);
        QTRY_COMPARE(made.focused(), QStringLiteral("close"));
        QTest::keyClick(&made.window, Qt::Key_Tab);
        QTRY_COMPARE(made.focused(), QStringLiteral("first"));
        QVERIFY(!made.item->findChild<QQuickItem*>(QStringLiteral("heading"))->activeFocusOnTab());
    }

    // Its content took the focus (a field that focuses itself), or Tab went on
    // before the page was in place: arriving leaves it there.
    void aControlThatHoldsTheFocusKeepsIt() {
        ShownQml made(kPage);
        QVERIFY2(made.item, qPrintable(made.error));
        QVERIFY(made.show());
        auto* second = made.item->findChild<QQuickItem*>(QStringLiteral("second"));
        second->forceActiveFocus();
        QTRY_VERIFY(second->hasActiveFocus());
        QVERIFY(!PageArrival::arrive(made.item));
        QCOMPARE(made.focused(), QStringLiteral("second"));
    }

    // The page's sections are built in the background under a top bar shown
    // at once: the focus waits for the heading among them rather than take
    // the bar's button, and comes to it once it is built.
    void aHeadingStillBeingBuiltIsWaitedFor() {
        HeldIncubation incubation;
        ShownQml made(R"(
            import QtQuick
            Item {
                width: 300; height: 400
                Item { objectName: "menu"; width: 40; height: 40; activeFocusOnTab: true }
                Loader {
                    objectName: "sections"; y: 50; width: 300; height: 300
                    asynchronous: true; active: false
                    sourceComponent: Text { objectName: "heading"; text: "Title"; Accessible.role: Accessible.Heading }
                }
            })");
        QVERIFY2(made.item, qPrintable(made.error));
        made.engine.setIncubationController(&incubation);
        QVERIFY(made.show());
        QQuickItem* sections = made.named(QStringLiteral("sections"));
        sections->setProperty("active", true);
        constexpr int loading = 2;
        QCOMPARE(sections->property("status").toInt(), loading);

        QVERIFY(!PageArrival::arrive(made.item));
        QSignalSpy frames(&made.window, &QQuickWindow::afterAnimating);
        made.window.update();
        QVERIFY(frames.wait());
        QCOMPARE(made.focused(), QString());

        incubation.incubateFor(1000);
        made.window.update();
        QTRY_COMPARE(made.focused(), QStringLiteral("heading"));
        made.engine.setIncubationController(nullptr);
    }
};

QTEST_MAIN(TestPageArrival)
#include "tst_pagearrival.moc"
