#pragma once
// The Noto emoji set as the npm package @iconify-json/noto ships it: one JSON
// file of SVG bodies by name (icons.json) and the names by code point
// (chars.json). Hands out one emoji as a standalone SVG document.

#include <strictjson.h>

#include <QByteArray>
#include <QString>

#include <stdexcept>

class NotoEmojiSet {
public:
    // Reads icons.json and chars.json from `folder`; throws std::runtime_error
    // naming the file when one is missing or not the expected shape.
    explicit NotoEmojiSet(const QString& folder);

    // The emoji as an SVG document; throws naming the code point when the set
    // lacks it or it uses SVG features QtSvg 6.4 does not draw (its picture
    // would come out wrong, not fail).
    [[nodiscard]] QByteArray svg(char32_t codePoint) const;

private:
    strictjson::Json m_icons;
    strictjson::Json m_chars;
};
