/*
 * Maps recipe ids and step ids to the paths of their pictures. Two hand-written row tables are the
 * source; the first look-up turns them into hashes of full paths, which then stay unchanged until
 * the program ends. Look-ups by id read the hashes and hand out pointers or references into them,
 * so callers get no copy and own nothing. The functions that list ids read the rows instead,
 * because a hash does not keep their order.
 */
#include "data/picturetables.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <initializer_list>

namespace {

// Both folders end in a slash because file names are appended to them directly.
const QString recipeDir = QStringLiteral("assets/images/recipes/");
const QString stepDir = QStringLiteral("assets/images/recipes/steps/");

// Plain C strings keep the recipe table constexpr; Tables makes the QStrings. They are converted
// as Latin-1, so ids and file names here must stay within ASCII to read the same in a UTF-8
// source.
struct RecipePictureRow {
    const char* recipeId;
    const char* file;
};

// Table order matters only for recipePictureIds().
constexpr std::array<RecipePictureRow, 39> recipeRows{{
    {"chicken-burrito-bowl", "hp_chicken_burrito.png"},
    {"slow-cooker-carnitas-burrito-bowls", "carnitas_burrito.png"},
    {"slow-cooker-3-bean-turkey-chili", "turkey_chili.png"},
    {"easy-korean-beef-bowls", "korean_beef.png"},
    {"easy-thai-basil-chicken", "thai_basil.png"},
    {"honey-sriracha-salmon-rice-bowls", "honey_sriracha_salmon.png"},
    {"spicy-peanut-tofu-bowls", "peanut_tofu.png"},
    {"classic-baked-ziti", "baked_ziti.png"},
    {"italian-turkey-meatball-sheet-pan", "turkey_meatball.png"},
    {"greek-chicken-meal-prep-bowls", "greek_chicken.png"},
    {"mediterranean-farro-salad-with-spiced-chickpeas", "farro_chickpeas.png"},
    {"lemon-chili-shrimp-quinoa-bowls", "shrimp_quinoa.png"},
    {"chicken-shawarma-bowls", "chicken_shawarma.png"},
    {"beef-kofta-meatballs-with-roasted-vegetables", "beef_kofta.png"},
    {"instant-pot-moroccan-chicken", "moroccan_chicken.png"},
    {"slow-cooker-butter-chicken", "butter_chicken.png"},
    {"easy-red-lentil-dal", "red_lentil_dal.png"},
    {"cauliflower-chickpea-masala", "cauliflower_masala.png"},
    {"fruit-on-the-bottom-overnight-oats", "overnight_oats.png"},
    {"sk-pasta-bolognese", "bolognese.png"},
    {"sk-turkey-bolognese", "turkey_bolognese.png"},
    {"bb-skillet-lasagna", "skillet_lasagna.png"},
    {"bb-spaghetti-carbonara", "carbonara.png"},
    {"bb-weeknight-pasta-sauce", "weeknight_pasta.png"},
    {"bb-creamy-tomato-spinach-pasta", "creamy_tomato_pasta.png"},
    {"bb-italian-wonderpot", "wonderpot_pasta.png"},
    {"sk-italian-wedding-soup", "wedding_soup.png"},
    {"bbc-cottage-pie", "cottage_pie.png"},
    {"bbc-easy-chicken-fajitas", "chicken_fajitas.png"},
    {"sk-air-fryer-greek-chicken", "greek_air_fryer.png"},
    {"sk-greek-shrimp-saganaki", "greek_shrimp_saganaki.png"},
    {"bb-texas-chili", "texas_chili.png"},
    {"bb-creamy-white-chicken-chili", "white_chicken_chili.png"},
    {"bb-ranch-chicken-meal-prep", "ranch_chicken.png"},
    {"bb-pesto-chicken-vegetables", "pesto_chicken.png"},
    {"sk-garlic-ginger-chicken-stirfry", "garlic_ginger_chicken.png"},
    {"sps-spicy-tofu-noodle", "spicy_tofu_noodle.png"},
    {"bb-hot-sour-soup-tofu", "hot_sour_soup.png"},
    {"bb-moroccan-lentil-stew", "moroccan_lentil_stew.png"},
}};

// Keep one row per recipe. A second row would be merged into the same hash with its numbering
// starting at 1 again, while stepPictureIds would report the first row only.
struct StepPictureRow {
    const char* recipeId;
    const char* prefix;
    std::initializer_list<const char*> stepIds; // picture 1 first
};

// The order inside a row is meaningful: a picture's number is the position of its step id in the
// list, not the number in the id. Inserting an id in the middle renumbers every picture after it,
// so the files would have to be renamed too.
const std::array<StepPictureRow, 39> stepRows{{
    {"chicken-burrito-bowl", "cbb", {"step_0", "step_1", "step_2", "step_3", "step_4", "step_5"}},
    {"slow-cooker-carnitas-burrito-bowls", "car", {"step_1", "step_3", "step_12", "step_9", "step_14"}},
    {"slow-cooker-3-bean-turkey-chili", "tch", {"step_0", "step_1", "step_3"}},
    {"easy-korean-beef-bowls", "kor", {"step_0", "step_1", "step_2", "step_4", "step_5"}},
    {"easy-thai-basil-chicken", "thb", {"step_0", "step_1", "step_4", "step_5"}},
    {"honey-sriracha-salmon-rice-bowls", "hss", {"step_1", "step_3", "step_4", "step_5"}},
    {"spicy-peanut-tofu-bowls", "spt", {"step_0", "step_1", "step_3", "step_4"}},
    {"classic-baked-ziti", "bz", {"step_0", "step_2", "step_4", "step_6", "step_8"}},
    {"italian-turkey-meatball-sheet-pan", "tmb", {"step_1", "step_4", "step_6"}},
    {"greek-chicken-meal-prep-bowls", "gck", {"step_1", "step_2", "step_3"}},
    {"mediterranean-farro-salad-with-spiced-chickpeas", "frr", {"step_0", "step_1", "step_2"}},
    {"lemon-chili-shrimp-quinoa-bowls", "shq", {"step_0", "step_3", "step_5"}},
    {"chicken-shawarma-bowls", "csh", {"step_4", "step_5", "step_7", "step_8"}},
    {"beef-kofta-meatballs-with-roasted-vegetables", "kof", {"step_2", "step_4", "step_5", "step_6"}},
    {"instant-pot-moroccan-chicken", "mor", {"step_3", "step_6", "step_7"}},
    {"slow-cooker-butter-chicken", "btr", {"step_2", "step_3"}},
    {"easy-red-lentil-dal", "dal", {"step_2", "step_4", "step_5"}},
    {"cauliflower-chickpea-masala", "cfm", {"step_3", "step_4", "step_5"}},
    {"fruit-on-the-bottom-overnight-oats", "oat", {"step_0", "step_1", "step_2"}},
    {"bb-skillet-lasagna", "skl", {"step_0", "step_3", "step_7", "step_8"}},
    {"bb-spaghetti-carbonara", "cbn", {"step_1", "step_2", "step_4", "step_6"}},
    {"bb-weeknight-pasta-sauce", "wnp", {"step_0", "step_2", "step_4"}},
    {"bb-creamy-tomato-spinach-pasta", "ctp", {"step_1", "step_2", "step_4"}},
    {"bb-italian-wonderpot", "iwp", {"step_0", "step_3", "step_4"}},
    {"sk-italian-wedding-soup", "iws", {"step_1", "step_5", "step_7"}},
    {"bbc-cottage-pie", "cot", {"step_4", "step_6", "step_8"}},
    {"bbc-easy-chicken-fajitas", "fjt", {"step_2", "step_4", "step_7"}},
    {"sk-air-fryer-greek-chicken", "afg", {"step_1", "step_4", "step_7"}},
    {"sk-greek-shrimp-saganaki", "sag", {"step_2", "step_3", "step_5"}},
    {"bb-texas-chili", "tex", {"step_1", "step_4", "step_6"}},
    {"bb-creamy-white-chicken-chili", "wcc", {"step_1", "step_3", "step_5"}},
    {"bb-ranch-chicken-meal-prep", "rch", {"step_2", "step_5", "step_7"}},
    {"bb-pesto-chicken-vegetables", "pcv", {"step_1", "step_4", "step_6"}},
    {"sk-garlic-ginger-chicken-stirfry", "ggc", {"step_3", "step_5", "step_7"}},
    {"sps-spicy-tofu-noodle", "tnd", {"step_1", "step_2", "step_4"}},
    {"bb-hot-sour-soup-tofu", "hsr", {"step_1", "step_3", "step_5"}},
    {"bb-moroccan-lentil-stew", "mls", {"step_2", "step_4", "step_5"}},
    {"sk-pasta-bolognese", "blg", {"step_1", "step_4", "step_5"}},
    {"sk-turkey-bolognese", "tbl", {"step_0", "step_3", "step_4"}},
}};

// Built once, read-only afterwards.
struct Tables {
    // Recipe id to full picture path.
    QHash<QString, QString> recipes;
    // Recipe id, then step id, to full picture path. Step ids such as "step_1" repeat across
    // recipes, so they mean nothing without the recipe.
    QHash<QString, QHash<QString, QString>> steps;
    // Indexed by fallbackRecipePicture, whose modulo must equal the size of this array.
    std::array<QString, 4> fallback;
    int stepCount = 0;

    // Fills everything in one go, so no look-up ever has to add an entry and the addresses of the
    // stored strings stay put.
    Tables() {
        recipes.reserve(qsizetype(recipeRows.size()));
        for (const RecipePictureRow& row : recipeRows)
            recipes.insert(QString::fromLatin1(row.recipeId), recipeDir + QString::fromLatin1(row.file));
        for (const StepPictureRow& row : stepRows) {
            // operator[] creates the recipe's inner table on first use; the look-ups use
            // constFind, which never adds one.
            QHash<QString, QString>& table = steps[QString::fromLatin1(row.recipeId)];
            // Restarts for each recipe, so every recipe's pictures begin at 1.
            int n = 0;
            for (const char* stepId : row.stepIds) {
                ++n;
                // For the carnitas row, prefix "car", the third id is "step_12", so that step gets
                // "car_step_3.png", and "step_9" after it gets "car_step_4.png".
                table.insert(QString::fromLatin1(stepId), stepDir + QString::fromLatin1(row.prefix) +
                                                              QStringLiteral("_step_") + QString::number(n) +
                                                              QStringLiteral(".png"));
            }
            // Counts listed ids, not hash entries: an id repeated within a row would count twice
            // but be stored once.
            stepCount += n;
        }
        // The order decides which recipe gets which picture: index 0 gets the curry, 1 the buddha
        // bowl, 2 the miso chicken, 3 the salmon bowl, and 4 the curry again.
        fallback = {recipeDir + QStringLiteral("chicken_curry.png"), recipeDir + QStringLiteral("buddha_bowl.png"),
                    recipeDir + QStringLiteral("miso_chicken.png"), recipeDir + QStringLiteral("salmon_bowl.png")};
    }
};

// A function-local static is built on the first call, and C++ makes that safe when several threads
// call at once. Later calls only read.
const Tables& tables() {
    static const Tables instance;
    return instance;
}

} // namespace

// The pointer leads into the shared table: it stays valid until the tables are destroyed at
// program exit, and must not be deleted.
const QString* recipePicture(const QString& recipeId) {
    const auto& table = tables().recipes;
    const auto it = table.constFind(recipeId);
    return it == table.constEnd() ? nullptr : &*it;
}

// In C++ the remainder takes the sign of the dividend, so the second step lifts it: -1 % 4 is -1,
// plus 4 is 3, and 3 % 4 stays 3. For 5 it goes 1, 5, 1.
const QString& fallbackRecipePicture(int index) {
    // A negative index never comes from an asset position; keep it in range anyway.
    const int slot = ((index % 4) + 4) % 4;
    return tables().fallback[size_t(slot)];
}

// Two look-ups, recipe first; an unknown recipe ends the search before the step id is considered.
// The result points into the shared table, as recipePicture's does.
const QString* stepPicture(const QString& recipeId, const QString& stepId) {
    const auto& all = tables().steps;
    const auto table = all.constFind(recipeId);
    if (table == all.constEnd())
        return nullptr;
    const auto it = table->constFind(stepId);
    return it == table->constEnd() ? nullptr : &*it;
}

// Reads the rows rather than the hash, whose order is unspecified.
QStringList recipePictureIds() {
    QStringList ids;
    for (const RecipePictureRow& row : recipeRows)
        ids.append(QString::fromLatin1(row.recipeId));
    return ids;
}

int stepPictureCount() { return tables().stepCount; }

// A linear scan over the rows, since only they know the picture order. An unknown recipe gives an
// empty list, not an error.
QStringList stepPictureIds(const QString& recipeId) {
    for (const StepPictureRow& row : stepRows) {
        if (recipeId == QLatin1String(row.recipeId)) {
            QStringList ids;
            for (const char* stepId : row.stepIds)
                ids.append(QString::fromLatin1(stepId));
            return ids;
        }
    }
    return {};
}
