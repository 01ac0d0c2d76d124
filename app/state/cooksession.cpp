/*
 * Keeps the session's rules on plain lists and works out timer values from a start time and the
 * moment passed in. Lookups are linear searches by step key, and a change first looks for the key,
 * so it appears at most once in each collection. Reading the stored form goes through the same
 * duplicate checks, so a session built from JSON obeys the same rules as one built by toggleDone
 * and putTimer.
 */
#include "cooksession.h"

using strictjson::Json;

QString stepKey(const QString& recipeId, int stepIndex) {
    return recipeId + QLatin1Char(':') + QString::number(stepIndex);
}

int CookTimer::remainingSeconds(const QDateTime& now) const {
    // A 90 second timer started 30400 ms ago has 30 whole seconds elapsed and 60 left; after 200
    // seconds the difference is -110 and reads as 0. If now lies before startedAt, the result
    // exceeds the duration, hence the upper clamp before the cast to int.
    const qint64 left = durationSeconds - elapsedWholeSeconds(now);
    return left < 0 ? 0 : static_cast<int>(std::min<qint64>(left, std::numeric_limits<int>::max()));
}

CookTimer CookTimer::fromJson(const Json& json) {
    strictjson::requireObject(json, "timer");
    CookTimer timer;
    timer.stepKey = strictjson::requireString(json, "stepKey");
    timer.startedAt = QDateTime::fromMSecsSinceEpoch(strictjson::requireInteger(json, "startedAt"));
    timer.durationSeconds =
        strictjson::narrow<int>(strictjson::requireInteger(json, "durationSeconds"), "durationSeconds");
    return timer;
}

Json CookTimer::toJson() const {
    Json json = Json::object();
    json["stepKey"] = strictjson::toStd(stepKey);
    json["startedAt"] = startedAt.toMSecsSinceEpoch();
    json["durationSeconds"] = durationSeconds;
    return json;
}

void CookSession::toggleDone(const QString& key) {
    // Removing one match is enough because the list never holds a key twice.
    if (!completedSteps.removeOne(key))
        completedSteps.append(key);
}

// The pointer leads into activeTimers, so use it only until that list next changes.
const CookTimer* CookSession::timerFor(const QString& key) const {
    for (const CookTimer& timer : activeTimers)
        if (timer.stepKey == key)
            return &timer;
    return nullptr;
}

void CookSession::putTimer(const CookTimer& timer) {
    for (CookTimer& present : activeTimers) {
        if (present.stepKey == timer.stepKey) {
            // Overwriting in place keeps a restarted timer's position, which firstFinished depends
            // on.
            present = timer;
            return;
        }
    }
    activeTimers.append(timer);
}

bool CookSession::removeTimer(const QString& key) {
    return activeTimers.removeIf([&](const CookTimer& t) { return t.stepKey == key; }) > 0;
}

int CookSession::runningTimers(const QDateTime& now) const {
    return static_cast<int>(std::count_if(activeTimers.cbegin(), activeTimers.cend(),
                                          [&](const CookTimer& t) { return !t.finished(now); }));
}

int CookSession::finishedTimers(const QDateTime& now) const {
    // Finished is the complement of running, so for the same now the two counts add up to the
    // number of timers.
    return static_cast<int>(activeTimers.size()) - runningTimers(now);
}

const CookTimer* CookSession::firstFinished(const QDateTime& now) const {
    // List order decides, not finishing time: if a 600 second timer was added before a 60 second
    // one and both are done, the 600 second one is returned.
    for (const CookTimer& timer : activeTimers)
        if (timer.finished(now))
            return &timer;
    return nullptr;
}

CookSession CookSession::fromJson(const Json& json) {
    strictjson::requireObject(json, "cook session");
    CookSession session;
    session.recipeIds = strictjson::requireStringList(json, "recipeIds");
    session.strategy = cookStrategyFromName(strictjson::optString(json, "strategy")).value_or(CookStrategy::classic);
    session.startedAt = QDateTime::fromMSecsSinceEpoch(strictjson::requireInteger(json, "startedAt"));
    // A repeated key is dropped here; otherwise toggleDone would remove one copy and the step
    // would still read as done.
    for (const QString& key : strictjson::requireStringList(json, "completedSteps"))
        if (!session.completedSteps.contains(key))
            session.completedSteps.append(key);
    if (const Json* timers = strictjson::optObject(json, "activeTimers")) {
        for (const auto& [key, value] : timers->items()) {
            // The map's key names the step; the timer's own key is checked but the
            // map key wins, as both are written from the same text.
            CookTimer timer = CookTimer::fromJson(value);
            timer.stepKey = strictjson::toQString(key);
            session.putTimer(timer);
        }
    }
    return session;
}

Json CookSession::toJson() const {
    Json json = Json::object();
    json["recipeIds"] = strictjson::fromStringList(recipeIds);
    json["strategy"] = strictjson::toStd(cookStrategyName(strategy));
    json["startedAt"] = startedAt.toMSecsSinceEpoch();
    json["completedSteps"] = strictjson::fromStringList(completedSteps);
    Json timers = Json::object();
    for (const CookTimer& timer : activeTimers)
        timers[strictjson::toStd(timer.stepKey)] = timer.toJson();
    json["activeTimers"] = std::move(timers);
    return json;
}
