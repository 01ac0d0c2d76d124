/*
 * Turns save and unsave requests into edits of one in-memory list and into matching row writes.
 * The constructor gives m_saved a callback that leads to write(), then starts hydrate, which goes
 * on after the constructor has returned. toggle and add both go through apply, whose edit answers
 * either the Write to store or nothing. hydrate ends by giving the loaded ids to m_saved and
 * telling listeners.
 */
#include "savedcontroller.h"

#include "state/backgroundwrite.h"

#include "db/appdatabase.h"

#include <QPointer>

namespace {
QString idOf(const SavedRecipe& saved) { return saved.recipeId; }
} // namespace

SavedController::SavedController(AppDatabase& database, QObject* parent)
    : QObject(parent), m_database(database), m_saved(
                                                 idOf, [this](const Write& w) { write(w); }, this) {
    hydrate();
}

QStringList SavedController::ids() const {
    QStringList ids;
    for (const SavedRecipe& saved : m_saved.items())
        ids.append(saved.recipeId);
    return ids;
}

void SavedController::toggle(const QString& recipeId) {
    apply(recipeId, !isSaved(recipeId));
    emit idsChanged();
}

void SavedController::add(const QString& recipeId) {
    if (isSaved(recipeId))
        return;
    apply(recipeId, true);
    emit idsChanged();
}

void SavedController::apply(const QString& recipeId, bool saved) {
    m_saved.apply([recipeId, saved](QList<SavedRecipe>& list) -> std::optional<Write> {
        const bool present = Saved::indexOf(list, idOf, recipeId) >= 0;
        // A request the list already meets yields no Write; without this test, saving a saved id
        // would append it a second time.
        if (present == saved)
            return std::nullopt;
        if (saved)
            list.append(SavedRecipe{recipeId});
        else
            list.removeIf([&](const SavedRecipe& s) { return s.recipeId == recipeId; });
        return Write{recipeId, saved};
    });
}

void SavedController::write(const Write& write) {
    const auto& [recipeId, saved] = write;
    const QString logPrefix = QStringLiteral("SavedController: persist failed (");
    if (saved)
        issueWrite([&] { return m_database.insertSaved(recipeId); }, logPrefix, reportTo(this));
    else
        issueWrite([&] { return m_database.deleteSaved(recipeId); }, logPrefix, reportTo(this));
}

QCoro::Task<> SavedController::hydrate() {
    // The controller may be destroyed while the query is pending, so after the wait this guard is
    // tested before a member is touched.
    QPointer<SavedController> self(this);
    QStringList loaded;
    try {
        const QList<DbSavedRecipe> rows = co_await m_database.allSavedRecipes();
        // A repeated id is kept once, at its first place: rows a, b, a load as a, b.
        for (const DbSavedRecipe& row : rows)
            if (!loaded.contains(row.recipeId))
                loaded.append(row.recipeId);
    } catch (...) {
        loaded.clear(); // a failed load leaves nothing saved for this run, quietly
    }
    if (!self)
        co_return;

    m_saved.finishLoad(loaded, [](const QString& id) { return SavedRecipe{id}; });
    emit idsChanged();
    emit loadedChanged();
}
