#include "data/ingredientimage.h"

#include "data/catalog.h"

#include <QCryptographicHash>
#include <QUrl>

#ifndef LARDERLY_INGREDIENT_IMAGE_BASE
#define LARDERLY_INGREDIENT_IMAGE_BASE ""
#endif

std::optional<PantryItem> firstBuiltInItemLike(const QString& name) {
    const QString query = name.toLower();
    for (const PantryItem& item : Catalog::pantry()) {
        const QString itemName = item.name.toLower();
        if (itemName == query || itemName.contains(query) || query.contains(itemName))
            return item;
    }
    return std::nullopt;
}

QString slugify(const QString& name) {
    const QString lower = name.toLower();
    QString slug;
    slug.reserve(lower.size());
    bool pendingDash = false;
    for (const QChar c : lower) {
        const char16_t u = c.unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')) {
            if (pendingDash && !slug.isEmpty())
                slug.append(QLatin1Char('-'));
            pendingDash = false;
            slug.append(c);
        } else {
            pendingDash = true; // a trailing run is never written
        }
    }
    return slug;
}

namespace {
// A letter, digit or accent that a slug would drop ("я", "é", "½").
bool hasLettersBeyondSlug(const QString& name) {
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool ascii = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
        if (!ascii && (c.isLetterOrNumber() || c.isMark() || c.isSurrogate()))
            return true;
    }
    return false;
}
} // namespace

QString itemKey(const QString& name) {
    // A slug keeps only a-z and 0-9: "Кефир 2" and "Молоко 2" would both be
    // "2", and the second one added would raise the first one's count. Such a
    // name is keyed by all of its letters instead.
    if (!hasLettersBeyondSlug(name)) {
        QString slug = slugify(name);
        if (!slug.isEmpty())
            return slug;
    }
    // Runs of blanks count as one, as a slug's do; a name with single blanks
    // keeps the key it was stored under before.
    const QByteArray digest =
        QCryptographicHash::hash(name.simplified().toLower().toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("item-") + QString::fromLatin1(digest.left(12));
}

QString ingredientImageAddress(const QString& slug) {
    static const QString base = QString::fromUtf8(LARDERLY_INGREDIENT_IMAGE_BASE);
    if (base.isEmpty())
        return {};
    // The slug is one path segment: a stored "a/../b" or "x?y" cannot reach elsewhere.
    return base + QStringLiteral("ingredients_100x100/") + QString::fromLatin1(QUrl::toPercentEncoding(slug)) +
           QStringLiteral(".jpg");
}

QString ingredientImageKey(const QString& name) {
    if (const std::optional<PantryItem> match = firstBuiltInItemLike(name))
        return match->slug;
    return slugify(name);
}

QString ingredientImageUrl(const QString& name) { return ingredientImageAddress(ingredientImageKey(name)); }
