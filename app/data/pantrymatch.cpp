#include "data/pantrymatch.h"

#include <algorithm>

PantryMatch::PantryMatch(const QList<PantryItem>& pantry, Place place) {
    for (const PantryItem& item : pantry) {
        if (!counts(item, place))
            continue;
        m_names.append(key(item.name));
        if (!item.slug.isEmpty())
            m_slugs.insert(item.slug);
    }
}

bool PantryMatch::holds(const QString& ingredientName) const {
    const QString k = key(ingredientName);
    if (k.isEmpty())
        return false;
    return std::any_of(m_names.cbegin(), m_names.cend(),
                       [&k](const QString& name) { return name.contains(k) || k.contains(name); });
}

bool PantryMatch::holds(const QString& ingredientName, const QSet<QString>& catalogSlugs) const {
    if (holds(ingredientName))
        return true;
    if (key(ingredientName).isEmpty())
        return false;
    return std::any_of(catalogSlugs.cbegin(), catalogSlugs.cend(),
                       [this](const QString& slug) { return m_slugs.contains(slug); });
}

bool PantryMatch::counts(const PantryItem& item, Place place) {
    const bool inPlace = place == Place::Home ? item.count > 0 : item.count == 0;
    return inPlace && !key(item.name).isEmpty();
}

QString PantryMatch::key(const QString& name) { return name.trimmed().toLower(); }

bool pantryHolds(const QList<PantryItem>& pantry, const QString& ingredientName) {
    return PantryMatch(pantry).holds(ingredientName);
}
