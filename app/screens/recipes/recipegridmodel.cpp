/*
 * Presents a list of catalog indices as rows, looking each recipe up in its own copy of the
 * catalog list. The catalog has to be set before the rows that point into it, because lookups go
 * straight from row to index to recipe. Changes are signalled as narrowly as possible: runs of
 * rows for a new filter result, single rows for a changed star, and a full reset when neither the
 * old catalog nor the row plan can be carried over.
 */
#include "screens/recipes/recipegridmodel.h"

#include "utils/rowsync.h"
#include "widgets/uifunctions.h"

#include <algorithm>
#include <utility>

RecipeGridModel::RecipeGridModel(QObject* parent) : QAbstractListModel(parent) {}

void RecipeGridModel::setCatalog(const QList<Recipe>& recipes) {
    // The size test must come first, because std::equal reads as many elements of the new list as
    // the old one has. Ids [a, b] to [a, b, c] count as grown, [a, b] to [a, c] do not; an empty
    // old list counts as grown too.
    const bool grew =
        recipes.size() >= m_recipes.size() && std::equal(m_recipes.cbegin(), m_recipes.cend(), recipes.cbegin(),
                                                         [](const Recipe& a, const Recipe& b) { return a.id == b.id; });
    if (grew) {
        m_recipes = recipes;
        return;
    }
    beginResetModel();
    m_recipes = recipes;
    // The old indices could name other recipes in the new list, so they go inside the same reset.
    m_rows.clear();
    endResetModel();
}

void RecipeGridModel::setRows(const QList<int>& rows) {
    if (rows == m_rows)
        return;
    const RowSync::Plan<int> plan = RowSync::plan(m_rows, rows);
    if (!plan.inPlace) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        return;
    }
    // Removals run first, because the insertion runs below are positions in the finished list and
    // fit only once the dropped rows are gone.
    for (const RowSync::Run& run : plan.removals) {
        beginRemoveRows({}, int(run.first), int(run.last));
        m_rows.remove(run.first, run.last - run.first + 1);
        endRemoveRows();
    }
    for (const RowSync::Run& run : plan.insertions) {
        beginInsertRows({}, int(run.first), int(run.last));
        // Opens the gap with placeholders, then fills it before endInsertRows lets the view read
        // it. A run from 2 to 4 adds three rows, taken from positions 2 to 4 of the new list.
        m_rows.insert(run.first, run.last - run.first + 1, 0);
        for (qsizetype i = run.first; i <= run.last; ++i)
            m_rows[i] = rows.at(i);
        endInsertRows();
    }
}

void RecipeGridModel::setSaved(const QSet<QString>& saved) {
    if (saved == m_saved)
        return;
    // The new set must be in place before dataChanged goes out, since a view may call data() from
    // within the signal.
    const QSet<QString> before = std::exchange(m_saved, saved);
    for (int row = 0; row < m_rows.size(); ++row) {
        const QString& id = m_recipes.at(m_rows.at(row)).id;
        if (before.contains(id) != m_saved.contains(id))
            emit dataChanged(index(row), index(row), {SavedRole});
    }
}

QString RecipeGridModel::recipeIdAt(int row) const {
    return row >= 0 && row < m_rows.size() ? m_recipes.at(m_rows.at(row)).id : QString();
}

// A flat list: a valid parent is a row, and rows have no children.
int RecipeGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant RecipeGridModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Recipe& recipe = m_recipes.at(m_rows.at(index.row()));
    switch (role) {
    case RecipeIdRole:
        return recipe.id;
    case Qt::DisplayRole:
    case NameRole:
        return recipe.name;
    case TaglineRole:
        return recipe.tagline;
    case ImageUrlRole:
        return recipe.imageUrl.value_or(QString());
    case ContainImageRole:
        // Without an image URL the text is empty and lacks the prefix, so this is false.
        return recipe.imageUrl.value_or(QString()).startsWith(QLatin1String("assets/"));
    case FallbackLetterRole:
        return UiFunctions::avatarLetter(recipe.name);
    case MinutesTextRole:
        return QStringLiteral("%1 min").arg(recipe.minutes);
    case SavedRole:
        return m_saved.contains(recipe.id);
    default:
        return {};
    }
}

QHash<int, QByteArray> RecipeGridModel::roleNames() const {
    return {{RecipeIdRole, "recipeId"},         {NameRole, "name"},
            {TaglineRole, "tagline"},           {ImageUrlRole, "imageUrl"},
            {ContainImageRole, "containImage"}, {FallbackLetterRole, "fallbackLetter"},
            {MinutesTextRole, "minutesText"},   {SavedRole, "saved"}};
}
