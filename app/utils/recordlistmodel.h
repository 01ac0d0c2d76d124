#pragma once
// A list of records for views, changed row by row. Its roles are the record's
// properties (a Q_GADGET's, by name) plus "record", the whole value. The owner
// keeps its own list and hands every new state to `sync`, which turns the
// difference into removed, moved, inserted and changed rows (rows matched by key;
// a changed row names only the roles whose values differ), so a delegate stays
// alive while its row changes; only a change too scattered to tell by rows in a
// long list resets it.

#include <QAbstractListModel>
#include <QList>
#include <QMetaObject>
#include <QtQmlIntegration>

#include <QHash>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace RecordListRows {
// How the rows between the ends a sync keeps become the target's, in steps a
// view can follow: runs of rows removed, then runs inserted or moved into
// place, top to bottom. Rows are counted from the list's start.
struct Plan {
    struct Run {
        qsizetype first;
        qsizetype count;
    };
    struct Step {
        qsizetype row; // where the run lands
        qsizetype count;
        qsizetype from; // where the moved run stands before; -1: target rows inserted
    };
    std::vector<Run> removals; // in the old rows, top to bottom
    std::vector<Step> steps;   // top to bottom, after the removals
    qsizetype leftover = 0;    // rows of a repeated key that found no place, removed last

    [[nodiscard]] qsizetype changes() const {
        return qsizetype(removals.size() + steps.size()) + (leftover > 0 ? 1 : 0);
    }
};

// Each step shifts the rows after it, so steps cost about their number times
// the list's length; above this much, a change is told as a reset instead, which
// costs one copy of the list (a view then makes only the rows it shows again).
inline constexpr qsizetype maxStepWork = qsizetype(1) << 20;

// The plan for the old rows' keys `before` to become `after`, both starting at
// row `first`, in a list of `rows` rows at the most; none when it would take
// more work than a reset.
[[nodiscard]] std::optional<Plan> plan(const QList<QString>& before, const QList<QString>& after, qsizetype first,
                                       qsizetype rows);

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
    // rows between are taken once and planned into runs: rows removed together
    // go in one step, and so do rows inserted or moved together. A change of
    // many separate runs in a long list (a list reversed, every other row gone)
    // is one reset.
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

        const std::optional<RecordListRows::Plan> plan =
            RecordListRows::plan(keys(m_rows, head, m_rows.size() - tail), keys(target, head, targetEnd), head,
                                 std::max(before, target.size()));
        if (!plan) {
            beginResetModel();
            m_rows = target;
            endResetModel();
            if (m_rows.size() != before)
                emit countChanged();
            return;
        }

        // The head first: the changes a view hears go top to bottom.
        for (qsizetype row = 0; row < head; ++row)
            update(row, target.at(row));
        for (auto run = plan->removals.crbegin(); run != plan->removals.crend(); ++run)
            removeRows(run->first, run->count);
        qsizetype row = head;
        for (const RecordListRows::Plan::Step& step : plan->steps) {
            for (; row < step.row; ++row)
                update(row, target.at(row));
            const qsizetype end = step.row + step.count;
            if (step.from < 0) {
                beginInsertRows({}, int(step.row), int(end - 1));
                m_rows.insert(step.row, step.count, target.at(step.row));
                std::copy(target.cbegin() + step.row + 1, target.cbegin() + end, m_rows.begin() + step.row + 1);
                endInsertRows();
                row = end;
                continue;
            }
            beginMoveRows({}, int(step.from), int(step.from + step.count - 1), {}, int(step.row));
            std::rotate(m_rows.begin() + step.row, m_rows.begin() + step.from, m_rows.begin() + step.from + step.count);
            endMoveRows();
            for (; row < end; ++row)
                update(row, target.at(row));
        }
        for (; row < targetEnd; ++row)
            update(row, target.at(row));
        if (plan->leftover > 0)
            removeRows(targetEnd, plan->leftover);
        for (row = targetEnd; row < target.size(); ++row)
            update(row, target.at(row));
        if (m_rows.size() != before)
            emit countChanged();
    }

protected:
    [[nodiscard]] qsizetype size() const override { return m_rows.size(); }
    [[nodiscard]] const void* gadgetAt(qsizetype row) const override { return &m_rows[row]; }
    [[nodiscard]] QVariant valueAt(qsizetype row) const override { return QVariant::fromValue(m_rows[row]); }

private:
    QList<QString> keys(const QList<T>& rows, qsizetype first, qsizetype end) const {
        QList<QString> keys;
        keys.reserve(end - first);
        for (qsizetype row = first; row < end; ++row)
            keys.append(m_key(rows.at(row)));
        return keys;
    }

    void removeRows(qsizetype first, qsizetype count) {
        beginRemoveRows({}, int(first), int(first + count - 1));
        m_rows.remove(first, count);
        endRemoveRows();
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
