/*
 * Every change follows one path: alter m_session, refresh the step rows and send the signals
 * through notify, store the result through persist, then tell the Live Activity through m_bridge.
 * Between changes the ticker refreshes the time-dependent values and lets pushCheck compare the
 * counts with those last sent. Restoring runs as a coroutine beside all this, and m_epoch and
 * m_disposed decide after each wait whether its result may still be used. The methods that need a
 * session do nothing or return an empty value without one.
 */
#include "cooksessioncontroller.h"

#include "state/backgroundwrite.h"
#include "state/liveactivitycontent.h"

#include "data/catalog.h"
#include "platform/clock.h"
#include "platform/preferencesstore.h"

#include <QDebug>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

const QString kStorageKey = QString::fromLatin1(CookSessionController::storageKey);

void logHydrateFailure(const QString& error) {
    qDebug().noquote() << QStringLiteral("CookSessionController: failed to hydrate (") + error + QLatin1Char(')');
}

// The recipe part of a step key: everything before its last ":".
QString recipeOfKey(const QString& key) {
    // The last colon is the separator because the index after it has none, so a recipe id may
    // contain colons itself: "a:b:3" gives "a:b". A key without a colon is returned whole.
    const auto colon = key.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? key : key.left(colon);
}

} // namespace

CookSessionController::CookSessionController(const Catalog& catalog, PreferencesStore& preferences,
                                             MethodChannels& channels, const Clock& clock, QObject* parent)
    : QObject(parent), m_catalog(catalog), m_preferences(preferences), m_clock(clock), m_bridge(channels),
      m_steps(new CookStepModel([](const CookStep& step) { return step.key; }, this)) {
    m_ticker.setInterval(1000);
    connect(&m_ticker, &QTimer::timeout, this, &CookSessionController::tick);
    // Comes last because the coroutine runs at once up to its first wait and may use the ticker
    // and the step model. The ticker is not started here; that waits for a session.
    restore();
}

CookSessionController::~CookSessionController() = default;

// ---- reading ----

std::chrono::milliseconds CookSessionController::elapsed() const {
    if (!m_session)
        return std::chrono::milliseconds(0);
    return std::chrono::milliseconds(m_session->startedAt.msecsTo(m_clock.now()));
}

int CookSessionController::totalSteps() const {
    if (!m_session)
        return 0;
    int steps = 0;
    for (const QString& id : m_session->recipeIds)
        if (const auto recipe = m_catalog.findRecipe(id))
            steps += static_cast<int>(recipe->steps.size());
    return steps;
}

int CookSessionController::totalMinutes() const {
    if (!m_session)
        return 0;
    QList<int> minutes;
    for (const QString& id : m_session->recipeIds)
        if (const auto recipe = m_catalog.findRecipe(id))
            minutes.append(recipe->minutes);
    // Without this return the max_element result below would be the end iterator, which must not
    // be dereferenced. The list is also empty when the catalog knows none of the ids.
    if (minutes.isEmpty())
        return 0;
    // Summed as qint64 so that the additions do not overflow int.
    const qint64 sum = std::accumulate(minutes.cbegin(), minutes.cend(), qint64(0));
    if (m_session->strategy == CookStrategy::classic || minutes.size() == 1)
        return static_cast<int>(sum);
    // For optimized recipes of 40, 15 and 10 minutes the sum is 65 and the longest 40, so the
    // result is 40 + 0.35 * 25 = 48.75, rounded to 49. The lower bound of 0 matters only if all
    // the minutes are negative.
    const int longest = std::max(0, *std::max_element(minutes.cbegin(), minutes.cend()));
    return static_cast<int>(std::lround(longest + 0.35 * static_cast<double>(sum - longest)));
}

// Returns a copy, so the caller's value survives later changes to the timer list, unlike the
// pointer CookSession::timerFor gives.
std::optional<CookTimer> CookSessionController::timerFor(const QString& key) const {
    if (!m_session)
        return std::nullopt;
    if (const CookTimer* timer = m_session->timerFor(key))
        return *timer;
    return std::nullopt;
}

QStringList CookSessionController::recipeIds() const { return m_session ? m_session->recipeIds : QStringList(); }

QString CookSessionController::strategyName() const {
    return m_session ? cookStrategyName(m_session->strategy) : QString();
}

QStringList CookSessionController::completedSteps() const {
    return m_session ? m_session->completedSteps : QStringList();
}

QStringList CookSessionController::timerKeys() const {
    QStringList keys;
    if (m_session)
        for (const CookTimer& timer : m_session->activeTimers)
            keys.append(timer.stepKey);
    return keys;
}

QString CookSessionController::stepKey(const QString& recipeId, int stepIndex) const {
    return ::stepKey(recipeId, stepIndex);
}

bool CookSessionController::isStepDone(const QString& key) const { return m_session && m_session->isDone(key); }

bool CookSessionController::hasTimer(const QString& key) const { return m_session && m_session->timerFor(key); }

bool CookSessionController::timerFinished(const QString& key) const {
    const auto timer = timerFor(key);
    // Measured at the moment of the call, so it can be ahead of the step rows, which are refreshed
    // only by a tick or a change.
    return timer && timer->finished(m_clock.now());
}

int CookSessionController::remainingSeconds(const QString& key) const {
    const auto timer = timerFor(key);
    return timer ? timer->remainingSeconds(m_clock.now()) : 0;
}

// ---- changing ----

void CookSessionController::startSession(const QStringList& recipeIds, CookStrategy strategy,
                                         std::optional<strictjson::Json> mixResponse) {
    // Must be read before m_session is overwritten below, as afterwards there is always a session.
    const bool replacing = m_session.has_value();
    // Makes a restore that is still waiting give up instead of overwriting this session.
    ++m_epoch;
    m_mixResponse = std::move(mixResponse);
    m_session = CookSession{recipeIds, strategy, m_clock.now(), {}, {}};
    startTicker();
    // With no counts remembered, the next pushCheck sends an update whatever the counts are.
    m_lastPushed.reset();
    notify(true, true);
    persist();
    // The old session's activity ends before the new one starts; the channel keeps that order.
    if (replacing)
        m_bridge.end();
    // The content and title are built from m_session, so this has to follow the assignment above.
    m_bridge.start(contentState(), title());
}

void CookSessionController::startSession(const QStringList& recipeIds, const QString& strategy) {
    startSession(recipeIds, cookStrategyFromName(strategy).value_or(CookStrategy::classic));
}

void CookSessionController::toggleStepDone(const QString& key) {
    if (!m_session)
        return;
    m_session->toggleDone(key);
    notify(false, true);
    persist();
    pushCheck();
}

void CookSessionController::startTimer(const QString& key, int seconds) {
    if (!m_session || seconds <= 0)
        return;
    // Restarting a timer replaces its start time and duration. If the old one was still running,
    // the counts stay the same and pushCheck sends nothing for it.
    m_session->putTimer(CookTimer{key, m_clock.now(), seconds});
    startTicker();
    notify(false, true);
    persist();
    pushCheck();
}

void CookSessionController::cancelTimer(const QString& key) {
    if (!m_session)
        return;
    m_session->removeTimer(key);
    notify(false, true);
    persist();
    pushCheck();
}

void CookSessionController::endSession() {
    // Bumped even when there is no session, so that ending during a pending restore keeps the
    // stored session from coming back.
    ++m_epoch;
    m_mixResponse.reset();
    // Has to happen before notify and persist: without a session notify empties the step rows and
    // persist removes the stored value rather than writing one.
    m_session.reset();
    m_ticker.stop();
    m_lastPushed.reset();
    notify(true, true);
    persist();
    m_bridge.end();
}

void CookSessionController::dispose() {
    // The flag outlasts this call: startTicker will not start the ticker again, and a restore
    // still waiting stops at its next check.
    m_disposed = true;
    m_ticker.stop();
    // Only the three state signals are cut off; writeFailed and writeSucceeded stay connected, so
    // the outcome of a write still under way can be reported.
    disconnect(this, &CookSessionController::sessionChanged, nullptr, nullptr);
    disconnect(this, &CookSessionController::progressChanged, nullptr, nullptr);
    disconnect(this, &CookSessionController::elapsedMsChanged, nullptr, nullptr);
}

void CookSessionController::tick() {
    if (!m_session)
        return;
    // Neither sessionChanged nor progressChanged is sent, so a timer that runs out shows up
    // through the step rows and not through timerKeys.
    emit elapsedMsChanged();
    syncSteps();
    pushCheck();
}

// ---- internals ----

void CookSessionController::startTicker() {
    // Calling start on an active QTimer would restart its interval and delay the next tick, so a
    // running ticker is left alone.
    if (!m_disposed && !m_ticker.isActive())
        m_ticker.start();
}

void CookSessionController::syncSteps() {
    QList<CookStep> rows;
    if (m_session) {
        // One reading of the clock serves all rows, so they are all measured at the same moment.
        const QDateTime now = m_clock.now();
        for (const QString& id : std::as_const(m_session->recipeIds)) {
            const auto recipe = m_catalog.findRecipe(id);
            if (!recipe)
                continue;
            for (int i = 0; i < int(recipe->steps.size()); ++i) {
                CookStep step{::stepKey(id, i), id, i, recipe->steps.at(i).instruction};
                step.done = m_session->isDone(step.key);
                if (const CookTimer* timer = m_session->timerFor(step.key)) {
                    step.hasTimer = true;
                    step.timerFinished = timer->finished(now);
                    step.remainingSeconds = timer->remainingSeconds(now);
                }
                rows.append(step);
            }
        }
    }
    // Without a session the list is empty, which clears the model.
    m_steps->sync(rows);
}

void CookSessionController::notify(bool session, bool progress) {
    // The rows are brought up to date before any signal goes out, so a listener that reads the
    // model finds it in step with m_session.
    syncSteps();
    if (session)
        emit sessionChanged();
    if (progress)
        emit progressChanged();
    emit elapsedMsChanged();
}

void CookSessionController::pushCheck() {
    if (!m_session)
        return;
    const QDateTime now = m_clock.now();
    // When a timer runs out with two steps done, the counts go from 1, 0, 2 to 0, 1, 2 and an
    // update is sent. Ticks in which only the remaining seconds move leave the counts equal and
    // send nothing.
    const Counts counts{m_session->runningTimers(now), m_session->finishedTimers(now),
                        static_cast<int>(m_session->completedSteps.size())};
    if (m_lastPushed == counts)
        return;
    m_lastPushed = counts;
    m_bridge.update(contentState());
}

void CookSessionController::persist() {
    const QString logPrefix = QStringLiteral("CookSessionController: failed to persist (");
    if (!m_session) {
        issueWrite([&] { return m_preferences.remove(kStorageKey); }, logPrefix, reportTo(this));
        return;
    }
    // The whole session is written each time, so each stored text is complete without the ones
    // before it.
    const QString text = strictjson::toQString(strictjson::dump(m_session->toJson()));
    issueWrite([&] { return m_preferences.setString(kStorageKey, text); }, logPrefix, reportTo(this));
}

QVariantMap CookSessionController::contentState() const {
    return liveActivityState(session(), totalMinutes(), totalSteps(), m_catalog, m_clock.now());
}

QString CookSessionController::title() const { return liveActivityTitle(session(), m_catalog); }

QCoro::Task<> CookSessionController::restore() {
    // The controller can be destroyed during a wait. After each co_await this pointer has to be
    // tested before any member is touched.
    QPointer<CookSessionController> self(this);
    // Taken before the first wait, so a later difference means that a session was started or ended
    // in between.
    const quint64 epoch = m_epoch;
    PreferencesStore& preferences = m_preferences;

    std::optional<CookSession> restored;
    try {
        const std::optional<QString> text = co_await preferences.getString(kStorageKey);
        if (!text)
            co_return; // nothing stored: no Live Activity call either
        restored = CookSession::fromJson(strictjson::parse(strictjson::toStd(*text)));
    } catch (const std::exception& e) {
        // A failed read or unreadable text leaves the stored value in place and the controller
        // without a session; the next persist replaces or removes that value.
        logHydrateFailure(QString::fromUtf8(e.what()));
        co_return;
    }
    // A session started or ended meanwhile is the user's newer choice.
    if (!self || self->m_disposed || self->m_epoch != epoch)
        co_return;

    // Recipes the catalog no longer holds leave the session, with their done steps and timers.
    QSet<QString> unknown;
    for (const QString& id : std::as_const(restored->recipeIds))
        if (!m_catalog.findRecipe(id))
            unknown.insert(id);
    if (!unknown.isEmpty()) {
        QStringList names(unknown.cbegin(), unknown.cend());
        // QSet has no fixed order, so sorting keeps the logged list the same for the same ids.
        names.sort();
        qDebug().noquote() << QStringLiteral(
                                  "CookSessionController: dropped unknown recipes from the stored session (") +
                                  names.join(QStringLiteral(", ")) + QLatin1Char(')');
        restored->recipeIds.removeIf([&](const QString& id) { return unknown.contains(id); });
        // Done steps and timers carry only step keys, so the recipe id is cut out of each:
        // "soup:2" goes when "soup" is unknown.
        restored->completedSteps.removeIf([&](const QString& key) { return unknown.contains(recipeOfKey(key)); });
        restored->activeTimers.removeIf(
            [&](const CookTimer& timer) { return unknown.contains(recipeOfKey(timer.stepKey)); });
        if (restored->recipeIds.isEmpty()) {
            persist(); // no session: removes the stored value
            co_return;
        }
    }

    // From here on the restored session is live, and ticks and user changes can reach it while
    // attach is still waiting. That is why the checks after the wait are repeated and also ask for
    // a session.
    m_session = std::move(restored);
    m_mixResponse.reset();
    startTicker();
    notify(true, true);
    if (!unknown.isEmpty())
        persist();

    // Asks for an existing activity first: a text means one was taken over and only needs an
    // update, none means a new one has to be started.
    const std::optional<QString> attached = co_await m_bridge.attach();
    if (!self || self->m_disposed || self->m_epoch != epoch || !self->m_session)
        co_return;
    // The last-pushed counts stay none, so the first tick sends one more update.
    if (attached)
        m_bridge.update(contentState());
    else
        m_bridge.start(contentState(), title());
}
