#include "data/pantrymatch.h"

#include <algorithm>

PantryMatch::PantryMatch(const QList<PantryItem>& pantry) {
    for (const PantryItem& item : pantry)
        if (counts(item))
            m_names.append(key(item.name));
}

bool PantryMatch::holds(const QString& ingredientName) const {
    const QString k = key(ingredientName);
    if (k.isEmpty())
        return false;
    return std::any_of(m_names.cbegin(), m_names.cend(),
                       [&k](const QString& name) { return name.contains(k) || k.contains(name); });
}

bool PantryMatch::counts(const PantryItem& item) { return item.count > 0 && !key(item.name).isEmpty(); }

QString PantryMatch::key(const QString& name) { return name.trimmed().toLower(); }

bool pantryHolds(const QList<PantryItem>& pantry, const QString& ingredientName) {
    return PantryMatch(pantry).holds(ingredientName);
}
