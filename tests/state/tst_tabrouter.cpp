// The tab router: a switch to another tab selects it, reports the tab view
// under the table's name and notifies; the selected tab, or an index outside
// the table, changes nothing.

#include "state/tabrouter.h"

#include "services/analytics.h"
#include "services/config.h"

#include "awaittask.h"
#include "recordinganalyticssdk.h"

#include <QSignalSpy>
#include <QTest>

// Drives a TabRouter through lists of switches, with a real Analytics writing to a recording SDK.
// Each data row gives the switches, the index expected at the end, the tab names reported in order
// and the number of indexChanged signals. Analytics has to be initialised before the router is
// used, since the events are read back from the SDK afterwards.
class TestTabRouter : public QObject {
    Q_OBJECT

private slots:
    void switching_data() {
        QTest::addColumn<QList<int>>("switches");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("tabs"); // the "tab" property of each tab_view sent
        QTest::addColumn<int>("notifications");
        QTest::newRow("starts at Today; Today again changes nothing") << QList<int>{0} << 0 << QStringList{} << 0;
        QTest::newRow("to Recipes") << QList<int>{1} << 1 << QStringList{"recipes"} << 1;
        QTest::newRow("the selected tab twice reports once")
            << QList<int>{1, 1, 4} << 4 << QStringList{"recipes", "profile"} << 2;
        QTest::newRow("every tab") << QList<int>{1, 2, 3, 4, 0} << 0
                                   << QStringList{"recipes", "scan", "pantry", "profile", "today"} << 5;
        // TabCount is one past the last index and -1 one before the first. Both are ignored, so
        // only the switch to 2 counts: one "scan" event and one notification.
        QTest::newRow("outside the table") << QList<int>{TabRouter::TabCount, -1, 2} << 2 << QStringList{"scan"} << 1;
    }

    void switching() {
        QFETCH(QList<int>, switches);
        QFETCH(int, index);
        QFETCH(QStringList, tabs);
        QFETCH(int, notifications);
        Config config;
        config.loadText("MIXPANEL_TOKEN=test-token\n");
        RecordingAnalyticsSdk sdk;
        Analytics analytics(config, sdk);
        awaitTask(analytics.init());
        // Were analytics off, an empty event list would prove nothing about the router.
        QVERIFY(analytics.isEnabled());

        TabRouter router(analytics);
        QCOMPARE(router.index(), 0);
        QSignalSpy changed(&router, &TabRouter::indexChanged);
        for (int to : switches)
            router.switchTo(to);
        QCOMPARE(router.index(), index);
        QCOMPARE(changed.count(), notifications);
        QStringList sent;
        // All recorded events are checked, so a stray one from init() would fail here too.
        for (const auto& event : sdk.events) {
            QCOMPARE(event.name, QStringLiteral("tab_view"));
            QCOMPARE(event.properties.size(), size_t(1));
            QCOMPARE(event.properties.front().first, QStringLiteral("tab"));
            sent.append(event.properties.front().second.toString());
        }
        QCOMPARE(sent, tabs);
    }
};

QTEST_GUILESS_MAIN(TestTabRouter)
#include "tst_tabrouter.moc"
