#pragma once
// The preps: cooked batches in the fridge, one per recipe, mirrored write by
// write into the preps table. No flow creates a prep; the views work on the rows
// the table holds. The first load on an installation empties the table once
// ("preps_purged_v1").
//
// Until the first load completes, changes show at once and are remembered; the
// loaded rows then replace the list, the remembered changes are applied again on
// top of them and only then written.

#include "data/prep.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QVariant>

#include <functional>
#include <optional>

class AppDatabase;
class PreferencesStore;

class PrepController : public QObject {
    Q_OBJECT
    // For views: [{recipeId, totalPortions, remaining, daysLeft}].
    Q_PROPERTY(QVariantList preps READ prepMaps NOTIFY changed)
    Q_PROPERTY(QVariantList active READ activeMaps NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)

public:
    static constexpr const char* purgedFlagKey = "preps_purged_v1";

    // Starts loading; does not wait for it.
    PrepController(AppDatabase& database, PreferencesStore& preferences, QObject* parent = nullptr);

    // A copy in list order: it does not follow later changes.
    [[nodiscard]] QList<Prep> preps() const { return m_preps; }
    // The preps with portions left, fewest days left first (ties keep list order).
    [[nodiscard]] QList<Prep> active() const;
    [[nodiscard]] std::optional<Prep> byRecipeId(const QString& recipeId) const;
    [[nodiscard]] bool loaded() const { return m_loaded; }

    // One portion eaten; nothing without a prep or with none left.
    Q_INVOKABLE void markEaten(const QString& recipeId);
    // One portion back; a full prep grows by one. Never creates a prep.
    Q_INVOKABLE void addPrep(const QString& recipeId);

    Q_INVOKABLE QVariant prepFor(const QString& recipeId) const;
    [[nodiscard]] QVariantList prepMaps() const;
    [[nodiscard]] QVariantList activeMaps() const;
    [[nodiscard]] static QVariantMap prepToMap(const Prep& prep);

signals:
    void changed();

private:
    // A change applied to a list: the prep to upsert, or none when nothing changed.
    using Change = std::function<std::optional<Prep>(QList<Prep>&)>;

    void change(const Change& change);
    void commit(const Prep& prep);
    QCoro::Task<> hydrate();

    AppDatabase& m_database;
    PreferencesStore& m_preferences;
    QList<Prep> m_preps;
    bool m_loaded = false;
    QList<Change> m_early; // changes made before the load, in order
};
