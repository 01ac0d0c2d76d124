#pragma once
// Frames on the local socket between the host and the activity program: a 4-byte
// big-endian length, then that many bytes of UTF-8 JSON. A length above the cap
// means the peer is not one of ours (or is broken): the stream cannot be trusted
// after it, so the reader stops and the connection is dropped.

#include <QByteArray>

#include <optional>

inline constexpr qsizetype kMaxActivityFrameBytes = 64 * 1024;

// The payload must not exceed the cap (the writers' messages are a few hundred bytes).
[[nodiscard]] QByteArray encodeActivityFrame(const QByteArray& payload);

class ActivityFrameReader {
public:
    void append(const QByteArray& bytes);
    // The next complete payload, or nullopt when more bytes are needed or the stream overflowed.
    [[nodiscard]] std::optional<QByteArray> next();
    // A frame announced more than the cap; nothing more is read.
    [[nodiscard]] bool overflowed() const { return m_overflowed; }

private:
    QByteArray m_buffer;
    bool m_overflowed = false;
};
