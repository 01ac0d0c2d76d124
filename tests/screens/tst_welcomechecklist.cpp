// The welcome checklist's state over the real preps, cart and tab router and
// in-memory preferences: hidden until its flags and the preps are read, what
// each item does, the flags kept across restarts, the dismissal by any prep,
// and failures of the store (reads keep it hidden, a failed write leaves its
// flag unset).

#include "screens/today/welcomechecklist.h"

#include "logcapture.h"
#include "platform/filepreferencesstore.h"
#include "todayfixture.h"

#include <QSignalSpy>
#include <QTest>

namespace {

struct Rig : TodayFixture {
    std::unique_ptr<WelcomeChecklist> open() {
        return std::make_unique<WelcomeChecklist>(db.preferences, *preps, cart, tabs, feedback);
    }
};

bool logged(const LogCapture& log, const QString& start) {
    const QStringList lines = log.lines();
    return std::any_of(lines.cbegin(), lines.cend(), [&](const QString& line) { return line.startsWith(start); });
}

QList<bool> done(const WelcomeChecklist& card) {
    QList<bool> flags;
    for (int i = 0; i < card.items()->count(); ++i)
        flags.append(card.items()->get(i).value<ChecklistItem>().done);
    return flags;
}

} // namespace

class TestWelcomeChecklist : public QObject {
    Q_OBJECT

private slots:
    void firstStart() {
        Rig rig;
        rig.loadPreps({});
        rig.db.preferences.holdReads();
        auto card = rig.open();
        QVERIFY(!card->shown());
        rig.db.preferences.releaseReads();
        QVERIFY(waitUntil([&] { return card->shown(); }));
        QCOMPARE(done(*card), (QList<bool>{false, false, false}));
    }

    // Browsing is remembered across starts; the plan item follows the cart.
    void itemsAndRestart() {
        Rig rig;
        rig.loadPreps({});
        {
            auto card = rig.open();
            QVERIFY(waitUntil([&] { return card->shown(); }));
            rig.tabs.switchTo(TabRouter::Today);
            card->activate(0);
            // The tab switches at once, before the flag is stored.
            QCOMPARE(rig.tabs.index(), int(TabRouter::Recipes));
            QVERIFY(waitUntil([&] { return card->browsed(); }));
            QCOMPARE(rig.db.preferences.value(WelcomeChecklist::browsedKey), QVariant(true));
            QCOMPARE(rig.haptics.events(), QStringList{"selection"});

            rig.cart.add("chili", 2);
            QCOMPARE(done(*card), (QList<bool>{true, true, false}));
            // A done item ignores taps, with no haptic.
            rig.haptics.clear();
            rig.tabs.switchTo(TabRouter::Today);
            card->activate(1);
            card->activate(0);
            QVERIFY(rig.haptics.events().isEmpty());
            QCOMPARE(rig.tabs.index(), int(TabRouter::Today));
            card->activate(2);
            QCOMPARE(rig.haptics.events(), QStringList{"selection"});
            QCOMPARE(rig.tabs.index(), int(TabRouter::Recipes));
        }
        rig.cart.clear();
        auto again = rig.open();
        QVERIFY(waitUntil([&] { return again->shown(); }));
        QCOMPARE(done(*again), (QList<bool>{true, false, false}));
        QVERIFY(!rig.db.preferences.contains(WelcomeChecklist::dismissedKey));
    }

    // A restart over the same preferences file: browsed stays done, the plan item follows the new cart.
    void restartOverThePreferencesFile() {
        Rig rig;
        rig.loadPreps({});
        const QString path = QDir(rig.db.directories.documentsPath()).filePath(QStringLiteral("prefs.json"));
        {
            FilePreferencesStore store(path);
            WelcomeChecklist card(store, *rig.preps, rig.cart, rig.tabs, rig.feedback);
            QVERIFY(waitUntil([&] { return card.shown(); }));
            rig.cart.add("chili", 2);
            card.activate(0);
            QVERIFY(waitUntil([&] { return card.browsed(); }));
            QCOMPARE(done(card), (QList<bool>{true, true, false}));
        }
        CartController emptyCart;
        FilePreferencesStore store(path);
        WelcomeChecklist card(store, *rig.preps, emptyCart, rig.tabs, rig.feedback);
        QVERIFY(waitUntil([&] { return card.shown(); }));
        QCOMPARE(done(card), (QList<bool>{true, false, false}));
    }

    // Any prep hides the card for good: the next start reads it dismissed.
    void dismissedByAPrep() {
        Rig rig;
        rig.loadPreps({prepOf("chili", 1, 2, 3)});
        {
            auto card = rig.open();
            QVERIFY(waitUntil([&] { return card->dismissed(); }));
            QVERIFY(!card->shown());
            QCOMPARE(rig.db.preferences.value(WelcomeChecklist::dismissedKey), QVariant(true));
        }
        const int writes = rig.db.preferences.writeCount();
        auto again = rig.open();
        QVERIFY(waitUntil([&] { return again->dismissed(); }));
        QVERIFY(!again->shown());
        QCOMPARE(rig.db.preferences.writeCount(), writes);
    }

    void unreadableStoreKeepsItHidden() {
        Rig rig;
        rig.loadPreps({});
        rig.db.preferences.setFailReads(true);
        LogCapture log;
        auto card = rig.open();
        QVERIFY(waitUntil([&] { return logged(log, "WelcomeChecklist: failed to read its flags ("); }));
        QVERIFY(!card->shown());
        card->activate(0);
        QCOMPARE(rig.tabs.index(), int(TabRouter::Today));
    }

    void failedDismissalIsTriedAgain() {
        Rig rig;
        rig.loadPreps({prepOf("chili", 1, 2, 3)});
        rig.db.preferences.setFailWrites(true);
        LogCapture log;
        auto card = rig.open();
        QVERIFY(waitUntil([&] { return log.contains("WelcomeChecklist: failed to store welcome_dismissed"); }));
        // Not dismissed, and hidden while a prep exists.
        QVERIFY(!card->dismissed());
        QVERIFY(!card->shown());
        QVERIFY(!rig.db.preferences.contains(WelcomeChecklist::dismissedKey));
        // The next change of the preps tries again.
        rig.db.preferences.setFailWrites(false);
        rig.preps->addPrep("chili");
        QVERIFY(waitUntil([&] { return card->dismissed(); }));
        QCOMPARE(rig.db.preferences.value(WelcomeChecklist::dismissedKey), QVariant(true));
    }

    void failedBrowseWriteLeavesTheItemUndone() {
        Rig rig;
        rig.loadPreps({});
        rig.db.preferences.setFailWrites(true);
        LogCapture log;
        auto card = rig.open();
        QVERIFY(waitUntil([&] { return card->shown(); }));
        card->activate(0);
        QCOMPARE(rig.tabs.index(), int(TabRouter::Recipes));
        QVERIFY(waitUntil([&] { return log.contains("WelcomeChecklist: failed to store welcome_step1"); }));
        QVERIFY(!card->browsed());
        QCOMPARE(done(*card), (QList<bool>{false, false, false}));
    }
};

QTEST_MAIN(TestWelcomeChecklist)
#include "tst_welcomechecklist.moc"
