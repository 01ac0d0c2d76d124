// The recipe readers over parsed text, as the asset's elements meet them: any
// text reads or is refused with a JsonError. A recipe that reads from text reads
// the same from the Json tree of that text (the import flow's path).

#include "fuzzsupport.h"

#include "data/recipe.h"
#include "jsonview.h"

#include <optional>

using namespace strictjson;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text = textOf(data, size);
    std::optional<Recipe> recipe;
    try {
        const ParsedText parsed(text);
        recipe = Recipe::fromView(parsed.root(), int(size % 7));
    } catch (const JsonError&) {
    }
    if (recipe)
        FUZZ_CHECK(Recipe::fromJson(parse(text), int(size % 7)) == *recipe);
    return 0;
}
