// The shipped recipe asset, read through the app's own readers: every recipe reads,
// its ids match the picture tables, its steps and ingredients refer to each other
// consistently, its equipment and tags come from the known vocabularies, and every
// filter the app offers finds at least one recipe. Each fault names recipe and key.

#include "awaittask.h"
#include "data/catalog.h"
#include "data/picturetables.h"
#include "db/appdatabase.h"
#include "db/databaseconnection.h"
#include "platform/assetbundle.h"
#include "testsupport.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace strictjson;

namespace {

// Reads the shipped recipe asset once and then checks the data itself, not the reader, against the
// lists below and the picture tables. Qt Test runs initTestCase first; it fills m_recipes and
// m_readFaults, and the later slots use the recipes without changing them. The checks gather
// faults in a list and report them together, so one run shows all that a slot found. The last slot
// takes the other way in, loading the asset through a Catalog with a temporary database.
const QSet<QString> equipmentKeys{"knife",      "cutting_board", "bowl",        "whisk",       "pan",        "pot",
                                  "stovetop",   "oven",          "sheet_pan",   "spatula",     "colander",   "blender",
                                  "containers", "air_fryer",     "instant_pot", "rice_cooker", "slow_cooker"};
const QStringList mealTypes{"breakfast", "lunch", "dinner", "snack"};
const QStringList diets{"vegan",    "vegetarian", "pescatarian", "gluten-free",       "dairy-free",
                        "low-carb", "paleo",      "whole30",     "mediterranean-diet"};
// Of these goals only weight-loss and high-protein are also tag pills. The other two are allowed
// as tags, but no test demands a recipe for them.
const QStringList goals{"weight-loss", "low-calorie", "high-protein", "maintenance"};
const QStringList cuisines{"asian",          "italian",  "mediterranean", "mexican", "indian",
                           "middle-eastern", "moroccan", "american",      "korean"};
// Overlaps the lists above on purpose of its use: each pill has to find a recipe. All of them must
// also be in those lists, or a recipe carrying the tag would be reported as unknown.
const QStringList tagPills{"breakfast",   "lunch",       "dinner",         "snack",        "vegan",
                           "vegetarian",  "gluten-free", "dairy-free",     "high-protein", "low-carb",
                           "weight-loss", "pescatarian", "mexican",        "asian",        "mediterranean",
                           "italian",     "indian",      "middle-eastern", "american"};

QString verdict(const QStringList& faults) { return faults.join(QLatin1Char('\n')); }

} // namespace

class TestRecipeAsset : public QObject {
    Q_OBJECT

    QByteArray m_bytes;
    QList<Recipe> m_recipes; // those that read
    // One line per element that threw a JsonError. They are kept for everyRecipeReads because a
    // failure in initTestCase would keep the other slots from running.
    QStringList m_readFaults;

    // True when the recipe's steps depend on each other in a cycle.
    static bool hasCycle(const Recipe& recipe) {
        // Maps each step to the steps it depends on. A repeated step id would overwrite the
        // earlier entry; stepsAndReferences reports such ids separately.
        QHash<QString, QStringList> edges;
        for (const RecipeStep& step : recipe.steps)
            edges.insert(step.id, step.dependsOn);
        QHash<QString, int> state; // 1 = on the path, 2 = done
        // Depth-first search. It is held in a std::function because the lambda has to call itself
        // by name. A step not yet visited has no entry, and value() then gives 0.
        std::function<bool(const QString&)> visit = [&](const QString& id) {
            const int s = state.value(id);
            // Reaching a step that is still on the path closes a cycle: with A depending on B and
            // B on A, the search goes A, B and meets A in state 1.
            if (s == 1)
                return true;
            // A finished step reached by a second route is no cycle. If D depends on B and C, and
            // both depend on A, then A is already done when C asks for it.
            if (s == 2)
                return false;
            state.insert(id, 1);
            // A dependency that names no step has an empty list here and ends the search
            // harmlessly, so unknown ids do not count as cycles.
            for (const QString& next : edges.value(id)) {
                if (visit(next))
                    return true;
            }
            // Set only after all dependencies have returned. Marking the step done earlier would
            // hide a cycle that leads back to it.
            state.insert(id, 2);
            return false;
        };
        // Starts from every step, because separate groups of steps need not be reachable from the
        // first one.
        for (const RecipeStep& step : recipe.steps) {
            if (visit(step.id))
                return true;
        }
        return false;
    }

private slots:
    void initTestCase() {
        // With the variable unset the path starts at /assets, and the check below fails with that
        // path as its message.
        const QString path = qEnvironmentVariable("LARDERLY_SOURCE_DIR") + QStringLiteral("/assets/data/recipes.json");
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        m_bytes = file.readAll();
        // The bundled copy is the same file.
        QCOMPARE(ResourceAssetBundle().load(QString::fromLatin1(Catalog::assetPath)), m_bytes);

        const Json elements = parse(m_bytes);
        // Iterating over an object would visit its values, so the array is checked before the
        // loop.
        QVERIFY(elements.is_array());
        int index = 0;
        for (const Json& element : elements) {
            // The name is worked out before reading, so a recipe with a bad id can still be named:
            // the third element without a string id becomes "#2". The order of the conditions
            // keeps the lookup to objects that have the key.
            const QString name = element.is_object() && element.contains("id") && element["id"].is_string()
                                     ? toQString(element["id"].get<std::string>())
                                     : QStringLiteral("#%1").arg(index);
            try {
                m_recipes.append(Recipe::fromJson(element, index));
            } catch (const JsonError& e) {
                m_readFaults.append(QStringLiteral("recipe %1: key \"%2\": %3")
                                        .arg(name, QString::fromStdString(e.key()), QString::fromUtf8(e.what())));
            }
            // Counts failed elements too, so the index passed to the reader stays the position in
            // the array, on which fallback pictures depend.
            ++index;
        }
    }

    void everyRecipeReads() { QVERIFY2(m_readFaults.isEmpty(), qPrintable(verdict(m_readFaults))); }

    // Compares the two sets of ids in both directions. A recipe that failed to read is not in
    // m_recipes, so its table entry is reported here as well.
    void idsMatchPictureTable() {
        QStringList faults;
        QSet<QString> seen;
        for (const Recipe& r : m_recipes) {
            if (seen.contains(r.id))
                faults.append(QStringLiteral("recipe %1: key \"id\" is used twice").arg(r.id));
            seen.insert(r.id);
        }
        const QStringList tableIds = recipePictureIds();
        for (const QString& id : tableIds) {
            if (!seen.contains(id))
                faults.append(QStringLiteral("recipe %1: in the picture table but not in the asset").arg(id));
        }
        for (const QString& id : std::as_const(seen)) {
            if (!tableIds.contains(id))
                faults.append(QStringLiteral("recipe %1: key \"id\" has no picture table entry").arg(id));
        }
        // The asset's own recipes, without the four built-in ones that the catalog adds.
        QCOMPARE(m_recipes.size(), 39);
        QVERIFY2(faults.isEmpty(), qPrintable(verdict(faults)));
    }

    void stepsAndReferences() {
        QStringList faults;
        for (const Recipe& r : m_recipes) {
            // Both sets are complete before any reference is checked, so a step may depend on one
            // that is listed after it.
            QSet<QString> stepIds, ingredientIds;
            for (const Ingredient& i : r.ingredients) {
                if (ingredientIds.contains(i.id))
                    faults.append(QStringLiteral("recipe %1: ingredient \"%2\" listed twice").arg(r.id, i.id));
                ingredientIds.insert(i.id);
            }
            for (const RecipeStep& s : r.steps) {
                if (s.id.isEmpty() || stepIds.contains(s.id))
                    faults.append(QStringLiteral("recipe %1: step id \"%2\" empty or repeated").arg(r.id, s.id));
                stepIds.insert(s.id);
            }
            // Checked in one direction: a pictured step must exist, but a step may go without a
            // picture.
            for (const QString& pictured : stepPictureIds(r.id)) {
                if (!stepIds.contains(pictured))
                    faults.append(QStringLiteral("recipe %1: pictured step \"%2\" does not exist").arg(r.id, pictured));
            }
            for (const RecipeStep& s : r.steps) {
                for (const QString& dep : s.dependsOn) {
                    // A step that depends on itself is reported here and again by hasCycle, since
                    // it is a cycle of length one.
                    if (!stepIds.contains(dep) || dep == s.id)
                        faults.append(QStringLiteral("recipe %1: step %2: depends_on \"%3\"").arg(r.id, s.id, dep));
                }
                for (const QString& used : s.ingredientsUsed) {
                    if (!ingredientIds.contains(used))
                        faults.append(
                            QStringLiteral("recipe %1: step %2: ingredients_used \"%3\"").arg(r.id, s.id, used));
                }
                for (const QString& tool : s.equipment) {
                    if (!equipmentKeys.contains(tool))
                        faults.append(QStringLiteral("recipe %1: step %2: equipment \"%3\"").arg(r.id, s.id, tool));
                }
                if (s.instruction.isEmpty())
                    faults.append(QStringLiteral("recipe %1: step %2: instruction is empty").arg(r.id, s.id));
            }
            if (hasCycle(r))
                faults.append(QStringLiteral("recipe %1: depends_on forms a cycle").arg(r.id));
            if (r.steps.isEmpty() || r.ingredients.isEmpty())
                faults.append(QStringLiteral("recipe %1: no steps or no ingredients").arg(r.id));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(verdict(faults)));
    }

    void tagsFromVocabularies() {
        // The tag "meal-prep" belongs to none of the four lists, so it is added by hand.
        const QStringList known = mealTypes + diets + goals + cuisines + QStringList{"meal-prep"};
        QStringList faults;
        for (const Recipe& r : m_recipes) {
            for (const QString& tag : r.tags) {
                if (!known.contains(tag))
                    faults.append(QStringLiteral("recipe %1: tags: unknown tag \"%2\"").arg(r.id, tag));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(verdict(faults)));
    }

    void everyFilterFindsARecipe() {
        QStringList faults;
        // Looks for the exact tag text in each recipe's tags. A tag that is in two lists, such as
        // "vegan", is reported once for each when no recipe has it.
        const auto check = [&](const QStringList& tags, const char* what) {
            for (const QString& tag : tags) {
                const bool found = std::any_of(m_recipes.begin(), m_recipes.end(),
                                               [&](const Recipe& r) { return r.tags.contains(tag); });
                if (!found)
                    faults.append(QStringLiteral("%1 \"%2\" selects no recipe").arg(QLatin1String(what), tag));
            }
        };
        check(tagPills, "tag pill");
        check(diets, "diet");
        check(cuisines, "cuisine");
        QVERIFY2(faults.isEmpty(), qPrintable(verdict(faults)));
    }

    void catalogLoadsTheBundledAsset() {
        // Declaration order matters: the catalog is built on the database and the bundle, and the
        // database on the directories. Locals are destroyed in reverse, so each goes before what
        // it was built on.
        TempAppDirectories dirs;
        AppDatabase db(openConnection(dirs));
        const ResourceAssetBundle assets;
        Catalog catalog(db, assets);
        awaitTask(catalog.initRecipes());
        // 4 built-in recipes plus the 39 of the asset. The built-in ones come first, so index 4 is
        // the first asset recipe.
        QCOMPARE(catalog.recipes().size(), 43);
        QCOMPARE(catalog.recipes().at(4).id, m_recipes.first().id);
        // The copy into the database can still be running once the recipes are loaded, so the test
        // waits for it to end before asking the database.
        QVERIFY(waitUntil([&] { return !catalog.isCopyingAsset(); }));
        QVERIFY(awaitTask(db.hasBundledRecipes()));
    }
};

QTEST_GUILESS_MAIN(TestRecipeAsset)
#include "tst_recipeasset.moc"
