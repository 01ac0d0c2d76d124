/*
 * Reads and writes JSON as nlohmann trees under strict rules. A text is checked for NUL bytes and
 * nesting depth before the library parses it, and the library's exceptions become JsonErrors under
 * the key "$". Getters by key go through `find`, which takes null for missing, and then through an
 * `as...` conversion or a type test that throws under that key. Pointers and references handed out
 * point into the caller's tree, so they last only while it lives unchanged.
 */
#include "strictjson.h"

#include "boundedtext.h"
#include "textrules.h"

#include <cmath>

namespace strictjson {

namespace {

// Words for the "got" part of an error. Numbers are quoted, while strings, arrays and objects are
// named by type alone, which keeps the message short.
std::string describe(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::object:
        return "an object";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::string:
        return "a string";
    case Json::value_t::boolean:
        return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "the integer " + value.dump();
    case Json::value_t::number_float:
        return "the number " + value.dump();
    default:
        return "an unsupported value";
    }
}

// Never returns, so it may stand last in a function that has to return a value, as in `asInteger`.
[[noreturn]] void wrongType(std::string_view what, const char* expected, const Json& got) {
    throw JsonError(std::string(what), std::string("expected ") + expected + ", got " + describe(got));
}

// The pointer leads into `object` and is null when the key is missing or holds null. A value that
// is no object throws instead, so a wrong container is not mistaken for an absent key.
const Json* find(const Json& object, std::string_view key) {
    if (!object.is_object())
        throw JsonError(std::string(key), "expected an object holding the key, got " + describe(object));
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

const Json& require(const Json& object, std::string_view key) {
    const Json* value = find(object, key);
    if (!value)
        throw JsonError(std::string(key), "required key is missing");
    return *value;
}

// Goes by how the number was written: 2 counts, while 2.0 and 2e0 are stored as floating point and
// do not.
bool isIntegerLiteral(const Json& value) { return value.is_number_integer() || value.is_number_unsigned(); }

// nlohmann's message quotes the text it stopped in (a whole string up to a
// control character, a number's digits), which may be megabytes: the message
// keeps its own words and the start of that text.
std::string parseErrorText(const char* message) {
    // Converted first so that the length is counted in QString characters and the cut cannot fall
    // inside a UTF-8 sequence.
    const QString text = QString::fromUtf8(message);
    if (text.size() <= TextBounds::message)
        return message;
    // A message of 301 characters or more keeps at most the first 300, and the ellipsis shows that
    // it was cut.
    return (TextBounds::cut(text, TextBounds::message) + QStringLiteral("…")).toStdString();
}

} // namespace

// The base class is initialised before the member, so `key` is copied into the message before it
// is moved from.
JsonError::JsonError(std::string key, const std::string& message)
    : std::runtime_error("JSON error at \"" + key + "\": " + message), m_key(std::move(key)) {}

// Both checks come before the parse, so their errors win over any syntax error in the same text.
// Catching the library's base exception also covers a number too large for a double, such as
// 1e999, which is not a parse_error.
Json parse(std::string_view text) {
    refuseNulBytes(text);
    refuseDeepNesting(text);
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        throw JsonError("$", parseErrorText(e.what()));
    }
}

Json parse(const QByteArray& utf8) { return parse(std::string_view(utf8.constData(), size_t(utf8.size()))); }

// Hands the values to `reader` as they are met and builds no tree, under the same checks as
// `parse`. When a callback of the reader returns false, parsing stops and the result is false.
bool parseInto(std::string_view text, ValueReader& reader) {
    refuseNulBytes(text);
    refuseDeepNesting(text);
    try {
        return Json::sax_parse(text.begin(), text.end(), &reader);
    } catch (const Json::exception& e) {
        throw JsonError("$", parseErrorText(e.what()));
    }
}

// The indent of -1 keeps everything on one line, and `false` leaves characters beyond ASCII as
// UTF-8 instead of escaping them.
std::string dump(const Json& value) {
    // nlohmann prints doubles as the shortest text that reads back the same and
    // appends ".0" to whole values; invalid UTF-8 is replaced rather than thrown.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

QByteArray dumpBytes(const Json& value) { return QByteArray::fromStdString(dump(value)); }

// The size is passed along, so a zero character inside the text would not end it early.
QString toQString(const std::string& utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

std::string toStd(const QString& text) { return text.toStdString(); }

// Does not look for repeated keys as the JsonView form does: a tree holds one entry per key, so a
// repetition can no longer be seen here.
const Json& requireObject(const Json& value, std::string_view what) {
    if (!value.is_object())
        wrongType(what, "an object", value);
    return value;
}

// A key holding null counts as absent; a value that is no object throws.
bool isAbsent(const Json& object, std::string_view key) { return find(object, key) == nullptr; }

// `get_ref` reads the stored string in place, which saves a copy before the conversion.
QString asString(const Json& value, std::string_view what) {
    if (!value.is_string())
        wrongType(what, "a string", value);
    return toQString(value.get_ref<const std::string&>());
}

bool asBool(const Json& value, std::string_view what) {
    if (!value.is_boolean())
        wrongType(what, "a boolean", value);
    return value.get<bool>();
}

// Non-negative literals are stored as unsigned and negative ones as signed, so 5 and -5 take
// different branches.
std::int64_t asInteger(const Json& value, std::string_view what) {
    // nlohmann counts unsigned values as integers too: look at them first.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        // 9223372036854775807 passes and 9223372036854775808 is refused; without the test the cast
        // would turn it negative.
        if (u > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
            throw JsonError(std::string(what), "integer out of range");
        return std::int64_t(u);
    }
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    wrongType(what, "an integer", value);
}

// Integers are handed on so that they stay exact beyond 2^53. Other numbers lose their fraction
// towards zero: 2.9 gives 2 and -2.9 gives -2.
std::int64_t asTruncated(const Json& value, std::string_view what) {
    if (isIntegerLiteral(value))
        return asInteger(value, what);
    if (!value.is_number_float())
        wrongType(what, "a number", value);
    const double d = value.get<double>();
    const double t = std::trunc(d);
    // 2^63 is exactly representable; anything at or above it does not fit.
    constexpr double limit = 9223372036854775808.0;
    // The cast below is undefined for a value that does not fit, hence the test first. NaN and
    // infinity cannot be written in JSON text, but a tree built in code may hold them.
    if (!std::isfinite(d) || t >= limit || t < -limit)
        throw JsonError(std::string(what), "number out of range");
    return static_cast<std::int64_t>(t);
}

// Accepts integers too; beyond 2^53 they may be rounded.
double asDouble(const Json& value, std::string_view what) {
    if (!value.is_number())
        wrongType(what, "a number", value);
    return value.get<double>();
}

QString requireString(const Json& object, std::string_view key) { return asString(require(object, key), key); }

// Only a missing or null value gives the fallback; a value of the wrong type throws.
QString optString(const Json& object, std::string_view key, const QString& fallback) {
    const Json* v = find(object, key);
    return v ? asString(*v, key) : fallback;
}

// Keeps an absent text apart from an empty one, which `optString` with its fallback may not.
std::optional<QString> optionalString(const Json& object, std::string_view key) {
    const Json* v = find(object, key);
    if (!v)
        return std::nullopt;
    return asString(*v, key);
}

bool requireBool(const Json& object, std::string_view key) { return asBool(require(object, key), key); }

bool optBool(const Json& object, std::string_view key, bool fallback) {
    const Json* v = find(object, key);
    return v ? asBool(*v, key) : fallback;
}

std::int64_t requireInteger(const Json& object, std::string_view key) { return asInteger(require(object, key), key); }

// 3.0 is an error here, not a reason for the fallback; `optTruncated` accepts it.
std::int64_t optInteger(const Json& object, std::string_view key, std::int64_t fallback) {
    const Json* v = find(object, key);
    return v ? asInteger(*v, key) : fallback;
}

std::int64_t requireTruncated(const Json& object, std::string_view key) {
    return asTruncated(require(object, key), key);
}

std::int64_t optTruncated(const Json& object, std::string_view key, std::int64_t fallback) {
    const Json* v = find(object, key);
    return v ? asTruncated(*v, key) : fallback;
}

// No fallback is needed, so a stored 0 can be told from an absent value.
std::optional<std::int64_t> optionalTruncated(const Json& object, std::string_view key) {
    const Json* v = find(object, key);
    if (!v)
        return std::nullopt;
    return asTruncated(*v, key);
}

double requireDouble(const Json& object, std::string_view key) { return asDouble(require(object, key), key); }

double optDouble(const Json& object, std::string_view key, double fallback) {
    const Json* v = find(object, key);
    return v ? asDouble(*v, key) : fallback;
}

namespace {
// Each element must be a string. A null among them throws under the list's key, though a null in
// place of the whole list counts as absent.
QStringList stringList(const Json& array, std::string_view key) {
    if (!array.is_array())
        wrongType(key, "an array", array);
    QStringList out;
    out.reserve(qsizetype(array.size()));
    for (const Json& element : array)
        out.append(asString(element, key));
    return out;
}
} // namespace

QStringList optStringList(const Json& object, std::string_view key) {
    const Json* v = find(object, key);
    return v ? stringList(*v, key) : QStringList{};
}

// The key must be there, but its array may be empty.
QStringList requireStringList(const Json& object, std::string_view key) {
    return stringList(require(object, key), key);
}

// Null means absent, while an empty array gives a valid pointer. The type of the elements is left
// to the caller.
const Json* optArray(const Json& object, std::string_view key) {
    const Json* v = find(object, key);
    if (v && !v->is_array())
        wrongType(key, "an array", *v);
    return v;
}

const Json* optObject(const Json& object, std::string_view key) {
    const Json* v = find(object, key);
    if (v && !v->is_object())
        wrongType(key, "an object", *v);
    return v;
}

// The reference points into `object` and always names an array, since every other case has thrown.
const Json& requireArray(const Json& object, std::string_view key) {
    const Json& v = require(object, key);
    if (!v.is_array())
        wrongType(key, "an array", v);
    return v;
}

const Json& requireObjectAt(const Json& object, std::string_view key) {
    const Json& v = require(object, key);
    if (!v.is_object())
        wrongType(key, "an object", v);
    return v;
}

// Tests a value that may be absent and drops the result. The getters do the work, so the errors
// are the ones a real read would give; Number therefore accepts integers, and Integer refuses 2.0.
void checkOptional(const Json& object, std::string_view key, Kind kind) {
    const Json* v = find(object, key);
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
        (void)optObject(object, key);
        break;
    }
}

Json fromStringList(const QStringList& list) {
    // Made an array from the start, because a default `Json` is null and an empty list would then
    // be written as null instead of [].
    Json array = Json::array();
    for (const QString& s : list)
        array.push_back(s.toStdString());
    return array;
}

// The text goes in as UTF-8, the form in which nlohmann keeps strings.
Json str(const QString& text) { return Json(text.toStdString()); }

} // namespace strictjson
