// The split of a large array in chunks: for any text and any number of chunks,
// the same elements or the same error as the scan from front to back (which a
// text of fuzzing size always gets).

#include "fuzzsupport.h"

#include "arrayelements.h"
#include "strictjson.h"

#include <string>
#include <variant>
#include <vector>

using namespace strictjson;

namespace {

using Outcome = std::variant<std::vector<std::string_view>, std::string>;

template <typename Split>
Outcome outcome(Split split) {
    try {
        return split();
    } catch (const JsonError& e) {
        return std::string(e.what());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    // The first byte chooses the number of chunks; the rest is the text.
    const size_t chunks = size_t(data[0] % 16) + 1;
    const std::string_view text = textOf(data + 1, size - 1);
    const Outcome serial = outcome([&] { return splitArrayElements(text); });
    const Outcome chunked = outcome([&] { return splitArrayElementsInChunks(text, chunks); });
    FUZZ_CHECK(serial == chunked);
    return 0;
}
