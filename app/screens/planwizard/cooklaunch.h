#pragma once
// Starting the cook from the plan wizard: Idle → Mixing → Started, or back to
// Idle when the backend refuses the mix.
//
// The plan's recipes are looked up (entries the catalog lacks are left out;
// with none left nothing starts) and the strategy is the chosen one, else one
// by one. An optimized plan of two or more recipes is first merged by the
// backend (the mix stream); a failure the backend reports leaves the user in
// the wizard with a snack bar ("Retry" on a retryable one), any other failure
// starts the cook without a merged timeline. Then the cook session starts and
// `cookStarted` asks the page to make way for the cook screen. The cart is
// never cleared here.
//
// A launch runs only from Idle, so a second tap does nothing. Once the wizard
// goes (`abandon`), the stream is dropped, which aborts its request, and no
// session starts; its "Retry" snack bar goes with it. At most one "Retry" is
// offered, the last failure's, and a new launch takes it back.

#include "data/cartentry.h"
#include "data/recipe.h"

#include "strictjson.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>

class BackendController;
class Catalog;
class CookSessionController;
class MixService;
class MixStream;
class SnackBarQueue;
struct MixFailure;

class CookLaunch : public QObject {
    Q_OBJECT

public:
    enum class State { Idle, Mixing, Started };

    // What a launch uses; the snack bars and the usage figures may be missing.
    struct Services {
        const Catalog* catalog = nullptr;
        QPointer<CookSessionController> session;
        MixService* mix = nullptr;
        QPointer<SnackBarQueue> snackBars;
        QPointer<const BackendController> backend;
    };

    explicit CookLaunch(QObject* parent = nullptr);
    ~CookLaunch() override;

    // Launches the plan `entries` from Idle; answers whether it began.
    bool launch(const Services& services, const QList<CartEntry>& entries, std::optional<CookStrategy> chosen);
    // The wizard is gone or going: the request is aborted and nothing starts, now or later.
    void abandon();

    [[nodiscard]] State state() const { return m_state; }
    // The recipes being merged, while Mixing.
    [[nodiscard]] const QStringList& recipeIds() const { return m_ids; }

signals:
    void stateChanged();
    // The session runs: the cook screen takes the wizard's place.
    void cookStarted(const QStringList& recipeIds, const QString& strategy);
    // "Retry" on the snack bar of a retryable failure.
    void retryRequested();

private:
    void onFailed(const MixFailure& failure);
    void onFinished();
    void startCook(std::optional<strictjson::Json> mixResponse);
    // Takes back the "Retry" snack bar still offered, showing or waiting.
    void dropRetry();
    void setState(State state);

    Services m_services;
    State m_state = State::Idle;
    bool m_abandoned = false;
    QStringList m_ids;
    CookStrategy m_strategy = CookStrategy::classic;
    std::unique_ptr<MixStream> m_stream;
    std::optional<strictjson::Json> m_response;
    bool m_refused = false; // the backend refused this mix: no cook
    int m_retrySnackBar = 0;
};
