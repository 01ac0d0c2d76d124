#include "screens/pantry/pantryproductsmodel.h"

#include "screens/pantry/pantryrules.h"
#include "widgets/uifunctions.h"

PantryProductsModel::PantryProductsModel(QObject* parent) : QAbstractListModel(parent) {}

void PantryProductsModel::setItems(const QList<PantryItem>& items) {
    const QList<PantryItem> before = std::exchange(m_sorted, PantryRules::sortedByDaysLeft(items));
    QStringList lowered;
    lowered.reserve(m_sorted.size());
    for (const PantryItem& item : std::as_const(m_sorted))
        lowered.append(item.name.toLower());
    m_lowered = std::move(lowered);
    const QList<int> rows = PantryRules::filtered(m_sorted, m_lowered, m_inHome, m_query);
    bool sameRows = rows.size() == m_rows.size();
    for (qsizetype i = 0; sameRows && i < rows.size(); ++i)
        sameRows = m_sorted[rows[i]].slug == before[m_rows[i]].slug;
    if (!sameRows) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        emit countChanged();
        return;
    }
    QList<qsizetype> changed;
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (!(m_sorted[rows[i]] == before[m_rows[i]]))
            changed.append(i);
    m_rows = rows;
    for (const qsizetype row : changed)
        emit dataChanged(index(int(row)), index(int(row)));
}

void PantryProductsModel::setFilter(bool inHome, const QString& query) {
    if (inHome == m_inHome && query == m_query)
        return;
    m_inHome = inHome;
    m_query = query;
    refilter();
}

void PantryProductsModel::refilter() {
    QList<int> rows = PantryRules::filtered(m_sorted, m_lowered, m_inHome, m_query);
    if (rows == m_rows)
        return;
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    emit countChanged();
}

int PantryProductsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant PantryProductsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count())
        return {};
    const PantryItem& item = itemAt(index.row());
    switch (role) {
    case Slug:
        return item.slug;
    case Name:
        return item.name;
    case QtyText:
        return item.qtyDisplay();
    case NeededQty:
        return item.neededQty.value_or(QString());
    case ImageUrl:
        return item.imageUrl();
    case FallbackLetter:
        return UiFunctions::avatarLetter(item.name);
    case Delay:
        return PantryRules::productRowDelay(index.row());
    case Item:
        return QVariant::fromValue(item);
    default:
        return {};
    }
}

QHash<int, QByteArray> PantryProductsModel::roleNames() const {
    return {{Slug, "slug"},           {Name, "name"},         {QtyText, "qtyText"},
            {NeededQty, "neededQty"}, {ImageUrl, "imageUrl"}, {FallbackLetter, "fallbackLetter"},
            {Delay, "delay"},         {Item, "item"}};
}

QVariant PantryProductsModel::get(int row) const {
    return row >= 0 && row < count() ? QVariant::fromValue(itemAt(row)) : QVariant();
}
