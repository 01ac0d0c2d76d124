#pragma once
// What the recipe screens' view models read, for their tests: a catalog
// holding the test's own recipes (over a database in a temporary folder), the
// plan cart, and haptics that are recorded.

#include "../state/dbfixture.h"
#include "data/catalog.h"
#include "recordinghaptics.h"
#include "state/cartcontroller.h"
#include "state/recipecatalog.h"
#include "widgets/hapticfeedback.h"

struct RecipeScreenFixture {
    DbFixture db;
    FakeAssetBundle assets;
    Catalog catalog{*db.database, assets};
    RecipeCatalog recipes{catalog};
    CartController cart;
    RecordingHaptics haptics;
    HapticFeedback feedback{haptics};
};
