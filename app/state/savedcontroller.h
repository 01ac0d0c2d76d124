#pragma once
// The recipes the user saved (bookmarked), in the order they were saved, mirrored
// write by write into the saved_recipes table and loaded from it at start.
//
// Until the first load completes, changes show at once and are remembered; the
// loaded rows then replace the set and the remembered changes are applied on top
// of them, and only then written, so nothing done early is lost or counted twice.

#include "data/savedrecipe.h"
#include "platform/savefailure.h"
#include "state/mirroredlist.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>

#include <utility>

class AppDatabase;

using SavedRecipeModel = RecordListModel<SavedRecipe>;

class SavedController : public QObject {
    Q_OBJECT
    // The saved recipes in the order saved, row by row.
    Q_PROPERTY(GadgetListModel* recipes READ recipeModel CONSTANT)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)

public:
    // Starts loading the table; does not wait for it.
    explicit SavedController(AppDatabase& database, QObject* parent = nullptr);

    [[nodiscard]] QStringList ids() const;
    [[nodiscard]] SavedRecipeModel* recipeModel() const { return m_saved.model(); }
    [[nodiscard]] bool isLoaded() const { return m_saved.isLoaded(); }
    Q_INVOKABLE bool isSaved(const QString& recipeId) const { return m_saved.indexOf(recipeId) >= 0; }

    // Saves or unsaves; always notifies.
    Q_INVOKABLE void toggle(const QString& recipeId);
    // Saves; an id already saved changes nothing and notifies nobody.
    Q_INVOKABLE void add(const QString& recipeId);

signals:
    // The saved set changed (also by the load).
    void idsChanged();
    void loadedChanged();
    // How each write of a change ended, in the order they were issued (SaveProblems).
    void writeFailed(SaveFailure failure);
    void writeSucceeded();

private:
    // The id and whether it is now saved.
    using Write = std::pair<QString, bool>;
    using Saved = MirroredList<SavedRecipe, Write>;

    QCoro::Task<> hydrate();
    // Saves or unsaves; before the load it is remembered as this very change, and
    // applied again to the loaded set only where that set differs.
    void apply(const QString& recipeId, bool saved);
    void write(const Write& write);

    AppDatabase& m_database;
    Saved m_saved;
};
