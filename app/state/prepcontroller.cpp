/*
 * Adjusts the portions of cooked batches and mirrors each result into the table. markEaten() and
 * addPrep() give change() a lambda that returns the altered prep as the row to write, or nothing
 * when there is nothing to alter. The MirroredList runs it at once and sends the result to
 * commit(), or, before the first load, remembers it and runs it again on the loaded rows.
 * hydrate() does that first load and goes on with an empty list if reading fails, whereas reload()
 * then leaves the present list alone.
 */
#include "prepcontroller.h"

#include "state/backgroundwrite.h"
#include "state/purgedload.h"

#include "db/appdatabase.h"

#include <QPointer>

#include <algorithm>
#include <stdexcept>

namespace {

QString recipeOf(const Prep& prep) { return prep.recipeId; }

qsizetype indexOfRecipe(const QList<Prep>& preps, const QString& recipeId) {
    return MirroredList<Prep, Prep>::indexOf(preps, recipeOf, recipeId);
}

// The values go by position, so their order must stay that of Prep: recipe, total portions,
// remaining, days left.
Prep prepOfRow(const DbPrep& row) {
    return Prep{row.recipeId, static_cast<int>(row.totalPortions), static_cast<int>(row.remaining),
                static_cast<int>(row.daysLeft)};
}

PrepsCompanion companionOf(const Prep& prep) {
    PrepsCompanion row;
    row.recipeId = prep.recipeId;
    row.totalPortions = prep.totalPortions;
    row.remaining = prep.remaining;
    row.daysLeft = prep.daysLeft;
    return row;
}

} // namespace

// The commit callback uses m_database, which is therefore set before m_preps; hydrate() starts
// only when both exist.
PrepController::PrepController(AppDatabase& database, QObject* parent)
    : QObject(parent), m_database(database), m_preps(
                                                 recipeOf, [this](const Prep& prep) { commit(prep); }, this) {
    hydrate();
}

QList<Prep> PrepController::active() const {
    QList<Prep> list;
    const QList<Prep>& preps = m_preps.items();
    std::copy_if(preps.cbegin(), preps.cend(), std::back_inserter(list),
                 [](const Prep& prep) { return prep.remaining > 0; });
    // The stable sort keeps equal days in list order: A with 3 days, B with 1 and C with 3 come
    // out as B, A, C.
    std::stable_sort(list.begin(), list.end(), [](const Prep& a, const Prep& b) { return a.daysLeft < b.daysLeft; });
    return list;
}

void PrepController::markEaten(const QString& recipeId) {
    change([recipeId](QList<Prep>& preps) -> std::optional<Prep> {
        const auto index = indexOfRecipe(preps, recipeId);
        // Stops at zero: the last portion takes remaining from 1 to 0, and a further call writes
        // and signals nothing.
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
        // With 2 of 4 portions left this gives 3 of 4; with 4 of 4 it gives 5 of 5, so that the
        // remaining portions do not exceed the total.
        const Prep added = present.remaining < present.totalPortions
                               ? present.copyWith(present.remaining + 1)
                               : present.copyWith(present.remaining + 1, present.totalPortions + 1);
        preps[index] = added;
        return added;
    });
}

void PrepController::change(const Preps::Change& change) {
    if (m_preps.apply(change))
        emit prepsChanged();
}

void PrepController::commit(const Prep& prep) {
    issueWrite([&] { return m_database.upsertPrep(companionOf(prep)); },
               QStringLiteral("PrepController: persist failed ("), reportTo(this));
}

QCoro::Task<> PrepController::hydrate() {
    // Turns null if the controller is destroyed during the wait; it is checked below before any
    // member is used.
    QPointer<PrepController> self(this);
    AppDatabase& database = m_database;

    QList<DbPrep> loaded;
    try {
        auto loading = loadAfterOneTimePurge<QList<DbPrep>>(this, database, AppDatabase::PurgedTable::Preps,
                                                            QStringLiteral("PrepController: "),
                                                            [&database] { return database.allPreps(); });
        const std::optional<QList<DbPrep>> rows = co_await loading;
        // Without a result the coroutine ends here: the list stays marked as not loaded and early
        // changes stay remembered.
        if (!rows)
            co_return;
        loaded = *rows;
    } catch (...) {
        loaded.clear(); // a failed load leaves no preps for this run, quietly
    }
    if (!self)
        co_return;

    m_preps.finishLoad(loaded, prepOfRow);
    emit prepsChanged();
    emit loadedChanged();
}

QCoro::Task<> PrepController::reload() {
    QPointer<PrepController> self(this);
    QList<DbPrep> rows;
    try {
        rows = co_await m_database.allPreps();
    } catch (...) {
        // Leaving before finishLoad() is what keeps the present rows, since that call clears the
        // list first.
        co_return;
    }
    if (!self)
        co_return;
    // Replaces the whole list. Changes replayed by an earlier load are not applied again, because
    // finishLoad() empties the remembered ones as it runs them.
    m_preps.finishLoad(rows, prepOfRow);
    emit prepsChanged();
}
