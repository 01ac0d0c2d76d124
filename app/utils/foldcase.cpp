/*
 * Classifies the text in one scan, returning early when it holds a non-ASCII unit or no capital,
 * so a second buffer is filled only for ASCII text with something to lower.
 */
#include "utils/foldcase.h"

QString foldCase(const QString& text) {
    const char16_t* const begin = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const end = begin + text.size();
    const char16_t* firstCapital = nullptr;
    for (const char16_t* c = begin; c != end; ++c) {
        if (*c >= 0x80)
            return text.toCaseFolded();
        if (!firstCapital && *c >= u'A' && *c <= u'Z')
            firstCapital = c;
    }
    if (!firstCapital)
        return text;
    // The buffer starts uninitialized, so the loop below must write all text.size() units.
    QString folded(text.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(folded.data());
    for (const char16_t* c = begin; c != end; ++c)
        *out++ = (*c >= u'A' && *c <= u'Z') ? char16_t(*c + (u'a' - u'A')) : *c;
    return folded;
}
