#include "utf8linesplitter.h"

QStringList Utf8LineSplitter::feed(QByteArrayView bytes) {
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
        m_line.append(QStringView(text).mid(start, i - start));
        lines.append(m_line);
        m_line.clear();
        m_hasLine = false;
        m_skipNewline = ch == u'\r';
        start = i + 1;
    }
    if (start < text.size()) {
        m_line.append(QStringView(text).mid(start));
        m_hasLine = true;
    }
    return lines;
}

std::optional<QString> Utf8LineSplitter::finish() {
    // A byte that cannot continue a character flushes the decoder: when the body
    // stopped inside one, this reports the error.
    (void)m_decoder.decode(QByteArrayView("\n", 1));
    if (m_decoder.hasError())
        throw InvalidUtf8();
    if (!m_hasLine)
        return std::nullopt;
    m_hasLine = false;
    return std::exchange(m_line, QString());
}
