#include "boundedtext.h"

#include <algorithm>

QString TextBounds::cut(const QString& text, qsizetype length) {
    QString out = text;
    cutInPlace(out, length);
    return out;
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
    const bool control =
        std::any_of(token.begin(), token.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
    if (control)
        return QStringLiteral("a control character");
    return std::nullopt;
}
