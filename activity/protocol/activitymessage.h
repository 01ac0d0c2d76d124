#pragma once
// The messages of the local socket. The host sends requests; the activity program
// answers each with a reply that describes the activity it shows afterwards.
//
//   {"type":"start","id":…,"attributes":{…},"state":{…}}  show a new activity (replaces any other)
//   {"type":"update","id":…,"state":{…}}                   replace the content state
//   {"type":"end","id":…}                                   end the activity; the program exits
//   {"type":"query"}                                        which activity is alive, if any
//
// Decoding is strict like the attributes and the state: required keys, exact
// types, unknown keys ignored. A request that fails to decode changes nothing.

#include "larderlyactivityattributes.h"

#include <optional>

struct ActivityRequest {
    enum class Type { Start, Update, End, Query };

    Type type = Type::Query;
    QString id;                                           // start, update, end: never empty
    std::optional<LarderlyActivityAttributes> attributes; // start
    std::optional<ContentState> state;                    // start, update

    [[nodiscard]] static ActivityRequest start(QString id, LarderlyActivityAttributes attributes, ContentState state);
    [[nodiscard]] static ActivityRequest update(QString id, ContentState state);
    [[nodiscard]] static ActivityRequest end(QString id);
    [[nodiscard]] static ActivityRequest query();

    [[nodiscard]] strictjson::Json toJson() const;
    // Throws strictjson::JsonError.
    [[nodiscard]] static ActivityRequest fromJson(const strictjson::Json& json);

    bool operator==(const ActivityRequest&) const = default;
};

// The activity shown by the program, as a reply carries it.
struct LiveActivitySnapshot {
    QString id;
    LarderlyActivityAttributes attributes;
    ContentState state;

    bool operator==(const LiveActivitySnapshot&) const = default;
};

struct ActivityReply {
    bool ok = true;
    QString error;                            // when !ok: why the request was refused
    qint64 pid = 0;                           // the activity program's process id
    std::optional<LiveActivitySnapshot> live; // the activity shown after the request, if any

    [[nodiscard]] strictjson::Json toJson() const;
    [[nodiscard]] static ActivityReply fromJson(const strictjson::Json& json);
};
