/*
 * Keeps the rows a view shows as positions (`m_rows`) in a sorted copy of the items (`m_sorted`),
 * so a new filter rebuilds integers and leaves the items alone. New items go from setItems through
 * sorting and filtering to moveInPlace, and on to reset when that returns false; a new filter goes
 * from setFilter to refilter. `m_lowered` is replaced together with `m_sorted`, so it is either
 * empty or holds one name per item. A position has meaning only for the list it was made from, so
 * no signal may go out while shown rows still hold positions of the old list.
 */
#include "screens/pantry/pantryproductsmodel.h"

#include "screens/pantry/pantryrules.h"
#include "utils/recordlistmodel.h"
#include "widgets/uifunctions.h"

#include <QHash>

#include <algorithm>

namespace {
QStringList loweredNames(const QList<PantryItem>& items) {
    QStringList lowered;
    lowered.reserve(items.size());
    for (const PantryItem& item : items)
        lowered.append(item.name.toLower());
    return lowered;
}
} // namespace

PantryProductsModel::PantryProductsModel(QObject* parent) : QAbstractListModel(parent) {}

bool PantryProductsModel::searching() const { return !m_query.trimmed().isEmpty(); }

void PantryProductsModel::setItems(const QList<PantryItem>& items) {
    QList<PantryItem> sorted = PantryRules::sortedByDaysLeft(items);
    // Without a query the empty list replaces the old names, which forces refilter to lower the
    // new ones when a search starts.
    QStringList lowered = searching() ? loweredNames(sorted) : QStringList();
    QList<int> rows = PantryRules::filtered(sorted, lowered, m_inHome, m_query);
    // On false the lists have not been moved from, so reset can still take them.
    if (!moveInPlace(sorted, lowered, rows))
        reset(std::move(sorted), std::move(lowered), std::move(rows));
}

void PantryProductsModel::reset(QList<PantryItem> sorted, QStringList lowered, QList<int> rows) {
    // Taken before the swap, so that the count is announced only when it differs.
    const qsizetype before = m_rows.size();
    beginResetModel();
    m_sorted = std::move(sorted);
    m_lowered = std::move(lowered);
    m_rows = std::move(rows);
    endResetModel();
    if (m_rows.size() != before)
        emit countChanged();
}

bool PantryProductsModel::moveInPlace(QList<PantryItem>& sorted, QStringList& lowered, const QList<int>& rows) {
    if (m_rows.isEmpty()) {
        // Nothing shown to keep (the pantry as it loads): all rows come at once.
        m_sorted = std::move(sorted);
        m_lowered = std::move(lowered);
        // An insert of no rows would give beginInsertRows the range 0 to -1, which is not valid.
        if (rows.isEmpty())
            return true;
        beginInsertRows({}, 0, int(rows.size() - 1));
        m_rows = rows;
        endInsertRows();
        emit countChanged();
        return true;
    }
    // Both lambdas read lists that are replaced further down, so they may be called only before
    // the exchange of `m_sorted`.
    const auto oldSlug = [this](qsizetype row) -> const QString& { return m_sorted[m_rows[row]].slug; };
    const auto newSlug = [&](qsizetype row) -> const QString& { return sorted[rows[row]].slug; };
    // Rows at the same places at both ends are only compared; the keys of the
    // rows between (after one change, a few) are planned into steps.
    const qsizetype shorter = std::min(m_rows.size(), rows.size());
    qsizetype head = 0;
    while (head < shorter && oldSlug(head) == newSlug(head))
        ++head;
    // The bound keeps the tail from claiming rows the head already has. From a b c d to a c b d,
    // head and tail are both 1, and b c against c b is left to plan.
    qsizetype tail = 0;
    while (tail < shorter - head && oldSlug(m_rows.size() - 1 - tail) == newSlug(rows.size() - 1 - tail))
        ++tail;
    QList<QString> before;
    QList<QString> after;
    QHash<QString, int> newPlace; // slug -> position in `sorted`, of the rows between
    for (qsizetype row = head; row < m_rows.size() - tail; ++row)
        before.append(oldSlug(row));
    for (qsizetype row = head; row < rows.size() - tail; ++row) {
        after.append(newSlug(row));
        newPlace.insert(after.last(), rows[row]);
    }
    if (newPlace.size() != after.size())
        return false; // a slug shown twice: the rows cannot be told apart
    // The rows of the returned runs and steps are used below as rows of the whole list, without
    // adding `head` again.
    const std::optional<RecordListRows::Plan> plan =
        RecordListRows::plan(before, after, head, std::max(m_rows.size(), rows.size()));
    if (!plan || plan->leftover > 0)
        return false;

    const qsizetype count = m_rows.size();
    // Taken from the last run to the first: with runs at rows 2 and 5, removing 5 first leaves row
    // 2 where it was. `m_sorted` is still the old list here, so a view reading during these
    // signals gets matching items.
    for (auto run = plan->removals.crbegin(); run != plan->removals.crend(); ++run) {
        beginRemoveRows({}, int(run->first), int(run->first + run->count - 1));
        m_rows.remove(run->first, run->count);
        endRemoveRows();
    }
    // Every row left stays: it now reads from the new list, while `was` keeps
    // where it stood in the old one, to tell the rows whose values changed.
    QList<int> was = m_rows;
    const QList<PantryItem> previous = std::exchange(m_sorted, std::move(sorted));
    m_lowered = std::move(lowered);
    const qsizetype keptEnd = m_rows.size() - tail;
    // Gives the rows left their positions in the new list. The tail is counted from the end: with
    // 5 rows left and 7 to show, row 4 reads rows[6]. Nothing is emitted between the exchange
    // above and the end of this loop, while the two lists disagree.
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        if (row < head)
            m_rows[row] = rows[row];
        else if (row < keptEnd)
            m_rows[row] = newPlace.value(previous[m_rows[row]].slug);
        else
            m_rows[row] = rows[row - m_rows.size() + rows.size()];
    }
    for (const RecordListRows::Plan::Step& step : plan->steps) {
        if (step.from < 0) {
            beginInsertRows({}, int(step.row), int(step.row + step.count - 1));
            m_rows.insert(step.row, step.count, 0);
            // The values come from the same row numbers of `rows`, so an insert has to land at its
            // final place and later steps may change only the rows below it.
            std::copy(rows.cbegin() + step.row, rows.cbegin() + step.row + step.count, m_rows.begin() + step.row);
            // -1 marks a row with no old item, which the dataChanged loop skips.
            was.insert(step.row, step.count, -1);
            endInsertRows();
            continue;
        }
        beginMoveRows({}, int(step.from), int(step.from + step.count - 1), {}, int(step.row));
        // Lifts the block at `from` up to `row` and pushes the rows between down: with from 3,
        // count 1 and row 1, a b c d becomes a d b c. This works for upward moves only. `was` must
        // turn the same way to stay aligned with `m_rows`.
        std::rotate(m_rows.begin() + step.row, m_rows.begin() + step.from, m_rows.begin() + step.from + step.count);
        std::rotate(was.begin() + step.row, was.begin() + step.from, was.begin() + step.from + step.count);
        endMoveRows();
    }
    Q_ASSERT(std::equal(m_rows.cbegin(), m_rows.cend(), rows.cbegin(), rows.cend()));
    // Runs after the moves, when the row numbers are final. Items are compared by value, so a row
    // that merely moved sends no dataChanged.
    for (qsizetype row = 0; row < m_rows.size(); ++row)
        if (was[row] >= 0 && !(previous[was[row]] == m_sorted[m_rows[row]]))
            emit dataChanged(index(int(row)), index(int(row)));
    if (m_rows.size() != count)
        emit countChanged();
    return true;
}

void PantryProductsModel::setFilter(bool inHome, const QString& query) {
    if (inHome == m_inHome && query == m_query)
        return;
    m_inHome = inHome;
    m_query = query;
    refilter();
}

void PantryProductsModel::refilter() {
    // Comparing sizes is enough to spot missing names. Clearing the query keeps the names for the
    // next search, until setItems replaces them.
    if (searching() && m_lowered.size() != m_sorted.size())
        m_lowered = loweredNames(m_sorted);
    QList<int> rows = PantryRules::filtered(m_sorted, m_lowered, m_inHome, m_query);
    // Different queries can give the same rows, such as "ba" and "ba " with a blank after it; the
    // view is then left alone.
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
    // Depends on the row's place in the list, not on the item.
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

// Searches the shown rows, so an item hidden by the filter gives -1 too.
int PantryProductsModel::rowOf(const QString& slug) const {
    for (int row = 0; row < count(); ++row) {
        if (itemAt(row).slug == slug)
            return row;
    }
    return -1;
}

// itemAt does not check its row, so the range is tested here.
QVariant PantryProductsModel::get(int row) const {
    return row >= 0 && row < count() ? QVariant::fromValue(itemAt(row)) : QVariant();
}
