#pragma once
// Gives a TrueType or OpenType font a family name of its own. The app bundles a
// face that systems often install too, under the same name; asked for by that
// name, the toolkit may pick the system's copy (and decode it, a compressed
// web font, on the UI thread) instead of the bundled one.

#include <QByteArray>
#include <QString>

namespace FontFamilyName {
// `font` with its family names (family, full name, typographic and WWS family)
// replaced by `family`, and its PostScript name by `family` without spaces.
// Empty when `font` is not a font file whose name table can be read, or
// `family` is empty or not plain ASCII.
[[nodiscard]] QByteArray renamed(const QByteArray& font, const QString& family);
} // namespace FontFamilyName
