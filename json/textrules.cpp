/*
 * Scans raw JSON text ahead of parsing and reports a refusal by throwing. The nesting scan steps
 * over string contents, so a bracket inside quotes does not count, and it stops at the first level
 * past the limit.
 */
#include "textrules.h"

#include "strictjson.h"

#include <cstring>

namespace strictjson {

void refuseNulBytes(std::string_view text) {
    // A default-made string_view has a null data pointer, which memchr must not be given even for
    // a length of zero.
    if (text.empty())
        return;
    if (const void* nul = std::memchr(text.data(), '\0', text.size()))
        throw JsonError("$", "a NUL byte at byte " + std::to_string(static_cast<const char*>(nul) - text.data()));
}

void refuseDeepNesting(std::string_view text) {
    int depth = 0;
    const size_t size = text.size();
    for (size_t i = 0; i < size; ++i) {
        switch (text[i]) {
        case '"':
            // To the closing quote; an escaped character is never the end.
            for (++i; i < size && text[i] != '"'; ++i) {
                if (text[i] == '\\')
                    ++i;
            }
            break;
        case '[':
        case '{':
            if (++depth > maxNesting)
                nestedTooDeep();
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
}

void nestedTooDeep() {
    throw JsonError("$", "arrays and objects nested deeper than " + std::to_string(maxNesting) + " levels");
}

std::string_view withoutByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

} // namespace strictjson
