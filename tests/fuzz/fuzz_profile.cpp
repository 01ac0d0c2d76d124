// The stored profile (a text in the preferences): any text reads or is refused
// with a JsonError. A profile that reads writes back to text that reads to the
// same profile and writes the same text again.

#include "fuzzsupport.h"

#include "data/userprofile.h"

#include <optional>

using namespace strictjson;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    // The preferences hand the profile over as text.
    const QString stored = QString::fromUtf8(bytesOf(data, size));
    std::optional<UserProfile> profile;
    try {
        profile = UserProfile::fromJson(requireObject(parse(toStd(stored)), "profile"));
    } catch (const JsonError&) {
    }
    if (!profile)
        return 0;
    const std::string written = dump(profile->toJson());
    const UserProfile again = UserProfile::fromJson(parse(written));
    FUZZ_CHECK(again == *profile);
    FUZZ_CHECK(dump(again.toJson()) == written);
    return 0;
}
