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

#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>
#include <vector>

namespace RecordListRows {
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
} // namespace RecordListRows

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
    //
    // Rows whose keys stand at the same places at both ends of the two lists
    // (after a change, most of a long list) are only compared; the keys of the
    // rows between are taken once and found through an index. So a sync costs
    // one pass over the lists, plus the rows it inserts, removes or moves.
    void sync(const QList<T>& target) {
        const qsizetype before = m_rows.size();
        const qsizetype shorter = std::min(m_rows.size(), target.size());
        qsizetype head = 0;
        while (head < shorter && m_key(m_rows.at(head)) == m_key(target.at(head)))
            ++head;
        qsizetype tail = 0;
        while (tail < shorter - head &&
               m_key(m_rows.at(m_rows.size() - 1 - tail)) == m_key(target.at(target.size() - 1 - tail)))
            ++tail;
        const qsizetype targetEnd = target.size() - tail;

        // The head first: the changes a view hears go top to bottom.
        for (qsizetype row = 0; row < head; ++row)
            update(row, target.at(row));

        QList<QString> targetKeys;
        targetKeys.reserve(targetEnd - head);
        for (qsizetype row = head; row < targetEnd; ++row)
            targetKeys.append(m_key(target.at(row)));
        // The rows between the two ends that stay, by key: the first of each key,
        // and after each row the next one with its key, so a repeated key takes
        // its rows in order.
        const QList<QString> keys =
            removeRowsNotIn(head, m_rows.size() - tail, QSet<QString>(targetKeys.cbegin(), targetKeys.cend()));
        QHash<QString, qsizetype> firstWithKey;
        firstWithKey.reserve(keys.size());
        std::vector<qsizetype> nextWithKey(std::size_t(keys.size()), -1);
        for (qsizetype i = keys.size() - 1; i >= 0; --i) {
            const auto it = firstWithKey.find(keys.at(i));
            if (it == firstWithKey.end()) {
                firstWithKey.insert(keys.at(i), i);
                continue;
            }
            nextWithKey[std::size_t(i)] = *it;
            *it = i;
        }

        // From `row` on wait the rows between the ends not yet placed, in their old order.
        RecordListRows::Waiting waiting(keys.size());
        for (qsizetype row = head; row < targetEnd; ++row) {
            const auto it = firstWithKey.find(targetKeys.at(row - head));
            if (it == firstWithKey.end() || *it < 0) {
                beginInsertRows({}, int(row), int(row));
                m_rows.insert(row, target[row]);
                endInsertRows();
                continue;
            }
            const qsizetype old = *it;
            *it = nextWithKey[std::size_t(old)];
            const qsizetype found = row + waiting.before(old);
            waiting.take(old);
            if (found != row) {
                beginMoveRows({}, int(found), int(found), {}, int(row));
                m_rows.move(found, row);
                endMoveRows();
            }
            update(row, target.at(row));
        }
        // Rows of a repeated key that found no place.
        if (const qsizetype left = m_rows.size() - target.size(); left > 0) {
            beginRemoveRows({}, int(targetEnd), int(targetEnd + left - 1));
            m_rows.remove(targetEnd, left);
            endRemoveRows();
        }
        for (qsizetype row = targetEnd; row < target.size(); ++row)
            update(row, target.at(row));
        if (m_rows.size() != before)
            emit countChanged();
    }

protected:
    [[nodiscard]] qsizetype size() const override { return m_rows.size(); }
    [[nodiscard]] const void* gadgetAt(qsizetype row) const override { return &m_rows[row]; }
    [[nodiscard]] QVariant valueAt(qsizetype row) const override { return QVariant::fromValue(m_rows[row]); }

private:
    // Removes, last first, the rows from `first` to before `end` whose key is not
    // wanted; answers the keys of those left, in order.
    QList<QString> removeRowsNotIn(qsizetype first, qsizetype end, const QSet<QString>& wanted) {
        QList<QString> keys;
        keys.reserve(end - first);
        for (qsizetype row = first; row < end; ++row)
            keys.append(m_key(m_rows.at(row)));
        std::vector<bool> removed(std::size_t(keys.size()), false);
        for (qsizetype i = keys.size() - 1; i >= 0; --i) {
            if (wanted.contains(keys.at(i)))
                continue;
            beginRemoveRows({}, int(first + i), int(first + i));
            m_rows.removeAt(first + i);
            endRemoveRows();
            removed[std::size_t(i)] = true;
        }
        qsizetype kept = 0;
        for (qsizetype i = 0; i < keys.size(); ++i)
            if (!removed[std::size_t(i)])
                keys[kept++] = keys.at(i);
        keys.resize(kept);
        return keys;
    }

    // Takes the record at `row` and names the roles that changed, if any.
    void update(qsizetype row, const T& record) {
        if (m_rows.at(row) == record)
            return;
        const QList<int> roles = differingRoles(&m_rows.at(row), &record);
        m_rows[row] = record;
        announceChange(row, roles);
    }

    Key m_key;
    QList<T> m_rows;
};
