#pragma once
// A list mirrored write by write into a database table and shown to views as a
// RecordListModel. Until the first load completes, changes show at once and are
// remembered; the loaded rows then replace the list, the remembered changes are
// applied again on top of them and only then written (so after any purge the
// load does), and an early change is neither lost nor applied twice.

#include "utils/recordlistmodel.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

template <typename T, typename Write>
class MirroredList {
public:
    // A change applied to the list: what it leaves to write, or none when it changed nothing.
    using Change = std::function<std::optional<Write>(QList<T>&)>;
    using Commit = std::function<void(const Write&)>;
    using Key = std::function<QString(const T&)>;

    // The model is a child of `owner`; `commit` writes one change to the table.
    MirroredList(Key key, Commit commit, QObject* owner)
        : m_key(key), m_commit(std::move(commit)), m_model(new RecordListModel<T>(std::move(key), owner)) {}

    [[nodiscard]] const QList<T>& items() const { return m_items; }
    [[nodiscard]] bool isLoaded() const { return m_loaded; }
    [[nodiscard]] RecordListModel<T>* model() const { return m_model; }

    [[nodiscard]] static qsizetype indexOf(const QList<T>& items, const Key& key, const QString& wanted) {
        for (qsizetype i = 0; i < items.size(); ++i)
            if (key(items.at(i)) == wanted)
                return i;
        return -1;
    }
    [[nodiscard]] qsizetype indexOf(const QString& key) const { return indexOf(m_items, m_key, key); }
    [[nodiscard]] std::optional<T> find(const QString& key) const {
        const qsizetype index = indexOf(key);
        return index < 0 ? std::nullopt : std::optional<T>(m_items.at(index));
    }

    // True when the list changed.
    bool apply(const Change& change) {
        // Before the load every change is remembered, also one that finds nothing in
        // the provisional list: the loaded rows may hold what it is meant for.
        if (!m_loaded)
            m_early.append(change);
        const std::optional<Write> write = change(m_items);
        if (!write)
            return false;
        if (m_loaded)
            m_commit(*write);
        m_model->sync(m_items);
        return true;
    }

    // The first load's rows, each made a record by `toRecord`.
    template <typename Row, typename ToRecord>
    void finishLoad(const QList<Row>& rows, ToRecord toRecord) {
        m_loaded = true;
        m_items.clear();
        for (const Row& row : rows)
            m_items.append(toRecord(row));
        for (const Change& early : std::exchange(m_early, {}))
            if (const std::optional<Write> write = early(m_items))
                m_commit(*write);
        m_model->sync(m_items);
    }

private:
    Key m_key;
    Commit m_commit;
    RecordListModel<T>* m_model;
    QList<T> m_items;
    bool m_loaded = false;
    QList<Change> m_early; // changes made before the load, in order
};
