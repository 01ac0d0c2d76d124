#pragma once
// The running cook session and its step timers, with the stored form kept in the
// preferences store. Nothing here counts down: every derived value is measured
// against the time the caller passes in, so timers stay right across restarts and
// while the app is suspended.

#include "data/recipe.h"
#include "strictjson.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// Names a cook step everywhere (done steps, timers): the recipe id, ":" and the
// step's 0-based index in the recipe's steps.
[[nodiscard]] QString stepKey(const QString& recipeId, int stepIndex);

// One step timer. It is never removed when it finishes: it stays, finished,
// until it is cancelled or the session ends.
struct CookTimer {
    QString stepKey;
    QDateTime startedAt;
    int durationSeconds = 0; // above 0

    [[nodiscard]] qint64 elapsedMs(const QDateTime& now) const { return startedAt.msecsTo(now); }
    // Whole seconds of the elapsed time, cut toward zero.
    [[nodiscard]] qint64 elapsedWholeSeconds(const QDateTime& now) const { return elapsedMs(now) / 1000; }
    [[nodiscard]] bool finished(const QDateTime& now) const { return elapsedWholeSeconds(now) >= durationSeconds; }
    // Never below 0.
    [[nodiscard]] int remainingSeconds(const QDateTime& now) const;

    // {"stepKey", "startedAt" (ms since the epoch), "durationSeconds"}, all required.
    [[nodiscard]] static CookTimer fromJson(const strictjson::Json& json);
    [[nodiscard]] strictjson::Json toJson() const;

    friend bool operator==(const CookTimer&, const CookTimer&) = default;
};

// The session's collections change in place through the controller; views only read.
struct CookSession {
    QStringList recipeIds; // cooking order
    CookStrategy strategy = CookStrategy::classic;
    QDateTime startedAt;
    QStringList completedSteps;    // a set, in insertion order
    QList<CookTimer> activeTimers; // one per step key, in insertion order

    [[nodiscard]] bool isDone(const QString& key) const { return completedSteps.contains(key); }
    // Adds the key, or removes it when it is there.
    void toggleDone(const QString& key);

    [[nodiscard]] const CookTimer* timerFor(const QString& key) const;
    // A timer of a key already present takes that key's place in the order.
    void putTimer(const CookTimer& timer);
    // False when the key had no timer.
    bool removeTimer(const QString& key);

    [[nodiscard]] int runningTimers(const QDateTime& now) const;
    [[nodiscard]] int finishedTimers(const QDateTime& now) const;
    // The first finished timer in timer order, or nullptr.
    [[nodiscard]] const CookTimer* firstFinished(const QDateTime& now) const;

    // The stored form, keys in the order "recipeIds", "strategy", "startedAt",
    // "completedSteps", "activeTimers". Reading fails (strictjson::JsonError) on a
    // missing required key or a value of another JSON type; a strategy that is
    // missing, null or an unknown name reads as classic; missing timers read as none.
    [[nodiscard]] static CookSession fromJson(const strictjson::Json& json);
    [[nodiscard]] strictjson::Json toJson() const;

    friend bool operator==(const CookSession&, const CookSession&) = default;
};
