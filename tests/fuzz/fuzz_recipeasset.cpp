// The recipe asset reader: any text reads or is refused with a JsonError. An
// asset that reads is JSON the Json tree reads too, element by element to the
// same recipes, and the rows of its database copy read back to those recipes.

#include "fuzzsupport.h"

#include "data/recipeasset.h"
#include "jsonview.h"

#include <optional>

using namespace strictjson;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    std::optional<RecipeAsset> asset;
    try {
        asset = readRecipeAsset(bytesOf(data, size));
    } catch (const JsonError&) {
    }
    if (!asset)
        return 0;
    const qsizetype count = asset->recipes.size();
    FUZZ_CHECK(asset->ids.size() == count && qsizetype(asset->elements.size()) == count);

    const Json tree = parse(textOf(data, size));
    FUZZ_CHECK(tree.is_array() && qsizetype(tree.size()) == count);
    const QList<RecipesCompanion> rows = bundledRows(*asset);
    FUZZ_CHECK(rows.size() == count);
    for (qsizetype i = 0; i < count; ++i) {
        const Recipe& recipe = asset->recipes.at(i);
        FUZZ_CHECK(asset->ids.at(i) == recipe.id);
        FUZZ_CHECK(Recipe::fromJson(tree.at(size_t(i)), int(i)) == recipe);
        FUZZ_CHECK(rows.at(i).id == recipe.id);
        const ParsedText stored(rows.at(i).jsonBlob->toUtf8());
        FUZZ_CHECK(Recipe::fromView(stored.root(), int(i)) == recipe);
    }
    return 0;
}
