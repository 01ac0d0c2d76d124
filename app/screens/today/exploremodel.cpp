#include "screens/today/exploremodel.h"

#include "data/catalog.h"
#include "screens/today/todayrules.h"
#include "widgets/uifunctions.h"

void ExploreModel::reset(const Catalog* catalog) {
    beginResetModel();
    m_catalog = catalog;
    m_count = catalog ? int(catalog->recipes().size()) : 0;
    endResetModel();
    emit countChanged();
}

int ExploreModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_count; }

QVariant ExploreModel::data(const QModelIndex& index, int role) const {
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
