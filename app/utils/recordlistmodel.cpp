#include "utils/recordlistmodel.h"

#include <QMetaProperty>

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

} // namespace RecordListRows
