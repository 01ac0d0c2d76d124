#pragma once
// The recipes the user saved (bookmarked), in the order they were saved, mirrored
// write by write into the saved_recipes table and loaded from it at start.
//
// Until the first load completes, changes show at once and are remembered; the
// loaded rows then replace the set and the remembered changes are applied on top
// of them, and only then written, so nothing done early is lost or counted twice.

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QStringList>

#include <utility>

class AppDatabase;

class SavedController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList ids READ ids NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)

public:
    // Starts loading the table; does not wait for it.
    explicit SavedController(AppDatabase& database, QObject* parent = nullptr);

    [[nodiscard]] QStringList ids() const { return m_ids; }
    [[nodiscard]] bool loaded() const { return m_loaded; }
    Q_INVOKABLE bool isSaved(const QString& recipeId) const { return m_ids.contains(recipeId); }

    // Saves or unsaves; always notifies.
    Q_INVOKABLE void toggle(const QString& recipeId);
    // Saves; an id already saved changes nothing and notifies nobody.
    Q_INVOKABLE void add(const QString& recipeId);

signals:
    void changed();

private:
    QCoro::Task<> hydrate();
    // Applies one change to the set and writes it (or remembers it before the load).
    void apply(const QString& recipeId, bool saved);
    void write(const QString& recipeId, bool saved);

    AppDatabase& m_database;
    QStringList m_ids;
    bool m_loaded = false;
    QList<std::pair<QString, bool>> m_early; // changes made before the load, in order
};
