/*
 * Builds what a cook session controller is constructed from, with in-memory or fake parts around a
 * real database in temporary directories. Constructing the fixture fills the catalog with four
 * recipes; a test then calls make() for a controller and stored() to see what was saved under its
 * storage key.
 */
#pragma once
// A catalog with a few known recipes, preferences in memory, a recording Live
// Activity channel and a fake clock: what a cook session controller needs.

#include "data/catalog.h"
#include "db/appdatabase.h"
#include "db/databaseconnection.h"
#include "state/cooksessioncontroller.h"

#include "memorypreferences.h"
#include "recordingmethodchannels.h"
#include "testsupport.h"

#include <memory>

inline Recipe testRecipe(const QString& id, const QString& name, int minutes, int steps) {
    Recipe recipe;
    recipe.id = id;
    recipe.name = name;
    recipe.minutes = minutes;
    // Step ids count from 0 but instructions from 1: step_0 reads "Step 1". Zero steps gives a
    // recipe with an empty list.
    for (int i = 0; i < steps; ++i) {
        RecipeStep step;
        step.id = QStringLiteral("step_%1").arg(i);
        step.instruction = QStringLiteral("Step %1").arg(i + 1);
        recipe.steps.append(step);
    }
    return recipe;
}

// Member order matters: the database opens inside directories, and the catalog is built from
// database and assets.
struct CookFixture {
    TempAppDirectories directories;
    AppDatabase database{openConnection(directories)};
    FakeAssetBundle assets;
    Catalog catalog{database, assets};
    MemoryPreferences preferences;
    RecordingMethodChannels channels;
    FakeClock clock;

    CookFixture() {
        catalog.addImported(testRecipe(QStringLiteral("t-curry"), QStringLiteral("Chicken Curry"), 30, 3));
        catalog.addImported(testRecipe(QStringLiteral("t-stew"), QStringLiteral("Bean Stew"), 20, 2));
        catalog.addImported(testRecipe(QStringLiteral("t-salad"), QStringLiteral("Grain Salad"), 10, 4));
        catalog.addImported(testRecipe(QStringLiteral("t-chili"), QStringLiteral("Veggie Chili"), 45, 5));
    }

    // Without a store the controller gets the fixture's own preferences, the only ones stored()
    // reads.
    [[nodiscard]] std::unique_ptr<CookSessionController> make(PreferencesStore* store = nullptr) {
        return std::make_unique<CookSessionController>(catalog, store ? *store : preferences, channels, clock);
    }

    [[nodiscard]] QString stored() const { return preferences.value(CookSessionController::storageKey).toString(); }
};
