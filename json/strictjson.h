#pragma once
// Strict reading and writing of JSON documents.
//
// Every stored form and wire format of the app fixes its key order and tells
// integers ("10") from numbers with a fraction ("10.0"). nlohmann's ordered_json
// keeps both facts; this layer adds typed getters that fail with an error naming
// the key, so readers stay short and never catch.

#include <nlohmann/json.hpp>

#include <QString>
#include <QStringList>

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace strictjson {

using Json = nlohmann::ordered_json;

// A value of the wrong JSON type, a missing required key, or text that is not JSON.
class JsonError : public std::runtime_error {
public:
    JsonError(std::string key, const std::string& message);
    [[nodiscard]] const std::string& key() const noexcept { return m_key; }

private:
    std::string m_key;
};

// Parses text; a syntax error becomes a JsonError (key "$"), and so do a NUL byte and
// nesting deeper than 512 levels (textrules.h). A leading UTF-8 byte order mark is skipped.
[[nodiscard]] Json parse(std::string_view text);
[[nodiscard]] Json parse(const QByteArray& utf8);
[[nodiscard]] inline Json parse(const char* text) { return parse(std::string_view(text)); }

// A reader that takes the values of a text as they come (nlohmann's SAX
// interface) instead of a tree: a large text's tree is many times its size.
class ValueReader : public nlohmann::json_sax<Json> {
public:
    bool binary(binary_t&) final { return true; } // JSON text holds none
    // Thrown on, to become the JsonError `parse` throws.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) final { throw e; }
};
// Reads text into `reader` under the rules of `parse`, with its errors; false
// when the reader stopped.
bool parseInto(std::string_view text, ValueReader& reader);
// Serialises compactly in insertion order; doubles keep a fraction mark (2.0 -> "2.0").
[[nodiscard]] std::string dump(const Json& value);
[[nodiscard]] QByteArray dumpBytes(const Json& value);

[[nodiscard]] QString toQString(const std::string& utf8);
[[nodiscard]] std::string toStd(const QString& text);

// The value must be an object; `what` names it in the error.
const Json& requireObject(const Json& value, std::string_view what);

// ---- keys of an object -------------------------------------------------------
// A key is "absent" when missing or null. Getters take the object and the key.

[[nodiscard]] bool isAbsent(const Json& object, std::string_view key);

[[nodiscard]] QString requireString(const Json& object, std::string_view key);
[[nodiscard]] QString optString(const Json& object, std::string_view key, const QString& fallback = {});
[[nodiscard]] std::optional<QString> optionalString(const Json& object, std::string_view key);

[[nodiscard]] bool requireBool(const Json& object, std::string_view key);
[[nodiscard]] bool optBool(const Json& object, std::string_view key, bool fallback);

// "Integer" keys: a number written without fraction or exponent. 10.0 is refused.
[[nodiscard]] std::int64_t requireInteger(const Json& object, std::string_view key);
[[nodiscard]] std::int64_t optInteger(const Json& object, std::string_view key, std::int64_t fallback);

// "Number" keys: integer or fraction, cut toward zero (512.7 -> 512). NaN, infinities and
// values outside the 64-bit range are errors.
[[nodiscard]] std::int64_t requireTruncated(const Json& object, std::string_view key);
[[nodiscard]] std::int64_t optTruncated(const Json& object, std::string_view key, std::int64_t fallback);
[[nodiscard]] std::optional<std::int64_t> optionalTruncated(const Json& object, std::string_view key);

// Any number as a double.
[[nodiscard]] double requireDouble(const Json& object, std::string_view key);
[[nodiscard]] double optDouble(const Json& object, std::string_view key, double fallback);

// Arrays whose elements must all be strings; absent gives an empty list.
[[nodiscard]] QStringList optStringList(const Json& object, std::string_view key);
[[nodiscard]] QStringList requireStringList(const Json& object, std::string_view key);

// Pointers into the object, or nullptr when absent. The value is type-checked.
[[nodiscard]] const Json* optArray(const Json& object, std::string_view key);
[[nodiscard]] const Json* optObject(const Json& object, std::string_view key);
const Json& requireArray(const Json& object, std::string_view key);
const Json& requireObjectAt(const Json& object, std::string_view key);

// Keys read but not kept: present values must still have the right type.
enum class Kind { String, Bool, Number, Integer, Array, Object };
void checkOptional(const Json& object, std::string_view key, Kind kind);

// Conversions of a single value (array elements, top-level values).
[[nodiscard]] QString asString(const Json& value, std::string_view what);
[[nodiscard]] std::int64_t asInteger(const Json& value, std::string_view what);
[[nodiscard]] std::int64_t asTruncated(const Json& value, std::string_view what);
[[nodiscard]] double asDouble(const Json& value, std::string_view what);
[[nodiscard]] bool asBool(const Json& value, std::string_view what);

// Narrows a 64-bit value to a smaller integer type; out of range is an error naming `what`.
template <std::integral T>
[[nodiscard]] T narrow(std::int64_t value, std::string_view what) {
    if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
        value > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
        throw JsonError(std::string(what), "value out of range");
    return static_cast<T>(value);
}

// Builders for writers.
[[nodiscard]] Json fromStringList(const QStringList& list);
[[nodiscard]] Json str(const QString& text);

} // namespace strictjson
