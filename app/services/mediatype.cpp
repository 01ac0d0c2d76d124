/*
 * Compares the start of the bytes with fixed signatures and looks at the path only when none
 * matches, so the result is never empty, even for no bytes and a path without suffix.
 */
#include "mediatype.h"

#include <QFileInfo>

namespace {

QString sniff(const QByteArray& b) {
    if (b.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("image/jpeg");
    if (b.startsWith("\x89PNG\r\n\x1A\n"))
        return QStringLiteral("image/png");
    // RIFF is a container for other formats too; the tag at offset 8 decides.
    if (b.size() >= 12 && b.startsWith("RIFF") && b.mid(8, 4) == "WEBP")
        return QStringLiteral("image/webp");
    // Videos can also carry "ftyp" at offset 4; the four bytes after it tell HEIF images apart.
    if (b.size() >= 12 && b.mid(4, 4) == "ftyp") {
        static const QByteArray heifBrands[] = {"heic", "heix", "heim", "heis", "hevc", "hevx", "mif1", "msf1"};
        const QByteArray brand = b.mid(8, 4);
        for (const QByteArray& known : heifBrands)
            if (brand == known)
                return QStringLiteral("image/heic");
    }
    return {};
}

} // namespace

QString photoMediaType(const QByteArray& bytes, const QString& path) {
    const QString sniffed = sniff(bytes);
    if (!sniffed.isEmpty())
        return sniffed;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"png")
        return QStringLiteral("image/png");
    if (suffix == u"webp")
        return QStringLiteral("image/webp");
    return QStringLiteral("image/jpeg");
}
