#include "pantrycontroller.h"

#include "state/backgroundwrite.h"
#include "state/purgedload.h"

#include "db/appdatabase.h"
#include "platform/preferencesstore.h"

#include <QDebug>
#include <QPointer>

#include <algorithm>
#include <stdexcept>

namespace {

qsizetype indexOfSlug(const QList<PantryItem>& items, const QString& slug) {
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items.at(i).slug == slug)
            return i;
    return -1;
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

PantryItem itemOfRow(const DbPantryItem& row) {
    return PantryItem{static_cast<int>(row.count), row.unit, row.name, row.slug, static_cast<int>(row.daysLeft),
                      row.neededQty};
}

} // namespace

PantryController::PantryController(AppDatabase& database, PreferencesStore& preferences, QObject* parent)
    : QObject(parent), m_database(database), m_preferences(preferences) {
    hydrate();
}

std::optional<PantryItem> PantryController::bySlug(const QString& slug) const {
    const auto index = indexOfSlug(m_items, slug);
    if (index < 0)
        return std::nullopt;
    return m_items.at(index);
}

void PantryController::add(const PantryItem& item) {
    change([item](QList<PantryItem>& items) -> std::optional<Write> {
        const auto index = indexOfSlug(items, item.slug);
        if (index < 0) {
            items.append(item);
            return Write{item, {}};
        }
        const PantryItem& present = items.at(index);
        const PantryItem merged = present.copyWith(present.count + item.count);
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
        const PantryItem changed = items.at(index).copyWith(std::nullopt, quantity);
        items[index] = changed;
        return Write{changed, {}};
    });
}

void PantryController::remove(const QString& slug) {
    change([slug](QList<PantryItem>& items) -> std::optional<Write> {
        if (items.removeIf([&](const PantryItem& item) { return item.slug == slug; }) == 0)
            return std::nullopt;
        return Write{std::nullopt, slug};
    });
}

void PantryController::setNeededQuantity(const QString& slug, const QVariant& quantity) {
    setNeededQty(slug, quantity.isNull() || !quantity.isValid() ? std::nullopt
                                                                : std::optional<QString>(quantity.toString()));
}

QVariant PantryController::itemBySlug(const QString& slug) const {
    const auto item = bySlug(slug);
    return item ? QVariant(itemToMap(*item)) : QVariant();
}

QVariantList PantryController::itemMaps() const {
    QVariantList list;
    for (const PantryItem& item : m_items)
        list.append(itemToMap(item));
    return list;
}

QVariantMap PantryController::itemToMap(const PantryItem& item) {
    return QVariantMap{
        {QStringLiteral("count"), item.count},
        {QStringLiteral("unit"), item.unit},
        {QStringLiteral("name"), item.name},
        {QStringLiteral("slug"), item.slug},
        {QStringLiteral("daysLeft"), item.daysLeft},
        {QStringLiteral("neededQty"), item.neededQty ? QVariant(*item.neededQty) : QVariant::fromValue(nullptr)},
    };
}

PantryItem PantryController::itemFromMap(const QVariantMap& map) {
    const QVariant needed = map.value(QStringLiteral("neededQty"));
    return PantryItem{map.value(QStringLiteral("count")).toInt(),
                      map.value(QStringLiteral("unit")).toString(),
                      map.value(QStringLiteral("name")).toString(),
                      map.value(QStringLiteral("slug")).toString(),
                      map.value(QStringLiteral("daysLeft")).toInt(),
                      needed.isNull() || !needed.isValid() ? std::nullopt : std::optional<QString>(needed.toString())};
}

void PantryController::change(const Change& change) {
    // Before the load every change is remembered, also one that finds nothing in
    // the provisional list: the loaded rows may hold what it is meant for.
    if (!m_loaded)
        m_early.append(change);
    const std::optional<Write> write = change(m_items);
    if (!write)
        return;
    if (m_loaded)
        commit(*write);
    emit changed();
}

void PantryController::commit(const Write& write) {
    const QString logPrefix = QStringLiteral("PantryController: persist failed (");
    if (write.upsert)
        issueWrite([&] { return m_database.upsertPantryItem(companionOf(*write.upsert)); }, logPrefix);
    else
        issueWrite([&] { return m_database.deletePantryItem(write.deleteSlug); }, logPrefix);
}

QCoro::Task<> PantryController::hydrate() {
    QPointer<PantryController> self(this);
    AppDatabase& database = m_database;

    QList<PantryItem> loaded;
    try {
        auto loading = loadAfterOneTimePurge<QList<DbPantryItem>>(
            this, m_preferences, QString::fromLatin1(purgedFlagKey), [&database] { return database.seedPantryItems(); },
            [&database] { return database.allPantryItems(); });
        const std::optional<QList<DbPantryItem>> rows = co_await loading;
        if (!rows)
            co_return;
        for (const DbPantryItem& row : *rows)
            loaded.append(itemOfRow(row));
    } catch (const std::exception& e) {
        qDebug().noquote() << QStringLiteral("PantryController: hydrate failed (") + QString::fromUtf8(e.what())
                                  + QLatin1Char(')');
        loaded.clear();
    }
    if (!self)
        co_return;

    m_loaded = true;
    m_items = loaded;
    for (const Change& early : std::exchange(m_early, {}))
        if (const std::optional<Write> write = early(m_items))
            commit(*write);
    emit changed();
}
