#include "boundedtext.h"

#include <algorithm>

namespace {

// C0 and C1 control characters, DEL, and the direction embeddings, overrides
// (U+202A to U+202E) and isolates (U+2066 to U+2069). All lie in the Basic
// Multilingual Plane, so no half of a surrogate pair is ever one of them.
bool isDropped(char16_t c) {
    return c < 0x20 || char16_t(c - 0x7f) <= 0x9f - 0x7f || char16_t(c - 0x202a) <= 0x202e - 0x202a ||
           char16_t(c - 0x2066) <= 0x2069 - 0x2066;
}

} // namespace

QString TextBounds::cut(const QString& text, qsizetype length) {
    QString out = text;
    cutInPlace(out, length);
    return out;
}

QString TextBounds::kept(const QString& text, qsizetype length, Lines lines) {
    QString out = text;
    keepInPlace(out, length, lines);
    return out;
}

bool TextBounds::keepInPlace(QString& text, qsizetype length, Lines lines) {
    const auto first =
        std::find_if(text.cbegin(), text.cend(), [](QChar c) { return isDropped(c.unicode()); }) - text.cbegin();
    if (first < text.size()) {
        const char16_t lineBreak = lines == Lines::several ? u'\n' : u' ';
        const qsizetype size = text.size();
        QChar* data = text.data();
        qsizetype out = first;
        for (qsizetype in = first; in < size; ++in) {
            const char16_t c = data[in].unicode();
            if (!isDropped(c)) {
                data[out++] = QChar(c);
            } else if (c == u'\t') {
                data[out++] = QChar(u' ');
            } else if (c == u'\n' || c == u'\r') {
                if (c == u'\r' && in + 1 < size && data[in + 1] == u'\n')
                    ++in;
                data[out++] = QChar(lineBreak);
            }
        }
        text.truncate(out);
    }
    return cutInPlace(text, length);
}

bool TextBounds::keptAsIs(std::string_view utf8, qsizetype length) {
    if (qsizetype(utf8.size()) > length)
        return false;
    // In UTF-8 the C1 controls begin with the byte 0xC2, the direction controls with 0xE2.
    return std::none_of(utf8.begin(), utf8.end(), [](char byte) {
        const auto b = static_cast<unsigned char>(byte);
        return b < 0x20 || b == 0x7f || b == 0xc2 || b == 0xe2;
    });
}

bool TextBounds::cutInPlace(QString& text, qsizetype length) {
    if (text.size() <= length)
        return false;
    if (length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    text.truncate(std::max<qsizetype>(0, length));
    return true;
}

std::optional<QString> TextBounds::tokenRefusal(const QString& token, qsizetype length) {
    if (token.size() > length)
        return QStringLiteral("%1 characters, more than %2").arg(token.size()).arg(length);
    const bool control = std::any_of(token.begin(), token.end(), [](QChar c) { return isDropped(c.unicode()); });
    if (control)
        return QStringLiteral("a control character");
    return std::nullopt;
}
