/*
 * Decodes each piece with a decoder that keeps its state between calls, then cuts the text at
 * terminators and carries the unfinished line over in m_line. A character split at a piece's end
 * is held back without an error, so finish() looks at the last raw bytes instead. Feed the pieces
 * in order, then call finish().
 */
#include "utf8linesplitter.h"

#include <string>

namespace {

// Whether `tail` (the last bytes of the body so far) stops inside a character.
bool endsInsideCharacter(const QByteArray& tail) {
    for (qsizetype back = 1; back <= tail.size(); ++back) {
        const auto byte = uchar(tail.at(tail.size() - back));
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: look further back for its lead byte
        const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        // E2 82 reaches its lead byte at back 2 with length 3: one byte is still due.
        return back < length;
    }
    return false;
}

} // namespace

LineTooLong::LineTooLong(qsizetype limit)
    : std::runtime_error("A line of the answer is longer than " + std::to_string(limit) + " characters") {}

void Utf8LineSplitter::checkLength(qsizetype length) const {
    if (m_maxLineLength > 0 && length > m_maxLineLength)
        throw LineTooLong(m_maxLineLength);
}

QStringList Utf8LineSplitter::feed(QByteArrayView bytes) {
    // Four bytes hold the longest UTF-8 character, so the lead byte stays in reach even when
    // pieces are single bytes.
    m_tail = (m_tail + bytes.toByteArray()).right(4);
    const QString text = m_decoder.decode(bytes);
    if (m_decoder.hasError())
        throw InvalidUtf8();
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (m_skipNewline) {
            m_skipNewline = false;
            if (ch == u'\n') {
                start = i + 1;
                continue;
            }
        }
        if (ch != u'\n' && ch != u'\r')
            continue;
        checkLength(m_line.size() + i - start);
        m_line.append(QStringView(text).mid(start, i - start));
        lines.append(m_line);
        m_line.clear();
        m_hasLine = false;
        // The line goes out at the "\r" without waiting; a "\n" next would otherwise add an empty
        // line.
        m_skipNewline = ch == u'\r';
        start = i + 1;
    }
    if (start < text.size()) {
        checkLength(m_line.size() + text.size() - start);
        m_line.append(QStringView(text).mid(start));
        m_hasLine = true;
    }
    return lines;
}

std::optional<QString> Utf8LineSplitter::finish() {
    if (endsInsideCharacter(m_tail))
        throw InvalidUtf8();
    if (!m_hasLine)
        return std::nullopt;
    m_hasLine = false;
    return std::exchange(m_line, QString());
}
