#pragma once
// A list of records for views, changed row by row. Its roles are the record's
// properties (a Q_GADGET's, by name) plus "record", the whole value. The owner
// keeps its own list and hands every new state to `sync`, which turns the
// difference into removed, moved, inserted and changed rows (rows matched by key;
// a changed row names only the roles whose values differ), so a delegate stays
// alive while its row changes.

#include <QAbstractListModel>
#include <QList>
#include <QMetaObject>
#include <QtQmlIntegration>

#include <functional>

class GadgetListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    [[nodiscard]] int count() const { return rowCount(); }
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    // The role of a record property (or of "record"), or -1.
    [[nodiscard]] int roleOf(const QByteArray& name) const;
    // One row's record (read by property: `model.get(0).name`), or nothing
    // outside the list; for scripts and tests, views use the roles.
    Q_INVOKABLE [[nodiscard]] QVariant get(int row) const;

signals:
    void countChanged();

protected:
    GadgetListModel(const QMetaObject& record, QObject* parent);

    [[nodiscard]] virtual qsizetype size() const = 0;
    [[nodiscard]] virtual const void* gadgetAt(qsizetype row) const = 0;
    [[nodiscard]] virtual QVariant valueAt(qsizetype row) const = 0;
    // The property roles whose values differ between two records of this list's type.
    [[nodiscard]] QList<int> differingRoles(const void* before, const void* after) const;
    void announceChange(qsizetype row, const QList<int>& roles);

    static constexpr int recordRole = Qt::UserRole;

private:
    const QMetaObject& m_record;
};

template <typename T>
class RecordListModel : public GadgetListModel {
public:
    using Key = std::function<QString(const T&)>;

    explicit RecordListModel(Key key, QObject* parent = nullptr)
        : GadgetListModel(T::staticMetaObject, parent), m_key(std::move(key)) {}

    [[nodiscard]] const QList<T>& rows() const { return m_rows; }

    // Makes the rows equal `target`. Keys should be unique; where they repeat,
    // rows still end equal to `target`, only less of them stay in place.
    void sync(const QList<T>& target) {
        const qsizetype before = m_rows.size();
        for (qsizetype row = m_rows.size() - 1; row >= 0; --row) {
            if (indexOfKey(target, m_key(m_rows[row]), 0) < 0) {
                beginRemoveRows({}, int(row), int(row));
                m_rows.removeAt(row);
                endRemoveRows();
            }
        }
        for (qsizetype row = 0; row < target.size(); ++row) {
            const QString key = m_key(target[row]);
            const qsizetype found = indexOfKey(m_rows, key, row);
            if (found < 0) {
                beginInsertRows({}, int(row), int(row));
                m_rows.insert(row, target[row]);
                endInsertRows();
                continue;
            }
            if (found != row) {
                beginMoveRows({}, int(found), int(found), {}, int(row));
                m_rows.move(found, row);
                endMoveRows();
            }
            if (!(m_rows[row] == target[row])) {
                const QList<int> roles = differingRoles(&m_rows[row], &target[row]);
                m_rows[row] = target[row];
                announceChange(row, roles);
            }
        }
        if (m_rows.size() > target.size()) {
            beginRemoveRows({}, int(target.size()), int(m_rows.size() - 1));
            m_rows.remove(target.size(), m_rows.size() - target.size());
            endRemoveRows();
        }
        if (m_rows.size() != before)
            emit countChanged();
    }

protected:
    [[nodiscard]] qsizetype size() const override { return m_rows.size(); }
    [[nodiscard]] const void* gadgetAt(qsizetype row) const override { return &m_rows[row]; }
    [[nodiscard]] QVariant valueAt(qsizetype row) const override { return QVariant::fromValue(m_rows[row]); }

private:
    qsizetype indexOfKey(const QList<T>& list, const QString& key, qsizetype from) const {
        for (qsizetype i = from; i < list.size(); ++i)
            if (m_key(list[i]) == key)
                return i;
        return -1;
    }

    Key m_key;
    QList<T> m_rows;
};
