/*
 * Takes a plan from a tap to a running cook session. launch resolves the entries and either calls
 * startCook at once or opens a mix stream, whose signals then drive the rest. The done signal only
 * stores the response, onFailed records a refusal in m_refused, and onFinished reads both to
 * decide whether the cook starts. State changes go through setState, so listeners hear real
 * transitions only.
 */
#include "screens/planwizard/cooklaunch.h"

#include "data/catalog.h"
#include "screens/planwizard/planwizardrules.h"
#include "services/mixservice.h"
#include "state/backendcontroller.h"
#include "state/cooksessioncontroller.h"
#include "widgets/snackbarqueue.h"

#include <QDebug>

#include <utility>

namespace {
void log(const QString& line) { qDebug().noquote() << line; }
} // namespace

CookLaunch::CookLaunch(QObject* parent) : QObject(parent) {}

CookLaunch::~CookLaunch() { dropRetry(); } // dropping the stream aborts its request

// Every false return comes before a member is touched, so a rejected call leaves the state and an
// offered "Retry" as they were.
bool CookLaunch::launch(const Services& services, const QList<CartEntry>& entries, std::optional<CookStrategy> chosen) {
    if (m_state != State::Idle || m_abandoned || !services.catalog || !services.session)
        return false;
    QList<Recipe> recipes;
    // Filled in step with recipes, so entry i of the mix request belongs to recipe i even when
    // some lookups fail.
    QList<CartEntry> known;
    for (const CartEntry& entry : entries) {
        if (auto recipe = services.catalog->findRecipe(entry.recipeId)) {
            recipes.append(std::move(*recipe));
            known.append(entry);
        }
    }
    if (recipes.isEmpty())
        return false;

    // A launch with the same queue keeps its connection; a new queue replaces it.
    if (services.snackBars && services.snackBars != m_services.snackBars) {
        if (m_services.snackBars)
            disconnect(m_services.snackBars, nullptr, this, nullptr);
        connect(services.snackBars, &SnackBarQueue::actionTriggered, this, [this](int id) {
            // Other snack bars report here too, so the id must match; 0 means no offer. It is
            // cleared before the signal, so a launch made in answer has nothing to take back.
            if (id == m_retrySnackBar && m_retrySnackBar != 0) {
                m_retrySnackBar = 0;
                emit retryRequested();
            }
        });
    }
    // A "Retry" still offered is for the launch this one replaces.
    dropRetry();
    // Must follow dropRetry, which needs the old queue to remove the old id.
    m_services = services;
    m_strategy = chosen.value_or(CookStrategy::classic);
    m_ids.clear();
    for (const Recipe& recipe : std::as_const(recipes))
        m_ids.append(recipe.id);
    // Leftovers of an earlier mix would otherwise reach this one: a stale m_refused would make
    // onFinished skip the cook.
    m_response.reset();
    m_refused = false;

    // Counts the recipes found, not the entries: an optimized plan of two with one missing starts
    // directly, still under the optimized strategy.
    if (m_strategy != CookStrategy::optimized || recipes.size() < 2) {
        log(QStringLiteral("[mix] skipped — one by one uses local step order"));
        startCook(std::nullopt);
        return true;
    }

    log(QStringLiteral("[mix] calling /v1/mix for ") + PlanWizardRules::idList(m_ids));
    // m_ids is already filled, so a listener can read recipeIds at once.
    setState(State::Mixing);
    if (!services.mix) {
        log(QStringLiteral("[mix] network error: no mix service"));
        startCook(std::nullopt);
        return true;
    }
    m_stream = services.mix->mix(known, recipes);
    connect(m_stream.get(), &MixStream::progress, this, [](const MixProgressEvent& event) {
        log(QStringLiteral("[mix] progress: ") + event.step + QStringLiteral(" — ") + event.message);
    });
    connect(m_stream.get(), &MixStream::done, this, [this](const MixDoneEvent& event) {
        log(PlanWizardRules::mixSuccessLine(event.response));
        m_response = event.response;
    });
    connect(m_stream.get(), &MixStream::failed, this, &CookLaunch::onFailed);
    connect(m_stream.get(), &MixStream::finished, this, &CookLaunch::onFinished);
    // The request goes out from the event loop, after the overlay's first frame.
    m_stream->start();
    return true;
}

void CookLaunch::onFailed(const MixFailure& failure) {
    if (!failure.isBackendFailure()) {
        // The cook goes on without a merged timeline (or with one already received).
        log(QStringLiteral("[mix] network error: ") + failure.message);
        return;
    }
    // The refusal is recorded for onFinished, which would otherwise start the cook.
    const MixServiceException& error = *failure.backend;
    log(PlanWizardRules::mixApiErrorLine(error));
    m_refused = true;
    setState(State::Idle);
    SnackBarQueue* bars = m_services.snackBars;
    if (!bars)
        return;
    // Tested before retryable, so a reached limit offers no "Retry". The number is passed on only
    // once the backend has stats.
    if (error.statusCode() == 429) {
        const BackendController* backend = m_services.backend;
        const std::optional<int> limit =
            backend && backend->hasStats() ? std::optional<int>(backend->limitMixes()) : std::nullopt;
        bars->show(SnackBar{.text = PlanWizardRules::limitReachedText(limit), .actionLabel = {}, .floating = true});
    } else if (error.retryable()) {
        // A snack bar with an action stays until it is acted on or swiped away.
        // One "Retry" at a time, so the one a user sees is the one that retries.
        dropRetry();
        m_retrySnackBar = bars->show(SnackBar{.text = QStringLiteral("Could not build optimised plan."),
                                              .actionLabel = QStringLiteral("Retry"),
                                              .floating = false,
                                              .durationMs = 0});
    } else {
        bars->show(SnackBar{.text = QStringLiteral("Could not optimize plan: ") + error.message(),
                            .actionLabel = {},
                            .floating = true});
    }
}

void CookLaunch::onFinished() {
    // Dropped from its own signal, which the stream allows.
    m_stream.reset();
    if (m_refused || m_abandoned)
        return;
    startCook(std::move(m_response));
    // Moving from an optional leaves it engaged, so it is emptied explicitly.
    m_response.reset();
}

// The session may have gone during the mix, hence the second check. It starts before the signals,
// so their listeners find it running.
void CookLaunch::startCook(std::optional<strictjson::Json> mixResponse) {
    if (!m_services.session)
        return;
    m_services.session->startSession(m_ids, m_strategy, std::move(mixResponse));
    setState(State::Started);
    emit cookStarted(m_ids, cookStrategyName(m_strategy));
}

// The flag is never cleared, so launch refuses from here on, even when called by a listener of the
// state change below.
void CookLaunch::abandon() {
    m_abandoned = true;
    // The "Retry" goes with the page it would retry.
    dropRetry();
    m_stream.reset();
    if (m_state == State::Mixing)
        setState(State::Idle);
}

void CookLaunch::dropRetry() {
    // The id is zeroed before the removal, so a repeated call does nothing.
    if (const int id = std::exchange(m_retrySnackBar, 0); id != 0 && m_services.snackBars)
        m_services.snackBars->remove(id);
}

void CookLaunch::setState(State state) {
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}
