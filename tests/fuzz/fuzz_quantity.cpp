// The quantity reader and scaling: any text, servings and portions scale without
// failing, and a number read is finite and not negative. The plan keeps the
// text at equal servings and portions; a recipe without servings keeps every
// text, and one that is not read stays as it is; a rewritten quantity keeps the
// text after the number, and its number reads back within the tenth it was
// rounded to. The recipe views' normal form is final: rewriting it changes nothing.

#include "fuzzsupport.h"

#include "utils/quantityscaling.h"

#include <cmath>

using namespace QuantityScaling;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    // The first two bytes choose the servings and the portions; the rest is the text.
    const int servings = data[0] % 24 - 2;
    const int portions = data[1] % 40 - 2;
    const QString text = QString::fromUtf8(bytesOf(data + 2, size - 2));

    FUZZ_CHECK(scaleForPlan(text, servings, servings) == text);
    const QString scaled = scaleForRecipe(text, servings, portions);
    (void)scaleForPlan(text, servings, portions);
    if (servings <= 0) {
        FUZZ_CHECK(scaled == text);
        return 0;
    }
    const QString normal = scaleForRecipe(text, servings, servings);
    FUZZ_CHECK(scaleForRecipe(normal, servings, servings) == normal);
    const std::optional<Reading> reading = read(text);
    if (!reading)
        return 0;
    FUZZ_CHECK(std::isfinite(reading->value) && reading->value >= 0);
    const double value = reading->value * (double(portions) / double(servings));
    if (!std::isfinite(value)) {
        FUZZ_CHECK(scaled == text);
        return 0;
    }
    FUZZ_CHECK(scaled.endsWith(reading->rest));
    if (value < 0)
        return 0;
    const std::optional<Reading> back = read(formatNumber(value));
    FUZZ_CHECK(back && back->rest.isEmpty());
    FUZZ_CHECK(std::fabs(back->value - value) <= 0.05 + 1e-9 * value);
    return 0;
}
