/*
 * Presents a catalog's recipes as a flat list model without copying them: only the catalog pointer
 * and the row count announced to views are stored. follow() has to be called after the catalog
 * grows, since new recipes stay invisible until the count is raised there.
 */
#include "screens/today/exploremodel.h"

#include "data/catalog.h"
#include "screens/today/todayrules.h"
#include "widgets/uifunctions.h"

void ExploreModel::follow(const Catalog* catalog) {
    const int count = catalog ? int(catalog->recipes().size()) : 0;
    if (catalog == m_catalog && count == m_count)
        return;
    // Growth of the same catalog is announced as an insert at the end: from 40 to 43 recipes, rows
    // 40 to 42 are added. Another catalog, or a smaller count, resets the model.
    if (catalog == m_catalog && count > m_count) {
        beginInsertRows({}, m_count, count - 1);
        m_count = count;
        endInsertRows();
    } else {
        beginResetModel();
        m_catalog = catalog;
        m_count = count;
        endResetModel();
    }
    emit countChanged();
}

int ExploreModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_count; }

QVariant ExploreModel::data(const QModelIndex& index, int role) const {
    // The row is checked against the catalog's current size as well as the announced count, so a
    // stale count cannot index past the list.
    if (!m_catalog || !index.isValid() || index.row() >= m_count || index.row() >= m_catalog->recipes().size())
        return {};
    const Recipe& recipe = m_catalog->recipes().at(index.row());
    switch (role) {
    case RecipeIdRole:
        return recipe.id;
    case NameRole:
        return recipe.name;
    case ImageUrlRole:
        return recipe.imageUrl.value_or(QString());
    case FallbackLetterRole:
        return UiFunctions::avatarLetter(recipe.name);
    case MetaRole:
        return TodayRules::exploreMeta(recipe);
    default:
        return {};
    }
}

QHash<int, QByteArray> ExploreModel::roleNames() const {
    return {{RecipeIdRole, "recipeId"},
            {NameRole, "name"},
            {ImageUrlRole, "imageUrl"},
            {FallbackLetterRole, "fallbackLetter"},
            {MetaRole, "meta"}};
}
