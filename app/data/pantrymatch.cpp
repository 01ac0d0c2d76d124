/*
 * Answers ingredient look-ups from lists prepared once in the constructor, so a question only
 * compares keys. Item names and ingredient names go through the same key(), which is what lets the
 * containment test ignore case and outer blanks. Names are tried first; slugs matter only when no
 * name matched. A match is a snapshot: its indexes fit only the list it was built from, as it
 * stood then.
 */
#include "data/pantrymatch.h"

#include <algorithm>

namespace {
// A negative count is in neither place.
bool inPlace(const PantryItem& item, PantryMatch::Place place) {
    return place == PantryMatch::Place::Home ? item.count > 0 : item.count == 0;
}
// An item's key and an ingredient's: one holds the other.
bool namesMatch(const QString& itemKey, const QString& ingredientKey) {
    return itemKey.contains(ingredientKey) || ingredientKey.contains(itemKey);
}
} // namespace

PantryMatch::PantryMatch(const QList<PantryItem>& pantry, Place place) {
    for (qsizetype i = 0; i < pantry.size(); ++i) {
        const PantryItem& item = pantry.at(i);
        if (!inPlace(item, place))
            continue;
        // Taken before the name check, so that an item with a blank name can still answer
        // holdsByNameOrSlug.
        if (!item.slug.isEmpty())
            m_placedSlugs.insert(item.slug);
        if (!counts(item, place))
            continue;
        // The three lists grow together: position i in each is the same item, which
        // holderByNameOrCatalog relies on.
        m_names.append(key(item.name));
        m_slugs.append(item.slug);
        m_indexes.append(i);
    }
}

bool PantryMatch::holdsByName(const QString& ingredientName) const {
    const QString k = key(ingredientName);
    if (k.isEmpty())
        return false;
    return std::any_of(m_names.cbegin(), m_names.cend(), [&k](const QString& name) { return namesMatch(name, k); });
}

bool PantryMatch::holdsByNameOrCatalog(const QString& ingredientName, const QSet<QString>& catalogSlugs) const {
    return holderByNameOrCatalog(ingredientName, catalogSlugs).has_value();
}

std::optional<qsizetype> PantryMatch::holderByNameOrCatalog(const QString& ingredientName,
                                                            const QSet<QString>& catalogSlugs) const {
    const QString k = key(ingredientName);
    if (k.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < m_names.size(); ++i)
        if (namesMatch(m_names.at(i), k))
            return m_indexes.at(i);
    // A second pass, so a later item's name wins over an earlier item's slug.
    for (qsizetype i = 0; i < m_slugs.size(); ++i)
        if (!m_slugs.at(i).isEmpty() && catalogSlugs.contains(m_slugs.at(i)))
            return m_indexes.at(i);
    return std::nullopt;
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
