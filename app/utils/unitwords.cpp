/*
 * Looks unit words up in one fixed table of singular and plural pairs, each marked as a container
 * or a measure, and in a separate list of abbreviations. Every query lowers its word first and
 * passes it to a shared linear search, which compares one of the two columns. Only the plural
 * lookup goes back to the original spelling, to give its answer the same case.
 */
#include "utils/unitwords.h"

#include <algorithm>
#include <iterator>

namespace UnitWords {

namespace {

struct Word {
    const char16_t* singular;
    const char16_t* plural;
    bool container;
};

// clang-format off
constexpr Word table[] = {
    // containers
    {u"bag", u"bags", true},       {u"bottle", u"bottles", true}, {u"box", u"boxes", true},
    {u"can", u"cans", true},       {u"carton", u"cartons", true}, {u"jar", u"jars", true},
    {u"pack", u"packs", true},     {u"package", u"packages", true}, {u"tin", u"tins", true},
    // measures
    {u"bunch", u"bunches", false},      {u"clove", u"cloves", false},       {u"cup", u"cups", false},
    {u"dash", u"dashes", false},        {u"drop", u"drops", false},         {u"fillet", u"fillets", false},
    {u"gallon", u"gallons", false},     {u"gram", u"grams", false},         {u"handful", u"handfuls", false},
    {u"head", u"heads", false},         {u"kilogram", u"kilograms", false}, {u"leaf", u"leaves", false},
    {u"liter", u"liters", false},       {u"litre", u"litres", false},       {u"loaf", u"loaves", false},
    {u"milliliter", u"milliliters", false}, {u"millilitre", u"millilitres", false},
    {u"ounce", u"ounces", false},       {u"piece", u"pieces", false},       {u"pinch", u"pinches", false},
    {u"pint", u"pints", false},         {u"pound", u"pounds", false},       {u"quart", u"quarts", false},
    {u"sheet", u"sheets", false},       {u"slice", u"slices", false},       {u"sprig", u"sprigs", false},
    {u"stalk", u"stalks", false},       {u"stick", u"sticks", false},       {u"tablespoon", u"tablespoons", false},
    {u"teaspoon", u"teaspoons", false},
};

// Abbreviations, each for itself and for its plural.
constexpr const char16_t* abbreviations[] = {
    u"g",  u"gr",  u"kg",  u"mg",   u"ml",   u"cl",    u"dl",  u"l",   u"lb",  u"lbs", u"oz",
    u"fl", u"tsp", u"tsps", u"tbsp", u"tbsps", u"tbs", u"tbl", u"qt", u"pt", u"gal", u"cc",
};
// clang-format on

const Word* find(QStringView lower, bool plural) {
    // Matches whole words in one column only, so callers that accept either form search twice.
    // `lower` must already be in lower case, as the table is. The result points into the static
    // table and stays valid.
    const auto found = std::find_if(std::begin(table), std::end(table), [&](const Word& w) {
        return lower == QStringView(plural ? w.plural : w.singular);
    });
    return found == std::end(table) ? nullptr : found;
}

} // namespace

std::optional<QString> plural(QStringView word) {
    const QString lower = word.toString().toLower();
    const Word* entry = find(lower, false);
    // An empty word matches no entry and leaves here, so `front()` below always has a character to
    // read.
    if (!entry)
        return std::nullopt;
    const QString out = QString::fromUtf16(entry->plural);
    if (word == lower)
        return out;
    // Tested before the capitalised form: "BOX" gives "BOXES" here, while "Box" fails this test
    // and becomes "B" + "oxes" below. "bOx" fits neither and gets no plural.
    if (word == word.toString().toUpper())
        return out.toUpper();
    if (word.front().isUpper() && word.mid(1) == QStringView(lower).mid(1))
        return out.front().toUpper() + out.mid(1);
    return std::nullopt;
}

std::optional<QString> singular(QStringView word) {
    const Word* entry = find(word.toString().toLower(), true);
    return entry ? std::optional<QString>(QString::fromUtf16(entry->singular)) : std::nullopt;
}

bool isContainer(QStringView word) {
    const QString lower = word.toString().toLower();
    // "Jars" misses among the singulars and is found among the plurals. Abbreviations are not
    // searched, so "oz" is no container.
    const Word* entry = find(lower, false);
    if (!entry)
        entry = find(lower, true);
    return entry && entry->container;
}

bool isUnit(QStringView word) {
    const QString lower = word.toString().toLower();
    if (find(lower, false) || find(lower, true))
        return true;
    // Abbreviations match only as listed: "lbs" counts because it has its own entry, not because
    // it is derived from "lb".
    return std::any_of(std::begin(abbreviations), std::end(abbreviations),
                       [&](const char16_t* a) { return lower == QStringView(a); });
}

} // namespace UnitWords
