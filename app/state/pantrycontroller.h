#pragma once
// The pantry and the grocery list in one list (count above 0: at home; count 0: to
// buy), identified by slug, mirrored write by write into the pantry_items table.
// The first load records the one-time purge in the database and keeps the rows
// (state/purgedload.h): a new installation's table is empty anyway, and a store
// an earlier version made keeps what it holds.
//
// Until the first load completes, changes show at once and are remembered; the
// loaded rows then replace the list, the remembered changes are applied again on
// top of them and only then written (after the purge), so an early change is
// neither lost nor applied twice.

#include "data/pantryitem.h"
#include "platform/savefailure.h"
#include "state/mirroredlist.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>

#include <optional>

class AppDatabase;

using PantryItemModel = RecordListModel<PantryItem>;

class PantryController : public QObject {
    Q_OBJECT
    // The pantry and grocery list in list order, row by row.
    Q_PROPERTY(GadgetListModel* items READ itemModel CONSTANT)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)

public:
    // Starts loading; does not wait for it.
    explicit PantryController(AppDatabase& database, QObject* parent = nullptr);

    // A copy: it does not follow later changes.
    [[nodiscard]] QList<PantryItem> items() const { return m_items.items(); }
    [[nodiscard]] PantryItemModel* itemModel() const { return m_items.model(); }
    [[nodiscard]] bool isLoaded() const { return m_items.isLoaded(); }
    // Exact comparison: "Tomato" does not find "tomato".
    [[nodiscard]] std::optional<PantryItem> bySlug(const QString& slug) const { return m_items.find(slug); }

    // A present slug gets its count raised by the item's count, its other fields
    // kept, but for a grocery item added to one still on the list: its needed
    // amount grows by the new one (QuantitySum::combined: "3" and "2.5 pint"
    // make "3 + 2.5 pint"). A new slug is appended. Always writes and notifies.
    Q_INVOKABLE void add(const PantryItem& item);
    // Replaces the item with the same slug; nothing when there is none.
    Q_INVOKABLE void update(const PantryItem& item);
    // Below 0 becomes 0 (the grocery list); an unchanged count changes nothing.
    Q_INVOKABLE void setCount(const QString& slug, int count);
    // None keeps the stored quantity, yet still writes and notifies.
    void setNeededQty(const QString& slug, const std::optional<QString>& quantity);
    Q_INVOKABLE void remove(const QString& slug);

signals:
    // The list changed (also by the load); rows tell their own changes through the model.
    void itemsChanged();
    void loadedChanged();
    // How each write of a change ended, in the order they were issued (SaveProblems).
    void writeFailed(SaveFailure failure);
    void writeSucceeded();

private:
    // What one change leaves to write: an upsert of an item or a delete of a slug.
    struct Write {
        std::optional<PantryItem> upsert;
        QString deleteSlug;
    };
    using Items = MirroredList<PantryItem, Write>;

    void change(const Items::Change& change);
    void commit(const Write& write);
    QCoro::Task<> hydrate();

    AppDatabase& m_database;
    Items m_items;
};
