// The pantry endpoints' answer (barcode lookup, photo recognition): any body
// reads or is refused with a JsonError. Every product read writes back to JSON
// that reads to the same product, as a scan job keeps it.

#include "fuzzsupport.h"

#include "services/backendanswer.h"

#include <optional>

using namespace strictjson;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    std::optional<QList<ScanResult>> items;
    try {
        items = pantryItems(bytesOf(data, size));
    } catch (const JsonError&) {
    }
    if (!items)
        return 0;
    for (const ScanResult& item : *items)
        FUZZ_CHECK(ScanResult::fromJson(parse(dump(item.toJson()))) == item);
    return 0;
}
