#include "arrayelements.h"

#include "strictjson.h"
#include "textrules.h"

namespace strictjson {
namespace {

[[noreturn]] void frameError(const std::string& what, size_t at) {
    throw JsonError("$", what + " at byte " + std::to_string(at));
}

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

size_t skipSpace(std::string_view text, size_t i) {
    while (i < text.size() && isSpace(text[i]))
        ++i;
    return i;
}

// `i` is at an opening quote; answers the position of the closing one.
size_t closingQuote(std::string_view text, size_t i) {
    for (++i; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i; // the escaped character is never the end
        else if (text[i] == '"')
            return i;
    }
    frameError("unterminated string", text.size());
}

} // namespace

std::vector<std::string_view> splitArrayElements(std::string_view text) {
    refuseNulBytes(text);
    size_t i = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    i = skipSpace(text, i);
    if (i == text.size() || text[i] != '[')
        frameError("expected an array", i);
    i = skipSpace(text, i + 1);

    std::vector<std::string_view> elements;
    if (i < text.size() && text[i] == ']') {
        i = skipSpace(text, i + 1);
    } else {
        for (;;) {
            const size_t start = i;
            int depth = 0;
            for (; i < text.size(); ++i) {
                const char c = text[i];
                if (c == '"') {
                    i = closingQuote(text, i);
                } else if (c == '{' || c == '[') {
                    // The array itself is the first level.
                    if (++depth >= maxNesting)
                        nestedTooDeep();
                } else if (c == '}' || c == ']') {
                    if (depth == 0)
                        break;
                    --depth;
                } else if (c == ',' && depth == 0) {
                    break;
                }
            }
            if (i == text.size())
                frameError("unterminated array", i);
            size_t end = i;
            while (end > start && isSpace(text[end - 1]))
                --end;
            if (end == start)
                frameError("missing array element", start);
            elements.push_back(text.substr(start, end - start));
            if (text[i] == ',') {
                i = skipSpace(text, i + 1);
                continue;
            }
            if (text[i] == '}')
                frameError("mismatched bracket", i);
            i = skipSpace(text, i + 1);
            break;
        }
    }
    if (i != text.size())
        frameError("unexpected text after the array", i);
    return elements;
}

} // namespace strictjson
