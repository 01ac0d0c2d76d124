#pragma once
// The preps: cooked batches in the fridge, one per recipe, mirrored write by
// write into the preps table. No flow creates a prep; the views work on the rows
// the table holds. The first load records the one-time purge in the database
// and keeps the rows (state/purgedload.h): a new installation's table is empty
// anyway, and a store an earlier version made keeps what it holds.
//
// Until the first load completes, changes show at once and are remembered; the
// loaded rows then replace the list, the remembered changes are applied again on
// top of them and only then written.

#include "data/prep.h"
#include "platform/savefailure.h"
#include "state/mirroredlist.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>

#include <optional>

class AppDatabase;

using PrepModel = RecordListModel<Prep>;

class PrepController : public QObject {
    Q_OBJECT
    // Every prep in list order, row by row.
    Q_PROPERTY(GadgetListModel* preps READ prepModel CONSTANT)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)

public:
    // Starts loading; does not wait for it.
    explicit PrepController(AppDatabase& database, QObject* parent = nullptr);

    // A copy in list order: it does not follow later changes.
    [[nodiscard]] QList<Prep> preps() const { return m_preps.items(); }
    [[nodiscard]] PrepModel* prepModel() const { return m_preps.model(); }
    // The preps with portions left, fewest days left first (ties keep list order).
    [[nodiscard]] QList<Prep> active() const;
    [[nodiscard]] std::optional<Prep> byRecipeId(const QString& recipeId) const { return m_preps.find(recipeId); }
    [[nodiscard]] bool isLoaded() const { return m_preps.isLoaded(); }

    // One portion eaten; nothing without a prep or with none left.
    Q_INVOKABLE void markEaten(const QString& recipeId);
    // One portion back; a full prep grows by one. Never creates a prep.
    Q_INVOKABLE void addPrep(const QString& recipeId);
    // Reads the table again and shows its rows, for a table that something
    // other than this controller filled (no flow of the app creates a prep:
    // the views' tests seed rows this way). A failed read changes nothing.
    QCoro::Task<> reload();

signals:
    // The list changed (also by the load); rows tell their own changes through the model.
    void prepsChanged();
    void loadedChanged();
    // How each write of a change ended, in the order they were issued (SaveProblems).
    void writeFailed(SaveFailure failure);
    void writeSucceeded();

private:
    using Preps = MirroredList<Prep, Prep>; // a change writes the prep it leaves

    void change(const Preps::Change& change);
    void commit(const Prep& prep);
    QCoro::Task<> hydrate();

    AppDatabase& m_database;
    Preps m_preps;
};
