#pragma once
// Moving a list model from one list of row keys to the next in place: the rows
// whose keys went are removed and the new ones inserted, in contiguous runs, so
// a view keeps the delegates of the rows that stay. It applies when the keys
// that stay keep their relative order (a filtered catalog, the plan cart);
// otherwise the caller resets the model.

#include <QList>
#include <QSet>

namespace RowSync {

struct Run {
    qsizetype first = 0;
    qsizetype last = 0;
};

template <typename Key>
struct Plan {
    // Applied first, back to front, so each run's rows are still where they were.
    QList<Run> removals;
    // Applied after the removals, front to back, at their final rows.
    QList<Run> insertions;
    // False when the kept keys changed their order.
    bool inPlace = true;
    [[nodiscard]] qsizetype changes() const { return removals.size() + insertions.size(); }
};

// Keys are unique within each list.
template <typename Key>
Plan<Key> plan(const QList<Key>& before, const QList<Key>& after) {
    Plan<Key> result;
    const QSet<Key> afterKeys(after.begin(), after.end());
    QList<Key> kept;
    kept.reserve(before.size());
    for (qsizetype i = before.size() - 1; i >= 0; --i) {
        if (afterKeys.contains(before.at(i)))
            continue;
        if (!result.removals.isEmpty() && result.removals.last().first == i + 1)
            result.removals.last().first = i;
        else
            result.removals.append(Run{i, i});
    }
    const QSet<Key> beforeKeys(before.begin(), before.end());
    for (const Key& key : before)
        if (afterKeys.contains(key))
            kept.append(key);
    qsizetype next = 0;
    for (qsizetype i = 0; i < after.size(); ++i) {
        if (next < kept.size() && kept.at(next) == after.at(i)) {
            ++next;
            continue;
        }
        if (beforeKeys.contains(after.at(i))) {
            result.inPlace = false;
            return result;
        }
        if (!result.insertions.isEmpty() && result.insertions.last().last == i - 1)
            result.insertions.last().last = i;
        else
            result.insertions.append(Run{i, i});
    }
    return result;
}

} // namespace RowSync
