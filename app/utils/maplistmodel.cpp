/*
 * Turns each new list of maps into the row signals a view needs, by comparing the keys of the held
 * rows with those of the new ones. Removals run first, then insertions, then data changes, so the
 * indices of each step fit the list the previous one left. Reads go through role numbers that
 * data() and roleNames() must derive alike.
 */
#include "utils/maplistmodel.h"

#include "utils/rowsync.h"

MapListModel::MapListModel(QStringList roles, QString keyRole, QObject* parent)
    : QAbstractListModel(parent), m_roles(std::move(roles)), m_keyRole(std::move(keyRole)) {}

void MapListModel::setRows(const QList<QVariantMap>& rows) {
    const auto keysOf = [this](const QList<QVariantMap>& list) {
        QList<QString> keys;
        keys.reserve(list.size());
        // A row without the key role counts as having an empty key.
        for (const QVariantMap& row : list)
            keys.append(row.value(m_keyRole).toString());
        return keys;
    };
    const int before = count();
    const RowSync::Plan<QString> plan = RowSync::plan(keysOf(m_rows), keysOf(rows));
    // Without an in-place plan the whole list is swapped under a reset, which makes views rebuild
    // their delegates.
    if (!plan.inPlace) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    } else {
        for (const RowSync::Run& run : plan.removals) {
            beginRemoveRows({}, int(run.first), int(run.last));
            m_rows.remove(run.first, run.last - run.first + 1);
            endRemoveRows();
        }
        // After the removals every kept row sits where the new list has it, once
        // the insertions are in; compare each kept row with its new form after.
        QList<bool> inserted(rows.size(), false);
        // Insertion runs hold positions in the new list, so they must come in ascending order: row
        // i can go in only once the rows before it are there.
        for (const RowSync::Run& run : plan.insertions) {
            beginInsertRows({}, int(run.first), int(run.last));
            for (qsizetype i = run.first; i <= run.last; ++i) {
                m_rows.insert(i, rows.at(i));
                inserted[i] = true;
            }
            endInsertRows();
        }
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (inserted.at(i) || m_rows.at(i) == rows.at(i))
                continue;
            m_rows[i] = rows.at(i);
            // Naming no roles tells views that any of them may have changed.
            emit dataChanged(index(int(i)), index(int(i)));
        }
    }
    // Swapping two rows for two others leaves the count alone, so nothing is emitted.
    if (count() != before)
        emit countChanged();
}

int MapListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant MapListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // With three roles, UserRole + 1 to UserRole + 3 give 0 to 2; built-in roles such as
    // DisplayRole come out negative and yield an empty value.
    const int column = role - (Qt::UserRole + 1);
    if (column < 0 || column >= m_roles.size())
        return {};
    return m_rows.at(index.row()).value(m_roles.at(column));
}

QHash<int, QByteArray> MapListModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + 1 + i, m_roles.at(i).toUtf8());
    return names;
}
