#pragma once
// The grammar of the mix call's event stream, one text line at a time:
// - "event: <name>" sets the current event name (trimmed);
// - "data: <json>" must hold one JSON object, under any name; then under
//   "progress" it is a progress event, under "done" the final event, under
//   "error" the backend's failure, and under any other name it is ignored.
//   A data line does not reset the name;
// - an empty line resets the name;
// - every other line (comments, other fields, a field without ": ") is ignored.

#include "services/mixevents.h"

#include <variant>

class MixEventReader {
public:
    struct Nothing {};
    using Result = std::variant<Nothing, MixProgressEvent, MixDoneEvent, MixServiceException>;

    // What the line means. Throws strictjson::JsonError when a data line does
    // not hold a JSON object.
    [[nodiscard]] Result read(const QString& line);
    // Whether the line is a data line (the lines read() parses).
    [[nodiscard]] static bool isData(const QString& line) { return line.startsWith(u"data: "); }

    // read() in two steps, for a caller that parses elsewhere than it reads:
    // the object of a data line (throws as read() does; touches no reader, so
    // any thread may call it), then what that object means under the event
    // name of the lines read so far.
    [[nodiscard]] static strictjson::Json dataObject(const QString& line);
    [[nodiscard]] Result meaning(strictjson::Json object) const;

private:
    QString m_event;
};
