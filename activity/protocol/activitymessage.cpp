/*
 * Converts requests and replies to and from JSON objects. Decoding checks that the value is an
 * object, then reads the field that decides the shape (a request's type, a reply's ok and id), and
 * only then the fields that shape needs. Failures leave as JsonError before a message is returned,
 * so callers never get a half-filled one.
 */
#include "activitymessage.h"

using namespace strictjson;

namespace {
std::string_view typeName(ActivityRequest::Type type) {
    switch (type) {
    case ActivityRequest::Type::Start:
        return "start";
    case ActivityRequest::Type::Update:
        return "update";
    case ActivityRequest::Type::End:
        return "end";
    case ActivityRequest::Type::Query:
        return "query";
    }
    // Reached only by a value outside the enumerators; the switch has no default.
    return "query";
}

ActivityRequest::Type parseType(const QString& name) {
    using Type = ActivityRequest::Type;
    // Searches the names typeName() gives, so both directions share one spelling. A new type must
    // be added to this list too, or it encodes but is refused on decoding.
    for (Type t : {Type::Start, Type::Update, Type::End, Type::Query})
        if (name == QLatin1String(typeName(t).data(), qsizetype(typeName(t).size())))
            return t;
    throw JsonError("type", "unknown request type \"" + toStd(name) + "\"");
}

QString requireId(const Json& json) {
    QString id = requireString(json, "id");
    if (id.isEmpty())
        throw JsonError("id", "must not be empty");
    return id;
}
} // namespace

ActivityRequest ActivityRequest::start(QString id, LarderlyActivityAttributes attributes, ContentState state) {
    return {Type::Start, std::move(id), std::move(attributes), std::move(state)};
}

ActivityRequest ActivityRequest::update(QString id, ContentState state) {
    return {Type::Update, std::move(id), std::nullopt, std::move(state)};
}

ActivityRequest ActivityRequest::end(QString id) { return {Type::End, std::move(id), std::nullopt, std::nullopt}; }

// A default-made request is already a query with no id, attributes or state.
ActivityRequest ActivityRequest::query() { return {}; }

Json ActivityRequest::toJson() const {
    Json j = Json::object();
    j["type"] = std::string(typeName(type));
    if (type != Type::Query)
        j["id"] = toStd(id);
    // Missing attributes are left out silently, yet fromJson() requires them for a start; the
    // start() factory always sets them.
    if (type == Type::Start && attributes)
        j["attributes"] = attributes->toJson();
    if ((type == Type::Start || type == Type::Update) && state)
        j["state"] = state->toJson();
    return j;
}

ActivityRequest ActivityRequest::fromJson(const Json& json) {
    requireObject(json, "request");
    ActivityRequest r;
    r.type = parseType(requireString(json, "type"));
    switch (r.type) {
    case Type::Start:
        r.id = requireId(json);
        r.attributes = LarderlyActivityAttributes::fromJson(requireObjectAt(json, "attributes"));
        r.state = ContentState::fromJson(requireObjectAt(json, "state"));
        break;
    case Type::Update:
        r.id = requireId(json);
        r.state = ContentState::fromJson(requireObjectAt(json, "state"));
        break;
    case Type::End:
        r.id = requireId(json);
        break;
    case Type::Query:
        break;
    }
    return r;
}

Json ActivityReply::toJson() const {
    Json j = Json::object();
    j["ok"] = ok;
    // The error key exists only on refusal, and fromJson() asks for it only then.
    if (!ok)
        j["error"] = toStd(error);
    j["pid"] = pid;
    if (live) {
        j["id"] = toStd(live->id);
        j["attributes"] = live->attributes.toJson();
        j["state"] = live->state.toJson();
    } else {
        // A null id says that no activity is shown. Attributes and state are then absent, and
        // fromJson() looks for them only once it has an id.
        j["id"] = nullptr;
    }
    return j;
}

ActivityReply ActivityReply::fromJson(const Json& json) {
    requireObject(json, "reply");
    ActivityReply r;
    r.ok = requireBool(json, "ok");
    if (!r.ok)
        r.error = requireString(json, "error");
    r.pid = requireInteger(json, "pid");
    if (const auto id = optionalString(json, "id")) {
        // An empty id is refused rather than taken as "no activity".
        if (id->isEmpty())
            throw JsonError("id", "must not be empty");
        r.live = LiveActivitySnapshot{*id, LarderlyActivityAttributes::fromJson(requireObjectAt(json, "attributes")),
                                      ContentState::fromJson(requireObjectAt(json, "state"))};
    }
    return r;
}
