/*
 * Builds and splits length-prefixed frames. Received bytes go in through append(), then next() is
 * called until it returns nullopt, as one append may complete several frames.
 */
#include "activityframing.h"

#include <QtEndian>

namespace {
constexpr qsizetype kHeaderBytes = 4;
}

QByteArray encodeActivityFrame(const QByteArray& payload) {
    Q_ASSERT(payload.size() <= kMaxActivityFrameBytes);
    QByteArray frame(kHeaderBytes, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(payload.size()), frame.data());
    frame.append(payload);
    return frame;
}

void ActivityFrameReader::append(const QByteArray& bytes) {
    if (!m_overflowed)
        m_buffer.append(bytes);
}

std::optional<QByteArray> ActivityFrameReader::next() {
    if (m_overflowed || m_buffer.size() < kHeaderBytes)
        return std::nullopt;
    const quint32 length = qFromBigEndian<quint32>(m_buffer.constData());
    if (length > quint32(kMaxActivityFrameBytes)) {
        // This is never reset, so append() drops all later bytes.
        m_overflowed = true;
        m_buffer.clear();
        return std::nullopt;
    }
    // A partial frame stays buffered: length 10 needs 14 bytes, so 12 consume nothing.
    if (m_buffer.size() < kHeaderBytes + qsizetype(length))
        return std::nullopt;
    QByteArray payload = m_buffer.mid(kHeaderBytes, length);
    m_buffer.remove(0, kHeaderBytes + length);
    return payload;
}
