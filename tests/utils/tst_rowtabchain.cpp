// Tab and Shift+Tab through a list's header, rows and footer when the list
// made a row out of place among its items (before the header, after the
// footer), as a list does until its rows are put in reading order: the
// header and the footer still stand between the rows and the rest.

#include "widgets/rowtabchain.h"

#include "shownqml.h"

#include <QTest>

namespace {

// A list of three rows with a header and a footer; `%1` is what stands
// before it in the window.
const char* const kList = R"(
    import QtQuick
    Item {
        width: 300; height: 400
        %1
        ListView {
            objectName: "list"; y: 20; width: 300; height: 380
            model: 3
            header: Item { width: 300; height: 40; Item { objectName: "browse"; width: 40; height: 40; activeFocusOnTab: true } }
            delegate: Item { width: 300; height: 40; Item { objectName: "row" + index; width: 40; height: 40; activeFocusOnTab: true } }
            footer: Item { width: 300; height: 40; Item { objectName: "feedback"; width: 40; height: 40; activeFocusOnTab: true } }
        }
    })";

const char* const kTop = R"(Item { objectName: "top"; width: 10; height: 10; activeFocusOnTab: true })";

enum class Misplaced { LastRowAfterFooter, FirstRowBeforeHeader };

} // namespace

class TestRowTabChain : public QObject {
    Q_OBJECT

private slots:
    void edgesStandBetweenRowsAndTheRest_data() {
        QTest::addColumn<bool>("withTop");
        QTest::addColumn<Misplaced>("misplaced");
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Shift+Tab from the header around the window: the footer")
            << false << Misplaced::LastRowAfterFooter << "browse" << false << "feedback";
        QTest::newRow("Tab from the footer around the window: the header")
            << false << Misplaced::LastRowAfterFooter << "feedback" << true << "browse";
        QTest::newRow("Tab from above the list: the header")
            << true << Misplaced::FirstRowBeforeHeader << "top" << true << "browse";
        QTest::newRow("Tab from the header: the first row")
            << true << Misplaced::FirstRowBeforeHeader << "browse" << true << "row0";
        QTest::newRow("Shift+Tab from the footer: the last row")
            << false << Misplaced::LastRowAfterFooter << "feedback" << false << "row2";
    }
    void edgesStandBetweenRowsAndTheRest() {
        QFETCH(bool, withTop);
        QFETCH(Misplaced, misplaced);
        QFETCH(QString, from);
        QFETCH(bool, forward);
        QFETCH(QString, expected);
        ShownQml made(QString::fromLatin1(kList).arg(withTop ? QString::fromLatin1(kTop) : QString()).toUtf8());
        QVERIFY2(made.item, qPrintable(made.error));
        QQuickItem* list = made.named(QStringLiteral("list"));
        auto* chain = new RowTabChain(list); // as `RowTabChain.enabled: true` makes it
        chain->setEnabled(true);
        QVERIFY(made.show());
        QTRY_VERIFY(made.named(QStringLiteral("row2")));

        // Out of place among the list's items, as a row the list makes last is.
        const auto delegateOf = [&](const QString& name) { return made.named(name)->parentItem(); };
        if (misplaced == Misplaced::LastRowAfterFooter)
            delegateOf(QStringLiteral("row2"))->stackAfter(delegateOf(QStringLiteral("feedback")));
        else
            delegateOf(QStringLiteral("row0"))->stackBefore(delegateOf(QStringLiteral("browse")));

        made.named(from)->forceActiveFocus();
        QTest::keyClick(&made.window, Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        QCOMPARE(made.focused(), expected);
    }
};

QTEST_MAIN(TestRowTabChain)
#include "tst_rowtabchain.moc"
