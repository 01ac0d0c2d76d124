// The quantity reader and scaling: any text, servings and portions scale without
// failing, and a number read is finite and not negative. The plan keeps the
// text at equal servings and portions; a recipe without servings keeps every
// text, and one that is not read stays as it is; a rewritten quantity keeps the
// words after the number (only numbers that restate it change), reads again,
// and its number reads back within the tenth it was rounded to. The recipe
// views' normal form is final: rewriting it changes nothing. A total written
// from a reading reads again too.

#include "fuzzsupport.h"

#include "utils/quantityscaling.h"

#include <cmath>

using namespace QuantityScaling;

namespace {

// The text without its numbers and blanks: what scaling never changes.
QString words(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (!c.isNumber() && !c.isSpace() && c != u'.' && c != u',' && c != u'/' && c != QChar(0x2044))
            out += c;
    }
    return out;
}

} // namespace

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
    if (value < 0 || portions < 0)
        return 0;
    FUZZ_CHECK(words(scaled).endsWith(words(reading->rest)));
    if (scaled != text)
        FUZZ_CHECK(read(scaled).has_value());
    const std::optional<Reading> back = read(formatNumber(value));
    FUZZ_CHECK(back && back->rest.isEmpty());
    FUZZ_CHECK(std::fabs(back->value - value) <= 0.05 + 1e-9 * value);
    if (const std::optional<QString> total = write(*reading, value + reading->value))
        FUZZ_CHECK(read(*total).has_value());
    return 0;
}
