// The strict JSON readers: any text reads or is refused with a JsonError. A text
// that reads writes back to text that reads to the same value. Parsed text
// (simdjson) reads what the Json tree reads, to the same value, and refuses
// more only for numbers.

#include "fuzzsupport.h"

#include "jsonview.h"
#include "strictjson.h"

#include <optional>

using namespace strictjson;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text = textOf(data, size);

    std::optional<Json> tree;
    try {
        tree = parse(text);
    } catch (const JsonError&) {
    }
    if (tree) {
        const std::string written = dump(*tree);
        const Json again = parse(written);
        FUZZ_CHECK(again == *tree);
        FUZZ_CHECK(dump(again) == written);
    }

    std::string viewError;
    try {
        const ParsedText parsed(text);
    } catch (const JsonError& e) {
        viewError = e.what();
    }
    if (viewError.empty()) {
        FUZZ_CHECK(tree.has_value());
        // The compact text keeps every value as written, so it reads to the same tree.
        FUZZ_CHECK(parse(compactText(text)) == *tree);
    } else if (tree) {
        // Parsed text refuses more than the tree only for a number: an integer beyond 64 bits.
        FUZZ_CHECK(viewError.find("number") != std::string::npos);
    }
    return 0;
}
