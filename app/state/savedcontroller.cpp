#include "savedcontroller.h"

#include "state/backgroundwrite.h"

#include "db/appdatabase.h"

#include <QPointer>

SavedController::SavedController(AppDatabase& database, QObject* parent) : QObject(parent), m_database(database) {
    hydrate();
}

void SavedController::toggle(const QString& recipeId) {
    apply(recipeId, !isSaved(recipeId));
    emit changed();
}

void SavedController::add(const QString& recipeId) {
    if (isSaved(recipeId))
        return;
    apply(recipeId, true);
    emit changed();
}

void SavedController::apply(const QString& recipeId, bool saved) {
    if (saved)
        m_ids.append(recipeId);
    else
        m_ids.removeAll(recipeId);
    if (m_loaded)
        write(recipeId, saved);
    else
        m_early.append({recipeId, saved});
}

void SavedController::write(const QString& recipeId, bool saved) {
    const QString logPrefix = QStringLiteral("SavedController: persist failed (");
    if (saved)
        issueWrite([&] { return m_database.insertSaved(recipeId); }, logPrefix);
    else
        issueWrite([&] { return m_database.deleteSaved(recipeId); }, logPrefix);
}

QCoro::Task<> SavedController::hydrate() {
    QPointer<SavedController> self(this);
    QStringList loaded;
    bool ok = true;
    try {
        const QList<DbSavedRecipe> rows = co_await m_database.allSavedRecipes();
        for (const DbSavedRecipe& row : rows)
            if (!loaded.contains(row.recipeId))
                loaded.append(row.recipeId);
    } catch (...) {
        ok = false; // a failed load leaves nothing saved for this run, quietly
    }
    if (!self)
        co_return;

    m_loaded = true;
    m_ids = ok ? loaded : QStringList();
    for (const auto& [id, saved] : std::exchange(m_early, {})) {
        if (isSaved(id) == saved)
            continue;
        apply(id, saved);
    }
    emit changed();
}
