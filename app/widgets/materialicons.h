#pragma once
// Icons are named in the views by the code points of the phone toolkit's
// Material icon font. The desktop bundles Debian's Material icon font, whose
// code points differ, so each code point the views use is mapped here to the
// glyph of the same meaning (its Material name and its code point in the
// bundled font). An unknown code point has no glyph and draws nothing.

#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

struct MaterialGlyph {
    uint viewCodePoint; // as the views name it
    const char* name;   // Material icon name of the drawn glyph
    uint fontCodePoint; // the glyph in the bundled font
};

namespace MaterialIconMap {
[[nodiscard]] std::optional<MaterialGlyph> find(uint viewCodePoint);
// The text to draw with the bundled icon font; empty for an unknown code point.
[[nodiscard]] QString glyphText(uint viewCodePoint);
[[nodiscard]] const QList<MaterialGlyph>& all();
} // namespace MaterialIconMap

// For QML: `text: Icons.glyph(0xF537)`.
class Icons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE [[nodiscard]] static QString glyph(uint codePoint) { return MaterialIconMap::glyphText(codePoint); }
};
