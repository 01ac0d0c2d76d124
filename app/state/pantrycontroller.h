#pragma once
// The pantry and the grocery list in one list (count above 0: at home; count 0: to
// buy), identified by slug, mirrored write by write into the pantry_items table.
// The first load on an installation empties the table once
// ("pantry_purged_v1"), so every installation starts with an empty pantry.
//
// Until the first load completes, changes show at once and are remembered; the
// loaded rows then replace the list, the remembered changes are applied again on
// top of them and only then written (after the purge), so an early change is
// neither lost nor applied twice.

#include "data/pantryitem.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QVariant>

#include <functional>
#include <optional>

class AppDatabase;
class PreferencesStore;

class PantryController : public QObject {
    Q_OBJECT
    // For views: [{count, unit, name, slug, daysLeft, neededQty}] in list order;
    // neededQty is null when there is none.
    Q_PROPERTY(QVariantList items READ itemMaps NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)

public:
    static constexpr const char* purgedFlagKey = "pantry_purged_v1";

    // Starts loading; does not wait for it.
    PantryController(AppDatabase& database, PreferencesStore& preferences, QObject* parent = nullptr);

    // A copy: it does not follow later changes.
    [[nodiscard]] QList<PantryItem> items() const { return m_items; }
    [[nodiscard]] bool loaded() const { return m_loaded; }
    // Exact comparison: "Tomato" does not find "tomato".
    [[nodiscard]] std::optional<PantryItem> bySlug(const QString& slug) const;

    // A present slug gets its count raised by the item's count, its other fields
    // kept; a new slug is appended. Always writes and notifies.
    void add(const PantryItem& item);
    // Replaces the item with the same slug; nothing when there is none.
    void update(const PantryItem& item);
    // Below 0 becomes 0 (the grocery list); an unchanged count changes nothing.
    Q_INVOKABLE void setCount(const QString& slug, int count);
    // None keeps the stored quantity, yet still writes and notifies.
    void setNeededQty(const QString& slug, const std::optional<QString>& quantity);
    Q_INVOKABLE void remove(const QString& slug);

    // The same for views; a null/undefined quantity is none.
    Q_INVOKABLE void addItem(const QVariantMap& item) { add(itemFromMap(item)); }
    Q_INVOKABLE void updateItem(const QVariantMap& item) { update(itemFromMap(item)); }
    Q_INVOKABLE void setNeededQuantity(const QString& slug, const QVariant& quantity);
    // The item's map, or null.
    Q_INVOKABLE QVariant itemBySlug(const QString& slug) const;
    [[nodiscard]] QVariantList itemMaps() const;

    [[nodiscard]] static QVariantMap itemToMap(const PantryItem& item);
    [[nodiscard]] static PantryItem itemFromMap(const QVariantMap& map);

signals:
    void changed();

private:
    // What one change leaves to write: an upsert of an item or a delete of a slug.
    struct Write {
        std::optional<PantryItem> upsert;
        QString deleteSlug;
    };
    // A change applied to a list; none when it changed nothing.
    using Change = std::function<std::optional<Write>(QList<PantryItem>&)>;

    void change(const Change& change);
    void commit(const Write& write);
    QCoro::Task<> hydrate();

    AppDatabase& m_database;
    PreferencesStore& m_preferences;
    QList<PantryItem> m_items;
    bool m_loaded = false;
    QList<Change> m_early; // changes made before the load, in order
};
