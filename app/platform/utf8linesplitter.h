#pragma once
// Turns the pieces of a streamed body into text lines. The bytes are decoded as
// UTF-8 across piece boundaries (a character split between two pieces is joined),
// and a line ends at "\n", "\r\n" or "\r", also when the "\r" and the "\n" of one
// terminator arrive in different pieces.

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <optional>
#include <stdexcept>

class InvalidUtf8 : public std::runtime_error {
public:
    InvalidUtf8() : std::runtime_error("Invalid UTF-8 in the answer body") {}
};

class LineTooLong : public std::runtime_error {
public:
    explicit LineTooLong(qsizetype limit);
};

class Utf8LineSplitter {
public:
    // A line longer than `maxLineLength` characters (0: no bound) throws
    // LineTooLong as soon as it has, also before its end has arrived.
    explicit Utf8LineSplitter(qsizetype maxLineLength = 0) : m_maxLineLength(maxLineLength) {}

    // The lines this piece completes, without their terminators. Throws
    // InvalidUtf8 on a malformed byte sequence, LineTooLong past the bound.
    [[nodiscard]] QStringList feed(QByteArrayView bytes);
    // Ends the body: the last line when it had no terminator. Throws InvalidUtf8
    // when the body stops inside a character.
    [[nodiscard]] std::optional<QString> finish();

private:
    void checkLength(qsizetype length) const;

    qsizetype m_maxLineLength;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    QString m_line;
    QByteArray m_tail;          // the last bytes fed, to tell whether the body stopped inside a character
    bool m_hasLine = false;     // characters arrived since the last terminator
    bool m_skipNewline = false; // the last terminator was "\r": a "\n" right after belongs to it
};
