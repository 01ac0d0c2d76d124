#include "prepcontroller.h"

#include "state/backgroundwrite.h"
#include "state/purgedload.h"

#include "db/appdatabase.h"
#include "platform/preferencesstore.h"

#include <QPointer>

#include <algorithm>
#include <stdexcept>

namespace {

qsizetype indexOfRecipe(const QList<Prep>& preps, const QString& recipeId) {
    for (qsizetype i = 0; i < preps.size(); ++i)
        if (preps.at(i).recipeId == recipeId)
            return i;
    return -1;
}

PrepsCompanion companionOf(const Prep& prep) {
    PrepsCompanion row;
    row.recipeId = prep.recipeId;
    row.totalPortions = prep.totalPortions;
    row.remaining = prep.remaining;
    row.daysLeft = prep.daysLeft;
    return row;
}

QVariantList mapsOf(const QList<Prep>& preps) {
    QVariantList list;
    for (const Prep& prep : preps)
        list.append(PrepController::prepToMap(prep));
    return list;
}

} // namespace

PrepController::PrepController(AppDatabase& database, PreferencesStore& preferences, QObject* parent)
    : QObject(parent), m_database(database), m_preferences(preferences) {
    hydrate();
}

QList<Prep> PrepController::active() const {
    QList<Prep> list;
    std::copy_if(m_preps.cbegin(), m_preps.cend(), std::back_inserter(list),
                 [](const Prep& prep) { return prep.remaining > 0; });
    std::stable_sort(list.begin(), list.end(), [](const Prep& a, const Prep& b) { return a.daysLeft < b.daysLeft; });
    return list;
}

std::optional<Prep> PrepController::byRecipeId(const QString& recipeId) const {
    const auto index = indexOfRecipe(m_preps, recipeId);
    if (index < 0)
        return std::nullopt;
    return m_preps.at(index);
}

void PrepController::markEaten(const QString& recipeId) {
    change([recipeId](QList<Prep>& preps) -> std::optional<Prep> {
        const auto index = indexOfRecipe(preps, recipeId);
        if (index < 0 || preps.at(index).remaining <= 0)
            return std::nullopt;
        const Prep eaten = preps.at(index).copyWith(preps.at(index).remaining - 1);
        preps[index] = eaten;
        return eaten;
    });
}

void PrepController::addPrep(const QString& recipeId) {
    change([recipeId](QList<Prep>& preps) -> std::optional<Prep> {
        const auto index = indexOfRecipe(preps, recipeId);
        if (index < 0)
            return std::nullopt;
        const Prep& present = preps.at(index);
        const Prep added = present.remaining < present.totalPortions
                               ? present.copyWith(present.remaining + 1)
                               : present.copyWith(present.remaining + 1, present.totalPortions + 1);
        preps[index] = added;
        return added;
    });
}

QVariant PrepController::prepFor(const QString& recipeId) const {
    const auto prep = byRecipeId(recipeId);
    return prep ? QVariant(prepToMap(*prep)) : QVariant();
}

QVariantList PrepController::prepMaps() const { return mapsOf(m_preps); }

QVariantList PrepController::activeMaps() const { return mapsOf(active()); }

QVariantMap PrepController::prepToMap(const Prep& prep) {
    return QVariantMap{{QStringLiteral("recipeId"), prep.recipeId},
                       {QStringLiteral("totalPortions"), prep.totalPortions},
                       {QStringLiteral("remaining"), prep.remaining},
                       {QStringLiteral("daysLeft"), prep.daysLeft}};
}

void PrepController::change(const Change& change) {
    // Before the load every change is remembered, also one that finds nothing in
    // the provisional list: the loaded rows may hold what it is meant for.
    if (!m_loaded)
        m_early.append(change);
    const std::optional<Prep> written = change(m_preps);
    if (!written)
        return;
    if (m_loaded)
        commit(*written);
    emit changed();
}

void PrepController::commit(const Prep& prep) {
    issueWrite([&] { return m_database.upsertPrep(companionOf(prep)); },
               QStringLiteral("PrepController: persist failed ("));
}

QCoro::Task<> PrepController::hydrate() {
    QPointer<PrepController> self(this);
    AppDatabase& database = m_database;

    QList<Prep> loaded;
    try {
        auto loading = loadAfterOneTimePurge<QList<DbPrep>>(
            this, m_preferences, QString::fromLatin1(purgedFlagKey), [&database] { return database.seedPreps(); },
            [&database] { return database.allPreps(); });
        const std::optional<QList<DbPrep>> rows = co_await loading;
        if (!rows)
            co_return;
        for (const DbPrep& row : *rows)
            loaded.append(Prep{row.recipeId, static_cast<int>(row.totalPortions), static_cast<int>(row.remaining),
                               static_cast<int>(row.daysLeft)});
    } catch (...) {
        loaded.clear(); // a failed load leaves no preps for this run, quietly
    }
    if (!self)
        co_return;

    m_loaded = true;
    m_preps = loaded;
    for (const Change& early : std::exchange(m_early, {}))
        if (const std::optional<Prep> written = early(m_preps))
            commit(*written);
    emit changed();
}
