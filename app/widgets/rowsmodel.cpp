/*
 * Serves a list of value maps to a view, numbering each role as Qt::UserRole plus its name's place
 * in m_roles, which data(), roleNames() and setRows() must agree on.
 */
#include "widgets/rowsmodel.h"

RowsModel::RowsModel(QByteArrayList roles, QObject* parent) : QAbstractListModel(parent), m_roles(std::move(roles)) {}

int RowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant RowsModel::data(const QModelIndex& index, int role) const {
    const int name = role - Qt::UserRole;
    // Built-in roles such as Qt::DisplayRole lie below Qt::UserRole, so they give a negative name
    // and an empty value.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || name < 0 ||
        name >= m_roles.size())
        return {};
    return m_rows.at(index.row()).value(QString::fromUtf8(m_roles.at(name)));
}

QHash<int, QByteArray> RowsModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + i, m_roles.at(i));
    return names;
}

QVariant RowsModel::get(int row, const QString& role) const {
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).value(role) : QVariant();
}

void RowsModel::setRows(QList<QVariantMap> rows) {
    // Rows are matched by position: [A, B] becoming [X, A, B] changes rows 0 and 1 and inserts row
    // 2.
    const int kept = int(std::min(rows.size(), m_rows.size()));
    for (int i = 0; i < kept; ++i) {
        if (rows.at(i) == m_rows.at(i))
            continue;
        QList<int> changed;
        for (int r = 0; r < m_roles.size(); ++r) {
            const QString key = QString::fromUtf8(m_roles.at(r));
            if (rows.at(i).value(key) != m_rows.at(i).value(key))
                changed.append(Qt::UserRole + r);
        }
        m_rows[i] = rows.at(i);
        // Sent once the row is stored, since views read it back at once; an empty list means any
        // role may have changed.
        emit dataChanged(index(i), index(i), changed);
    }
    if (rows.size() > m_rows.size()) {
        beginInsertRows({}, int(m_rows.size()), int(rows.size()) - 1);
        for (qsizetype i = m_rows.size(); i < rows.size(); ++i)
            m_rows.append(rows.at(i));
        endInsertRows();
        emit countChanged();
    } else if (rows.size() < m_rows.size()) {
        // Both ends are inclusive: shrinking from 5 rows to 3 removes 3 to 4.
        beginRemoveRows({}, int(rows.size()), int(m_rows.size()) - 1);
        m_rows.resize(rows.size());
        endRemoveRows();
        emit countChanged();
    }
}
