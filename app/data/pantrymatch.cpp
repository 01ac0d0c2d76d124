#include "data/pantrymatch.h"

#include <algorithm>

namespace {
bool inPlace(const PantryItem& item, PantryMatch::Place place) {
    return place == PantryMatch::Place::Home ? item.count > 0 : item.count == 0;
}
} // namespace

PantryMatch::PantryMatch(const QList<PantryItem>& pantry, Place place) {
    for (const PantryItem& item : pantry) {
        if (!inPlace(item, place))
            continue;
        if (!item.slug.isEmpty())
            m_placedSlugs.insert(item.slug);
        if (!counts(item, place))
            continue;
        m_names.append(key(item.name));
        if (!item.slug.isEmpty())
            m_slugs.insert(item.slug);
    }
}

bool PantryMatch::holdsByName(const QString& ingredientName) const {
    const QString k = key(ingredientName);
    if (k.isEmpty())
        return false;
    return std::any_of(m_names.cbegin(), m_names.cend(),
                       [&k](const QString& name) { return name.contains(k) || k.contains(name); });
}

bool PantryMatch::holdsByNameOrCatalog(const QString& ingredientName, const QSet<QString>& catalogSlugs) const {
    if (holdsByName(ingredientName))
        return true;
    if (key(ingredientName).isEmpty())
        return false;
    return std::any_of(catalogSlugs.cbegin(), catalogSlugs.cend(),
                       [this](const QString& slug) { return m_slugs.contains(slug); });
}

bool PantryMatch::holdsByNameOrSlug(const QString& ingredientName) const {
    if (holdsByName(ingredientName))
        return true;
    const QString k = key(ingredientName);
    return !k.isEmpty() && m_placedSlugs.contains(QString(k).replace(QLatin1Char(' '), QLatin1Char('-')));
}

bool PantryMatch::counts(const PantryItem& item, Place place) {
    return inPlace(item, place) && !key(item.name).isEmpty();
}

QString PantryMatch::key(const QString& name) { return name.trimmed().toLower(); }

bool pantryHolds(const QList<PantryItem>& pantry, const QString& ingredientName) {
    return PantryMatch(pantry).holdsByName(ingredientName);
}
