#include "utils/recordlistmodel.h"

#include <QHash>
#include <QMetaProperty>
#include <QSet>

GadgetListModel::GadgetListModel(const QMetaObject& record, QObject* parent)
    : QAbstractListModel(parent), m_record(record) {}

int GadgetListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(size()); }

QVariant GadgetListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == recordRole)
        return valueAt(index.row());
    const int property = role - recordRole - 1;
    if (property < 0 || property >= m_record.propertyCount())
        return {};
    return m_record.property(property).readOnGadget(gadgetAt(index.row()));
}

QHash<int, QByteArray> GadgetListModel::roleNames() const {
    QHash<int, QByteArray> names{{recordRole, QByteArrayLiteral("record")}};
    for (int i = 0; i < m_record.propertyCount(); ++i)
        names.insert(recordRole + 1 + i, m_record.property(i).name());
    return names;
}

int GadgetListModel::roleOf(const QByteArray& name) const {
    if (name == "record")
        return recordRole;
    const int property = m_record.indexOfProperty(name.constData());
    return property < 0 ? -1 : recordRole + 1 + property;
}

QVariant GadgetListModel::get(int row) const { return row >= 0 && row < size() ? valueAt(row) : QVariant(); }

QList<int> GadgetListModel::differingRoles(const void* before, const void* after) const {
    QList<int> roles{recordRole};
    for (int i = 0; i < m_record.propertyCount(); ++i) {
        const QMetaProperty property = m_record.property(i);
        if (property.readOnGadget(before) != property.readOnGadget(after))
            roles.append(recordRole + 1 + i);
    }
    return roles;
}

void GadgetListModel::announceChange(qsizetype row, const QList<int>& roles) {
    const QModelIndex changed = index(int(row));
    emit dataChanged(changed, changed, roles);
}

namespace RecordListRows {

namespace {

// Rows 0..count-1 of the old list that still wait for their place, and how many
// of them come before a given one (a Fenwick tree: both in logarithmic time).
class Waiting {
public:
    explicit Waiting(qsizetype count);
    // How many waiting rows have a smaller index than `row`.
    [[nodiscard]] qsizetype before(qsizetype row) const;
    void take(qsizetype row);

private:
    std::vector<qsizetype> m_tree; // 1-based
};

Waiting::Waiting(qsizetype count) : m_tree(std::size_t(count) + 1, 0) {
    // Every row waits: each node counts the rows its range covers.
    for (qsizetype i = 1; i <= count; ++i)
        m_tree[std::size_t(i)] = i & -i;
}

qsizetype Waiting::before(qsizetype row) const {
    qsizetype sum = 0;
    for (qsizetype i = row; i > 0; i -= i & -i)
        sum += m_tree[std::size_t(i)];
    return sum;
}

void Waiting::take(qsizetype row) {
    for (auto i = std::size_t(row) + 1; i < m_tree.size(); i += i & (~i + 1))
        --m_tree[i];
}

} // namespace

std::optional<Plan> plan(const QList<QString>& before, const QList<QString>& after, qsizetype first, qsizetype rows) {
    const qsizetype most = maxStepWork / std::max<qsizetype>(rows, 1);
    Plan plan;
    // The old rows that stay, and runs of those that go.
    const QSet<QString> wanted(after.cbegin(), after.cend());
    QList<QString> kept;
    kept.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (wanted.contains(before.at(i))) {
            kept.append(before.at(i));
            continue;
        }
        if (!plan.removals.empty() && plan.removals.back().first + plan.removals.back().count == first + i)
            ++plan.removals.back().count;
        else if (qsizetype(plan.removals.size()) < most)
            plan.removals.push_back({first + i, 1});
        else
            return std::nullopt;
    }

    // The rows that stay, by key: the first of each key, and after each row the
    // next one with its key, so a repeated key takes its rows in order.
    QHash<QString, qsizetype> firstWithKey;
    firstWithKey.reserve(kept.size());
    std::vector<qsizetype> nextWithKey(std::size_t(kept.size()), -1);
    for (qsizetype i = kept.size() - 1; i >= 0; --i) {
        const auto it = firstWithKey.find(kept.at(i));
        if (it == firstWithKey.end()) {
            firstWithKey.insert(kept.at(i), i);
            continue;
        }
        nextWithKey[std::size_t(i)] = *it;
        *it = i;
    }

    // Row by row, as if each step were taken at once: from `row` on wait the
    // kept rows not yet placed, in their old order. A row that lands right
    // after the last step's, coming from right after its rows (or inserted
    // like them), joins that step.
    Waiting waiting(kept.size());
    qsizetype placed = 0;
    for (qsizetype i = 0; i < after.size(); ++i) {
        const qsizetype row = first + i;
        Plan::Step* last = plan.steps.empty() ? nullptr : &plan.steps.back();
        const bool adjoins = last && last->row + last->count == row;
        const auto it = firstWithKey.find(after.at(i));
        if (it == firstWithKey.end() || *it < 0) {
            if (adjoins && last->from < 0)
                ++last->count;
            else if (plan.changes() < most)
                plan.steps.push_back({row, 1, -1});
            else
                return std::nullopt;
            continue;
        }
        const qsizetype old = *it;
        *it = nextWithKey[std::size_t(old)];
        const qsizetype found = row + waiting.before(old);
        waiting.take(old);
        ++placed;
        if (found == row)
            continue;
        if (adjoins && last->from >= 0 && last->from + last->count == found)
            ++last->count;
        else if (plan.changes() < most)
            plan.steps.push_back({row, 1, found});
        else
            return std::nullopt;
    }
    plan.leftover = kept.size() - placed;
    if (plan.changes() > most)
        return std::nullopt;
    return plan;
}

} // namespace RecordListRows
