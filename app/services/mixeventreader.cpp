/*
 * Turns lines into events with one piece of state kept between calls, the current event name.
 * read() does the whole work at once; a caller that uses dataObject() and meaning() instead must
 * call meaning() before it reads a later line, which could change the name.
 */
#include "mixeventreader.h"

#include "boundedtext.h"

MixEventReader::Result MixEventReader::read(const QString& line) {
    if (line.isEmpty()) {
        m_event.clear();
        return Nothing{};
    }
    // "event: done" leaves "done": the prefix is 7 characters long.
    if (line.startsWith(u"event: ")) {
        m_event = line.mid(7).trimmed();
        return Nothing{};
    }
    if (!isData(line))
        return Nothing{};
    return meaning(dataObject(line));
}

strictjson::Json MixEventReader::dataObject(const QString& line) {
    strictjson::Json object = strictjson::parse(QStringView(line).mid(6).toUtf8());
    strictjson::requireObject(object, "data");
    return object;
}

MixEventReader::Result MixEventReader::meaning(strictjson::Json object) const {
    if (m_event == u"progress")
        return MixProgressEvent{TextBounds::kept(strictjson::optString(object, "step"), TextBounds::name),
                                TextBounds::kept(strictjson::optString(object, "message"), TextBounds::message)};
    if (m_event == u"done")
        return MixDoneEvent{std::move(object)};
    if (m_event == u"error")
        return MixServiceException::fromErrorEvent(object);
    return Nothing{};
}
