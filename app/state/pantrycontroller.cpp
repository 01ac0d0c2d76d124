/*
 * Each public edit is a lambda that alters a list of items and returns the row to upsert or the
 * slug to delete, or nothing. change() hands the lambda to the MirroredList, which runs it at once
 * and, when the table has been read, passes its result to commit() for the write. Before that, the
 * same lambda runs a second time on the loaded rows, so it captures by value and looks its slug up
 * afresh. hydrate(), started by the constructor, leads to that second run even when reading the
 * table failed.
 */
#include "pantrycontroller.h"

#include "state/backgroundwrite.h"
#include "state/purgedload.h"

#include "db/appdatabase.h"
#include "utils/quantitysum.h"

#include <QDebug>
#include <QPointer>

#include <algorithm>
#include <stdexcept>

namespace {

QString slugOf(const PantryItem& item) { return item.slug; }

// The search does not use the write type, so int merely completes the template arguments; the
// controller's own Write is private and cannot be named here. Gives -1 when no item has the slug.
qsizetype indexOfSlug(const QList<PantryItem>& items, const QString& slug) {
    return MirroredList<PantryItem, int>::indexOf(items, slugOf, slug);
}

PantryItemsCompanion companionOf(const PantryItem& item) {
    PantryItemsCompanion row;
    row.slug = item.slug;
    row.name = item.name;
    row.unit = item.unit;
    row.count = item.count;
    row.daysLeft = item.daysLeft;
    row.neededQty = item.neededQty; // present also when none: stored as NULL
    return row;
}

// The values go by position, so their order here must stay that of PantryItem: count, unit, name,
// slug, days left, needed amount.
PantryItem itemOfRow(const DbPantryItem& row) {
    return PantryItem{static_cast<int>(row.count),    row.unit,     row.name, row.slug,
                      static_cast<int>(row.daysLeft), row.neededQty};
}

} // namespace

// hydrate() comes last because it runs at once up to its first suspension and already uses
// m_database, and its continuation needs m_items.
PantryController::PantryController(AppDatabase& database, QObject* parent)
    : QObject(parent), m_database(database), m_items(
                                                 slugOf, [this](const Write& write) { commit(write); }, this) {
    hydrate();
}

void PantryController::add(const PantryItem& item) {
    change([item](QList<PantryItem>& items) -> std::optional<Write> {
        const auto index = indexOfSlug(items, item.slug);
        if (index < 0) {
            items.append(item);
            return Write{item, {}};
        }
        const PantryItem& present = items.at(index);
        // Asked for again while still to buy: the list needs both amounts. Any
        // other merge keeps the stored amount (the count rule alone applies).
        const bool bothToBuy = present.count == 0 && item.count == 0;
        // With 2 stored and 3 added the count becomes 5 and the needed amount stays. With 0 and 0
        // the count stays 0 and the two amounts are combined. The merged copy is complete before
        // the slot that `present` refers to is overwritten.
        const PantryItem merged =
            present.copyWith(present.count + item.count,
                             bothToBuy ? QuantitySum::combined(present.neededQty, item.neededQty) : std::nullopt);
        items[index] = merged;
        return Write{merged, {}};
    });
}

void PantryController::update(const PantryItem& item) {
    change([item](QList<PantryItem>& items) -> std::optional<Write> {
        const auto index = indexOfSlug(items, item.slug);
        if (index < 0)
            return std::nullopt;
        items[index] = item;
        return Write{item, {}};
    });
}

void PantryController::setCount(const QString& slug, int count) {
    // Clamped before the capture, so a replay after the load uses the same value: -2 is stored as
    // 0.
    count = std::max(count, 0);
    change([slug, count](QList<PantryItem>& items) -> std::optional<Write> {
        const auto index = indexOfSlug(items, slug);
        if (index < 0 || items.at(index).count == count)
            return std::nullopt;
        const PantryItem changed = items.at(index).copyWith(count);
        items[index] = changed;
        return Write{changed, {}};
    });
}

void PantryController::setNeededQty(const QString& slug, const std::optional<QString>& quantity) {
    change([slug, quantity](QList<PantryItem>& items) -> std::optional<Write> {
        const auto index = indexOfSlug(items, slug);
        if (index < 0)
            return std::nullopt;
        // The empty first argument leaves the count alone. Nothing is compared with the old
        // amount, so setting the same one again is also a write.
        const PantryItem changed = items.at(index).copyWith(std::nullopt, quantity);
        items[index] = changed;
        return Write{changed, {}};
    });
}

void PantryController::remove(const QString& slug) {
    change([slug](QList<PantryItem>& items) -> std::optional<Write> {
        if (items.removeIf([&](const PantryItem& item) { return item.slug == slug; }) == 0)
            return std::nullopt;
        // Without an item to upsert, commit() takes this as a delete of the slug.
        return Write{std::nullopt, slug};
    });
}

void PantryController::change(const Items::Change& change) {
    if (m_items.apply(change))
        emit itemsChanged();
}

void PantryController::commit(const Write& write) {
    const QString logPrefix = QStringLiteral("PantryController: persist failed (");
    if (write.upsert)
        issueWrite([&] { return m_database.upsertPantryItem(companionOf(*write.upsert)); }, logPrefix, reportTo(this));
    else
        issueWrite([&] { return m_database.deletePantryItem(write.deleteSlug); }, logPrefix, reportTo(this));
}

QCoro::Task<> PantryController::hydrate() {
    // The controller may be destroyed while the load is suspended; this pointer then turns null,
    // and no member may be touched after the wait before it is checked.
    QPointer<PantryController> self(this);
    AppDatabase& database = m_database;

    QList<DbPantryItem> loaded;
    try {
        auto loading = loadAfterOneTimePurge<QList<DbPantryItem>>(this, database, AppDatabase::PurgedTable::PantryItems,
                                                                  QStringLiteral("PantryController: "),
                                                                  [&database] { return database.allPantryItems(); });
        const std::optional<QList<DbPantryItem>> rows = co_await loading;
        if (!rows)
            co_return;
        loaded = *rows;
    } catch (const std::exception& e) {
        qDebug().noquote() << QStringLiteral("PantryController: hydrate failed (") + QString::fromUtf8(e.what()) +
                                  QLatin1Char(')');
        // An empty list still goes through finishLoad() below, so changes made early are applied
        // and written even when the table could not be read.
        loaded.clear();
    }
    if (!self)
        co_return;

    // This sets the loaded state before either signal goes out, so a listener finds the new items
    // and isLoaded() true.
    m_items.finishLoad(loaded, itemOfRow);
    emit itemsChanged();
    emit loadedChanged();
}
