#pragma once
// Records read straight from JSON text.
//
// Large inputs (the recipe asset, the stored recipes) are read where start-up
// waits for them, so they are parsed by simdjson into its compact read-only form
// instead of into a `Json` tree. The getters below have the names, the rules and
// the errors of the `Json` getters in strictjson.h: a value of the wrong type, a
// missing required key, an integer key written with a fraction or an exponent,
// and numbers that do not fit are JsonErrors naming the key. Parsing refuses what
// nlohmann's parser refuses (truncated text, invalid UTF-8, control characters in
// strings) and, stricter, integers beyond 64 bits; `requireObject` also refuses
// an object that names a key twice, which a `Json` tree silently collapses.

#include "strictjson.h"

#include <simdjson.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace strictjson {

// One value inside parsed text; valid while the ParsedText it came from lives.
class JsonView {
public:
    // Implicit, so that the elements of an array can be walked as views.
    JsonView(simdjson::dom::element element) : m_element(element) {}

    [[nodiscard]] bool isObject() const { return m_element.is_object(); }
    [[nodiscard]] bool isString() const { return m_element.is_string(); }
    [[nodiscard]] bool isNull() const { return m_element.is_null(); }
    // The text of a string value (unchecked: ask isString() first).
    [[nodiscard]] std::string_view text() const { return std::string_view(m_element.get_string().value_unsafe()); }
    // The value under `key` of an object, none when missing or null (unchecked: ask isObject() first).
    [[nodiscard]] std::optional<JsonView> find(std::string_view key) const;
    [[nodiscard]] const simdjson::dom::element& element() const { return m_element; }

private:
    simdjson::dom::element m_element;
};

// Parses text once; syntax errors, invalid UTF-8 and numbers that do not fit are
// a JsonError with key "$", and so are a NUL byte and nesting deeper than 512
// levels, with the errors `parse` gives (textrules.h). A leading UTF-8 byte
// order mark is skipped, as `parse` skips it, at the start of a whole text
// only: a value cut out of a larger one (an element of an array) is refused
// with one, as `parse` refuses it there. Small texts reuse a parser kept per
// thread, so many small records can be read on many threads without
// allocating a parser each.
class ParsedText {
public:
    enum class Part { WholeText, Value };

    explicit ParsedText(std::string_view text, Part part = Part::WholeText);
    explicit ParsedText(const QByteArray& utf8) : ParsedText(std::string_view(utf8.constData(), size_t(utf8.size()))) {}
    ~ParsedText();
    ParsedText(const ParsedText&) = delete;
    ParsedText& operator=(const ParsedText&) = delete;

    [[nodiscard]] JsonView root() const { return m_root; }

private:
    std::unique_ptr<simdjson::dom::parser> m_own; // when the thread's parser is busy or the text is large
    bool m_leased = false;
    JsonView m_root;
};

// The value must be an object that names no key twice; `what` names it in the error.
const JsonView& requireObject(const JsonView& value, std::string_view what);

[[nodiscard]] bool isAbsent(const JsonView& object, std::string_view key);

[[nodiscard]] QString requireString(const JsonView& object, std::string_view key);
[[nodiscard]] QString optString(const JsonView& object, std::string_view key, const QString& fallback = {});
[[nodiscard]] std::optional<QString> optionalString(const JsonView& object, std::string_view key);

[[nodiscard]] bool requireBool(const JsonView& object, std::string_view key);
[[nodiscard]] bool optBool(const JsonView& object, std::string_view key, bool fallback);

[[nodiscard]] std::int64_t requireInteger(const JsonView& object, std::string_view key);
[[nodiscard]] std::int64_t optInteger(const JsonView& object, std::string_view key, std::int64_t fallback);

[[nodiscard]] std::int64_t requireTruncated(const JsonView& object, std::string_view key);
[[nodiscard]] std::int64_t optTruncated(const JsonView& object, std::string_view key, std::int64_t fallback);
[[nodiscard]] std::optional<std::int64_t> optionalTruncated(const JsonView& object, std::string_view key);

[[nodiscard]] double requireDouble(const JsonView& object, std::string_view key);
[[nodiscard]] double optDouble(const JsonView& object, std::string_view key, double fallback);

[[nodiscard]] QStringList optStringList(const JsonView& object, std::string_view key);
[[nodiscard]] QStringList requireStringList(const JsonView& object, std::string_view key);

// The array under the key, none when absent; another type is an error.
[[nodiscard]] std::optional<simdjson::dom::array> optArray(const JsonView& object, std::string_view key);

void checkOptional(const JsonView& object, std::string_view key, Kind kind);

[[nodiscard]] QString asString(const JsonView& value, std::string_view what);
[[nodiscard]] std::int64_t asInteger(const JsonView& value, std::string_view what);
[[nodiscard]] std::int64_t asTruncated(const JsonView& value, std::string_view what);
[[nodiscard]] double asDouble(const JsonView& value, std::string_view what);
[[nodiscard]] bool asBool(const JsonView& value, std::string_view what);

// A number as `dump` writes it: 2 stays "2", 0.5 reads "0.5", 1e2 reads "100.0".
[[nodiscard]] std::string numberText(const JsonView& number);

// Valid JSON text without the whitespace outside strings, everything else as
// written (escapes, number forms, key order): the same value, compactly. Checks
// nothing, so the text must have been parsed successfully before.
[[nodiscard]] std::string compactText(std::string_view validJson);

} // namespace strictjson
