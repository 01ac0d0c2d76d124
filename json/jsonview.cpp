/*
 * Reads typed values out of JSON text through simdjson's read-only form. A ParsedText checks and
 * parses the text, with the calling thread's parser when that is free and the text small enough,
 * otherwise with a parser of its own; the views it gives point into that parser's buffers. Getters
 * by key look the value up, take null for missing, and hand the value to the matching `as...`
 * conversion, where its type is checked. The `value_unsafe()` calls skip simdjson's own check, so
 * a type test has to come before each of them.
 */
#include "jsonview.h"

#include "textrules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

namespace strictjson {

namespace {

using simdjson::dom::element_type;

// A text above this size gets a parser of its own, so that the parser kept by a
// thread never holds on to the buffers of one large document.
constexpr size_t sharedParserLimit = 1 << 20;

// A parser that refuses nesting deeper than the other readers do. The depth is
// set with a first small allocation; the buffers grow as texts need, keeping it.
void limitNesting(simdjson::dom::parser& parser) {
    // A failed allocation is reported as lack of memory, not as a JsonError, since the text is not
    // at fault.
    if (parser.allocate(simdjson::dom::MINIMAL_DOCUMENT_CAPACITY, maxNesting) != simdjson::SUCCESS)
        throw std::bad_alloc();
}

// `busy` is set while a ParsedText holds the parser. A second parse with it would overwrite the
// document that the first one's views still read.
struct ThreadParser {
    ThreadParser() { limitNesting(parser); }
    simdjson::dom::parser parser;
    bool busy = false;
};

// Made on a thread's first call. Each thread sees only its own, so `busy` needs no lock.
ThreadParser& threadParser() {
    thread_local ThreadParser parser;
    return parser;
}

// The root points into the parser's document: it is valid until that parser parses again or is
// destroyed. Strings are copied into the document, so `text` itself need not outlive the call.
simdjson::dom::element parseWith(simdjson::dom::parser& parser, std::string_view text) {
    simdjson::dom::element root;
    if (const auto error = parser.parse(text.data(), text.size()).get(root)) {
        // Depth has its own error, so that a text nested too deeply is reported here as the tree
        // reader reports it.
        if (error == simdjson::DEPTH_ERROR)
            nestedTooDeep();
        throw JsonError("$", std::string("invalid JSON text: ") + simdjson::error_message(error));
    }
    return root;
}

// The "got" part of an error. Numbers are quoted; strings are named by type alone, so their text
// stays out of the message. `numberText` calls back here through `wrongType` only for a value that
// is no number, so the two cannot call each other endlessly.
std::string describe(const JsonView& value) {
    switch (value.element().type()) {
    case element_type::NULL_VALUE:
        return "null";
    case element_type::OBJECT:
        return "an object";
    case element_type::ARRAY:
        return "an array";
    case element_type::STRING:
        return "a string";
    case element_type::BOOL:
        return "a boolean";
    case element_type::INT64:
    case element_type::UINT64:
        return "the integer " + numberText(value);
    case element_type::DOUBLE:
        return "the number " + numberText(value);
    }
    return "an unsupported value";
}

// A string under "amount" where a number is due reads: expected a number, got a string. Being
// noreturn, it can end a function that must otherwise return a value.
[[noreturn]] void wrongType(std::string_view what, const char* expected, const JsonView& got) {
    throw JsonError(std::string(what), std::string("expected ") + expected + ", got " + describe(got));
}

// Guards the unchecked `JsonView::find`: a value that is no object throws here, under the key that
// was looked for.
std::optional<JsonView> find(const JsonView& object, std::string_view key) {
    if (!object.isObject())
        throw JsonError(std::string(key), "expected an object holding the key, got " + describe(object));
    return object.find(key);
}

// A key that holds null is reported as missing too.
JsonView require(const JsonView& object, std::string_view key) {
    const std::optional<JsonView> value = find(object, key);
    if (!value)
        throw JsonError(std::string(key), "required key is missing");
    return *value;
}

[[noreturn]] void duplicateKey(std::string_view key) {
    throw JsonError(std::string(key), "the key appears twice in one object");
}

// Objects of records are small: compare every pair on the stack; sort larger ones.
void requireDistinctKeys(simdjson::dom::object object) {
    constexpr size_t small = 32;
    std::array<std::string_view, small> seen;
    size_t count = 0;
    std::vector<std::string_view> many;
    for (const simdjson::dom::key_value_pair field : object) {
        if (count < small) {
            for (size_t i = 0; i < count; ++i) {
                if (seen[i] == field.key)
                    duplicateKey(field.key);
            }
            seen[count++] = field.key;
        } else {
            // From the 33rd key on, keys are only collected; they are compared after the loop.
            many.push_back(field.key);
        }
    }
    if (many.empty())
        return;
    // `many` has entries only once `seen` is full, so all 32 slots hold real keys. With 40 keys, 8
    // are in `many` and 32 join them; sorting then puts equal keys side by side.
    many.insert(many.end(), seen.begin(), seen.end());
    std::sort(many.begin(), many.end());
    const auto twice = std::adjacent_find(many.begin(), many.end());
    if (twice != many.end())
        duplicateKey(*twice);
}

QString toQString(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

// Short texts recur from record to record (ids, units, tags, equipment, step
// ids): each thread keeps those it has made and hands out shared copies, so a
// large read allocates such a text once per thread instead of once per value.
// Equal texts are equal however they are shared, so no reader can tell.
QString sharedText(std::string_view utf8) {
    constexpr size_t longest = 15; // the kept key needs no allocation of its own
    constexpr size_t kept = 4096;
    // The limit counts UTF-8 bytes, not characters: eight two-byte letters are already too long to
    // be kept.
    if (utf8.size() > longest || utf8.empty())
        return toQString(utf8);
    // `is_transparent`, here and in `std::equal_to<>`, lets `find` take the string_view itself, so
    // a hit builds no std::string.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    thread_local std::unordered_map<std::string, QString, Hash, std::equal_to<>> texts;
    if (const auto found = texts.find(utf8); found != texts.end())
        return found->second;
    // Bounds the memory: when 4096 texts are kept, the next new one empties the map first. Copies
    // handed out earlier stay valid, since a QString shares its data by reference count.
    if (texts.size() >= kept)
        texts.clear();
    QString text = toQString(utf8);
    texts.emplace(std::string(utf8), text);
    return text;
}

// An element that is no string, null included, is an error under the list's key; its position is
// not given.
QStringList stringList(const JsonView& array, std::string_view key) {
    if (!array.element().is_array())
        wrongType(key, "an array", array);
    const simdjson::dom::array elements = array.element().get_array().value_unsafe();
    QStringList out;
    out.reserve(qsizetype(elements.size()));
    for (const JsonView element : elements)
        out.append(asString(element, key));
    return out;
}

} // namespace

// `get` yields an error code when the key is missing, and only after success is `value` tested for
// null. `at_key` takes the first match, so a repeated key goes unnoticed here; `requireObject` is
// what refuses it.
std::optional<JsonView> JsonView::find(std::string_view key) const {
    simdjson::dom::element value;
    if (m_element.get_object().value_unsafe().at_key(key).get(value) || value.is_null())
        return std::nullopt;
    return JsonView(value);
}

// `m_root` starts as a placeholder because a JsonView cannot be made without an element; a
// finished constructor has always replaced it.
ParsedText::ParsedText(std::string_view text, Part part) : m_root(simdjson::dom::element()) {
    refuseNulBytes(text);
    if (part == Part::WholeText)
        text = withoutByteOrderMark(text);
    ThreadParser& shared = threadParser();
    // The parser is busy when an earlier ParsedText of this thread is still alive, as when a
    // record is read while another is open. A text of exactly 1 MiB still uses the shared parser.
    if (shared.busy || text.size() > sharedParserLimit) {
        // Kept as a member so that the buffers live as long as the views. `m_leased` stays false,
        // so the destructor leaves the thread's flag to whoever set it.
        m_own = std::make_unique<simdjson::dom::parser>();
        limitNesting(*m_own);
        m_root = parseWith(*m_own, text);
        return;
    }
    shared.busy = true;
    m_leased = true;
    try {
        m_root = parseWith(shared.parser, text);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the lease is given back here.
        // Otherwise every later text on this thread would need a parser of its own.
        shared.busy = false;
        throw;
    }
}

// The flag is found through the current thread, so an object that leased the parser must be
// destroyed on the thread that made it.
ParsedText::~ParsedText() {
    if (m_leased)
        threadParser().busy = false;
}

// Only the keys of this object are compared; objects nested in it need a call of their own.
const JsonView& requireObject(const JsonView& value, std::string_view what) {
    if (!value.isObject())
        wrongType(what, "an object", value);
    requireDistinctKeys(value.element().get_object().value_unsafe());
    return value;
}

bool isAbsent(const JsonView& object, std::string_view key) { return !find(object, key); }

// Short strings come from the thread's store of shared texts.
QString asString(const JsonView& value, std::string_view what) {
    if (!value.isString())
        wrongType(what, "a string", value);
    return sharedText(value.text());
}

// Nothing is converted: 0, 1 and "true" are errors.
bool asBool(const JsonView& value, std::string_view what) {
    if (!value.element().is_bool())
        wrongType(what, "a boolean", value);
    return value.element().get_bool().value_unsafe();
}

// simdjson reports UINT64 only for values above the signed range, such as 9223372036854775808, so
// that case cannot fit. A literal like 7.0 is a DOUBLE and is refused.
std::int64_t asInteger(const JsonView& value, std::string_view what) {
    switch (value.element().type()) {
    case element_type::INT64:
        return value.element().get_int64().value_unsafe();
    case element_type::UINT64:
        throw JsonError(std::string(what), "integer out of range");
    default:
        wrongType(what, "an integer", value);
    }
}

// Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2. Integers take the exact path,
// since a double would lose digits beyond 2^53.
std::int64_t asTruncated(const JsonView& value, std::string_view what) {
    const element_type type = value.element().type();
    if (type == element_type::INT64 || type == element_type::UINT64)
        return asInteger(value, what);
    if (type != element_type::DOUBLE)
        wrongType(what, "a number", value);
    const double d = value.element().get_double().value_unsafe();
    const double t = std::trunc(d);
    // 2^63 is exactly representable; anything at or above it does not fit.
    constexpr double limit = 9223372036854775808.0;
    // Tested before the cast, which is undefined for a value that does not fit. -2^63 itself fits
    // and passes.
    if (!std::isfinite(d) || t >= limit || t < -limit)
        throw JsonError(std::string(what), "number out of range");
    return static_cast<std::int64_t>(t);
}

// Integers are accepted, but beyond 2^53 they may be rounded: 9007199254740993 becomes
// 9007199254740992.
double asDouble(const JsonView& value, std::string_view what) {
    if (!value.element().is_number())
        wrongType(what, "a number", value);
    // Integers convert as nlohmann converts them.
    return value.element().get_double().value_unsafe();
}

// Goes through a `Json` value, so that both readers write a number alike. Each type is fetched as
// itself, so a large unsigned value keeps all its digits.
std::string numberText(const JsonView& number) {
    const simdjson::dom::element& e = number.element();
    switch (e.type()) {
    case element_type::INT64:
        return Json(e.get_int64().value_unsafe()).dump();
    case element_type::UINT64:
        return Json(e.get_uint64().value_unsafe()).dump();
    case element_type::DOUBLE:
        return Json(e.get_double().value_unsafe()).dump();
    default:
        wrongType("$", "a number", number);
    }
}

QString requireString(const JsonView& object, std::string_view key) { return asString(require(object, key), key); }

// The fallback stands in for a missing or null value only. A wrong type still throws, and an empty
// string is returned as it is.
QString optString(const JsonView& object, std::string_view key, const QString& fallback) {
    const std::optional<JsonView> v = find(object, key);
    return v ? asString(*v, key) : fallback;
}

// Lets the caller tell an absent text from an empty one.
std::optional<QString> optionalString(const JsonView& object, std::string_view key) {
    const std::optional<JsonView> v = find(object, key);
    if (!v)
        return std::nullopt;
    return asString(*v, key);
}

bool requireBool(const JsonView& object, std::string_view key) { return asBool(require(object, key), key); }

bool optBool(const JsonView& object, std::string_view key, bool fallback) {
    const std::optional<JsonView> v = find(object, key);
    return v ? asBool(*v, key) : fallback;
}

std::int64_t requireInteger(const JsonView& object, std::string_view key) {
    return asInteger(require(object, key), key);
}

// Optional does not mean lenient: 3.0 under the key is an error, not the fallback.
std::int64_t optInteger(const JsonView& object, std::string_view key, std::int64_t fallback) {
    const std::optional<JsonView> v = find(object, key);
    return v ? asInteger(*v, key) : fallback;
}

// For numbers that may be written with a fraction or an exponent: 1.5e3 reads as 1500.
std::int64_t requireTruncated(const JsonView& object, std::string_view key) {
    return asTruncated(require(object, key), key);
}

std::int64_t optTruncated(const JsonView& object, std::string_view key, std::int64_t fallback) {
    const std::optional<JsonView> v = find(object, key);
    return v ? asTruncated(*v, key) : fallback;
}

std::optional<std::int64_t> optionalTruncated(const JsonView& object, std::string_view key) {
    const std::optional<JsonView> v = find(object, key);
    if (!v)
        return std::nullopt;
    return asTruncated(*v, key);
}

double requireDouble(const JsonView& object, std::string_view key) { return asDouble(require(object, key), key); }

double optDouble(const JsonView& object, std::string_view key, double fallback) {
    const std::optional<JsonView> v = find(object, key);
    return v ? asDouble(*v, key) : fallback;
}

// An absent key and an empty array both give an empty list.
QStringList optStringList(const JsonView& object, std::string_view key) {
    const std::optional<JsonView> v = find(object, key);
    return v ? stringList(*v, key) : QStringList{};
}

QStringList requireStringList(const JsonView& object, std::string_view key) {
    return stringList(require(object, key), key);
}

// The array points into the parsed text and is valid only as long as its ParsedText. Its elements
// are not checked.
std::optional<simdjson::dom::array> optArray(const JsonView& object, std::string_view key) {
    const std::optional<JsonView> v = find(object, key);
    if (!v)
        return std::nullopt;
    if (!v->element().is_array())
        wrongType(key, "an array", *v);
    return v->element().get_array().value_unsafe();
}

// Checks a value's type without keeping the value: absent or null passes, a wrong type throws the
// getter's own error.
void checkOptional(const JsonView& object, std::string_view key, Kind kind) {
    const std::optional<JsonView> v = find(object, key);
    if (!v)
        return;
    switch (kind) {
    case Kind::String:
        (void)asString(*v, key);
        break;
    case Kind::Bool:
        (void)asBool(*v, key);
        break;
    case Kind::Number:
        (void)asDouble(*v, key);
        break;
    case Kind::Integer:
        (void)asInteger(*v, key);
        break;
    case Kind::Array:
        (void)optArray(object, key);
        break;
    case Kind::Object:
        if (!v->isObject())
            wrongType(key, "an object", *v);
        break;
    }
}

// Removing whitespace never lengthens a text, so a buffer of the input's size is enough; it is
// then cut to the length written. `{ "a" : 1 }` shrinks from 11 bytes to 7.
std::string compactText(std::string_view validJson) {
    std::string out(validJson.size(), '\0');
    size_t length = 0;
    if (simdjson::minify(validJson.data(), validJson.size(), out.data(), length) != simdjson::SUCCESS)
        throw JsonError("$", "cannot compact the text");
    out.resize(length);
    return out;
}

} // namespace strictjson
