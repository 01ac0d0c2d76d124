/*
 * Turns one code point into a standalone SVG document in two lookups: chars.json gives the icon's
 * name, icons.json gives that name's body and size. The constructor loads both files and checks
 * only their outer shape, so a bad entry shows up when svg() asks for it. Failures surface as
 * exceptions, and svg() changes no state.
 */
#include "notoemojiset.h"

#include <QFile>

namespace {

strictjson::Json readJson(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() + " (run scripts/setup.sh)");
    try {
        return strictjson::parse(file.readAll());
    } catch (const strictjson::JsonError& e) {
        throw std::runtime_error(path.toStdString() + ": " + e.what());
    }
}

// Lowercase and unpadded, because this text is the lookup key in chars.json: 0x1F35B becomes
// "1f35b".
std::string hex(char32_t codePoint) { return QString::number(uint(codePoint), 16).toStdString(); }

} // namespace

NotoEmojiSet::NotoEmojiSet(const QString& folder)
    : m_icons(readJson(folder + QStringLiteral("/icons.json"))),
      m_chars(readJson(folder + QStringLiteral("/chars.json"))) {
    if (!m_icons.is_object() || !m_icons.contains("icons") || !m_chars.is_object())
        throw std::runtime_error(folder.toStdString() + ": not the Noto emoji set's icons.json and chars.json");
}

QByteArray NotoEmojiSet::svg(char32_t codePoint) const {
    const std::string key = hex(codePoint);
    const auto name = m_chars.find(key);
    if (name == m_chars.end() || !name->is_string())
        throw std::runtime_error("the Noto emoji set has no emoji U+" + key);
    const std::string& iconName = name->get_ref<const std::string&>();

    const strictjson::Json& icons = strictjson::requireObjectAt(m_icons, "icons");
    const auto icon = icons.find(iconName);
    // Aliases (mirrored or rotated copies) are not needed by any picture.
    if (icon == icons.end() || !icon->is_object())
        throw std::runtime_error("U+" + key + " (" + iconName + ") is not a plain icon of the set");
    const QString body = strictjson::requireString(*icon, "body");
    // The tags are matched as plain text without a closing bracket, so they are found with or
    // without attributes; "<text" also catches "<textPath".
    for (const char* unsupported : {"<clipPath", "<mask", "<filter", "<symbol", "<marker", "<image", "<text"}) {
        if (body.contains(QLatin1String(unsupported)))
            throw std::runtime_error("U+" + key + " (" + iconName + ") uses " + unsupported +
                                     ", which QtSvg 6.4 does not draw: choose another emoji");
    }

    // Sizes fall back to the set's own (128 × 128), as the format defines.
    const auto dimension = [&](const char* field, std::int64_t fallback) {
        // The icon's own value wins, then the set's top-level one, then the number given here; 16
        // is thus used only when neither level has the field.
        return strictjson::optTruncated(*icon, field, strictjson::optTruncated(m_icons, field, fallback));
    };
    const std::int64_t left = dimension("left", 0), top = dimension("top", 0);
    const std::int64_t width = dimension("width", 16), height = dimension("height", 16);
    // The body goes in last because each arg() replaces the lowest-numbered marker left in the
    // string. Put in earlier, a body containing something like "%2" would have that text
    // overwritten by a later value. Width and height each fill two places, so one unit of the
    // viewBox is one unit of the default size.
    const QString document = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                            "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                                            "viewBox=\"%1 %2 %3 %4\" width=\"%3\" height=\"%4\">%5</svg>")
                                 .arg(left)
                                 .arg(top)
                                 .arg(width)
                                 .arg(height)
                                 .arg(body);
    return document.toUtf8();
}
