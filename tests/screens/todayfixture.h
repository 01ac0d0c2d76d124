#pragma once
// What the today view, the planning calendar and the prep sheet read, for
// their tests: a catalog of the test's recipes, preps seeded in the database
// before their controller loads, the meal plan, a cook session on a fake
// clock, the tab router and recorded haptics.

#include "../state/dbfixture.h"
#include "data/catalog.h"
#include "recordinganalyticssdk.h"
#include "recordinghaptics.h"
#include "recordingmethodchannels.h"
#include "services/analytics.h"
#include "services/config.h"
#include "state/cartcontroller.h"
#include "state/cooksessioncontroller.h"
#include "state/planningcontroller.h"
#include "state/prepcontroller.h"
#include "state/recipecatalog.h"
#include "state/tabrouter.h"
#include "widgets/appclock.h"
#include "widgets/hapticfeedback.h"

#include <memory>

inline Recipe testRecipe(const QString& id, const QString& name, int fridgeDays = 4, std::optional<int> calories = 420,
                         std::optional<int> protein = 32) {
    Recipe r;
    r.id = id;
    r.name = name;
    r.minutes = 35;
    r.calories = calories;
    r.proteinG = protein;
    r.fridgeDays = fridgeDays;
    return r;
}

struct TodayFixture {
    DbFixture db;
    FakeAssetBundle assets;
    Catalog catalog{*db.database, assets};
    RecipeCatalog recipes{catalog};
    FakeClock clock{QDateTime(QDate(2025, 3, 30), QTime(11, 0))}; // a Sunday
    AppClock appClock{clock};
    CartController cart;
    PlanningController planning;
    RecordingMethodChannels channels;
    CookSessionController cooking{catalog, db.preferences, channels, clock};
    Config config;
    RecordingAnalyticsSdk sdk;
    Analytics analytics{config, sdk};
    TabRouter tabs{analytics};
    RecordingHaptics haptics;
    HapticFeedback feedback{haptics};
    std::unique_ptr<PrepController> preps;

    TodayFixture() {
        catalog.addImported(testRecipe("chili", "Chili"));
        catalog.addImported(testRecipe("oats", "Overnight oats", 3, std::nullopt, std::nullopt));
        catalog.addImported(testRecipe("curry", "Green curry", 5, 600, std::nullopt));
    }

    // Preps as {id, remaining, total, days left}, stored before the controller loads them.
    void loadPreps(const QList<Prep>& rows) {
        for (const Prep& p : rows) {
            PrepsCompanion row;
            row.recipeId = p.recipeId;
            row.remaining = p.remaining;
            row.totalPortions = p.totalPortions;
            row.daysLeft = p.daysLeft;
            awaitTask(db.database->upsertPrep(row));
        }
        preps = std::make_unique<PrepController>(*db.database);
        QVERIFY(waitUntil([this] { return preps->isLoaded(); }));
    }
};

inline Prep prepOf(const QString& id, int remaining, int total, int daysLeft) {
    Prep p;
    p.recipeId = id;
    p.remaining = remaining;
    p.totalPortions = total;
    p.daysLeft = daysLeft;
    return p;
}
