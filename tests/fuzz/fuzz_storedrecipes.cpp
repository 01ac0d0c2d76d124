// The stored imported recipes: rows of any text, each read or refused on its
// own. A row that reads gives the recipe its Json tree gives (the import flow's
// path), and a row that does not read carries the error.

#include "fuzzsupport.h"

#include "data/recipeasset.h"

#include <optional>

using namespace strictjson;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    // Rows are separated by a form feed; a row's text is what the database hands back.
    QList<DbRecipe> rows;
    for (const QByteArray& blob : bytesOf(data, size).split('\f'))
        rows.append(
            DbRecipe{QStringLiteral("r%1").arg(rows.size()), QString::fromUtf8(blob), QStringLiteral("imported")});
    const std::vector<StoredRecipe> stored = readStoredRecipes(rows);
    FUZZ_CHECK(qsizetype(stored.size()) == rows.size());
    for (size_t i = 0; i < stored.size(); ++i) {
        FUZZ_CHECK(stored[i].recipe.has_value() == stored[i].error.isEmpty());
        if (stored[i].recipe)
            FUZZ_CHECK(Recipe::fromImported(parse(rows.at(qsizetype(i)).jsonBlob.toUtf8())) == *stored[i].recipe);
    }
    return 0;
}
