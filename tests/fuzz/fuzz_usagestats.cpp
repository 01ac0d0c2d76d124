// The statistics answer: any body reads to the usage figures or is refused with
// a JsonError, and the text of its tree reads to the same figures.

#include "fuzzsupport.h"

#include "services/backendanswer.h"
#include "services/usagestats.h"

#include <optional>

using namespace strictjson;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    std::optional<Json> answer;
    std::optional<UsageStats> stats;
    try {
        answer = answerObject(bytesOf(data, size));
        stats = UsageStats::fromJson(*answer);
    } catch (const JsonError&) {
    }
    if (stats)
        FUZZ_CHECK(UsageStats::fromJson(answerObject(dumpBytes(*answer))) == *stats);
    return 0;
}
