/*
 * Answers the channel's calls by exchanging messages with the separate activity program. handle()
 * picks the method, which builds a request and passes it to send(); that gets a connection through
 * reach() and turns the reply's JSON into an ActivityReply. Only start may launch the program, the
 * others just look for one already listening. The methods share the current activity's id, which
 * is learned from a start or by asking the program, and one connection kept open between calls.
 */
#include "liveactivityhost.h"

#include "activityendpoint.h"
#include "liveactivityarguments.h"

#include <QCoreApplication>
#include <QCoroTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QUuid>

using namespace std::chrono_literals;

namespace {
// Used when no usable reply came back at all, while refused() passes on the error text of a
// program that did answer.
[[noreturn]] void unavailable() {
    throw PlatformException(QStringLiteral("unavailable"), QStringLiteral("the activity program cannot be reached"));
}

[[noreturn]] void refused(const ActivityReply& reply) {
    throw PlatformException(QStringLiteral("refused"), reply.error);
}
} // namespace

LiveActivityHost::LiveActivityHost(Options options)
    : m_options(std::move(options)), m_connection(std::make_unique<ActivityConnection>()) {
    // Filled in here so that reach() can call it without testing for an empty function.
    if (!m_options.launch)
        m_options.launch = [](const QString& program) { return QProcess::startDetached(program, {}); };
}

LiveActivityHost::~LiveActivityHost() = default;

DesktopMethodChannels::Handler LiveActivityHost::handler() {
    // The handler holds a bare pointer to this host, hence the rule that the host outlives the
    // calls.
    return [this](QString method, QVariant arguments) { return handle(std::move(method), std::move(arguments)); };
}

// The parameters are taken by value because the coroutine can suspend, and references to a
// caller's temporaries could dangle by the time it resumes.
QCoro::Task<QVariant> LiveActivityHost::handle(QString method, QVariant arguments) {
    if (method == u"attach")
        co_return co_await attach();
    if (method == u"start")
        co_return co_await start(std::move(arguments));
    if (method == u"update")
        co_return co_await update(std::move(arguments));
    if (method == u"end")
        co_return co_await end();
    throw MissingPluginException(channelName, method);
}

QCoro::Task<QVariant> LiveActivityHost::attach() {
    // Forgotten before asking, so a failed query leaves no id from earlier behind. Every failure
    // here answers null and none is thrown, since finding no activity is an ordinary outcome.
    m_currentId.clear();
    const std::optional<ActivityReply> reply = co_await send(ActivityRequest::query(), false);
    if (!reply || !reply->ok || !reply->live)
        co_return QVariant();
    m_currentId = reply->live->id;
    co_return QString(m_currentId); // a copy: co_return of an lvalue moves from it
}

QCoro::Task<QVariant> LiveActivityHost::start(QVariant arguments) {
    // Decoded before anything is sent, so bad arguments throw without launching the program.
    const LiveActivityStart decoded = liveActivityStartFromChannel(arguments);
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const std::optional<ActivityReply> reply =
        co_await send(ActivityRequest::start(id, decoded.attributes, decoded.state), true);
    if (!reply)
        unavailable();
    if (!reply->ok)
        refused(*reply);
    // Set only once the program has accepted; a failed start leaves the previous id in place.
    m_currentId = id;
    co_return id;
}

QCoro::Task<QVariant> LiveActivityHost::update(QVariant arguments) {
    const ContentState state = liveActivityStateFromChannel(arguments);
    // An unreachable program also yields an empty id here, so without a known id the caller gets
    // "no-activity"; "unavailable" means that contact failed after an id was found.
    const QString id = co_await resolveCurrentId();
    if (id.isEmpty())
        throw PlatformException(QStringLiteral("no-activity"), QStringLiteral("no live activity to update"));
    const std::optional<ActivityReply> reply = co_await send(ActivityRequest::update(id, state), false);
    if (!reply)
        unavailable();
    if (!reply->ok)
        refused(*reply);
    co_return QVariant();
}

QCoro::Task<QVariant> LiveActivityHost::end() {
    const QString id = co_await resolveCurrentId();
    // Cleared before the request, so the activity is no longer current here even if the exchange
    // fails or is refused.
    m_currentId.clear();
    if (id.isEmpty())
        co_return QVariant(); // nothing is shown: nothing to end
    const std::optional<ActivityReply> reply = co_await send(ActivityRequest::end(id), false);
    // No reply at all passes as success, because a program that cannot be reached has nothing left
    // to end.
    if (reply && !reply->ok)
        refused(*reply);
    m_connection->close();
    co_return QVariant();
}

QCoro::Task<QString> LiveActivityHost::resolveCurrentId() {
    if (!m_currentId.isEmpty())
        co_return QString(m_currentId); // a copy: co_return of an lvalue moves from it
    const std::optional<ActivityReply> reply = co_await send(ActivityRequest::query(), false);
    if (reply && reply->ok && reply->live)
        m_currentId = reply->live->id;
    co_return QString(m_currentId); // a copy: co_return of an lvalue moves from it
}

QCoro::Task<std::optional<ActivityReply>> LiveActivityHost::send(ActivityRequest request, bool launch) {
    // A connection from an earlier call may have gone stale (the program left and
    // another one listens now): one fresh try after a failed exchange.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Read before reach(), which may connect. With a stale connection the first pass has true
        // here, its request fails and closes the socket, and the second pass connects anew with
        // false and is the last. A connection made in the first pass gets no second try.
        const bool wasConnected = m_connection->isConnected();
        if (!co_await reach(launch))
            co_return std::nullopt;
        const std::optional<strictjson::Json> json =
            co_await m_connection->request(request.toJson(), m_options.replyTimeout);
        if (json) {
            try {
                co_return ActivityReply::fromJson(*json);
            } catch (const strictjson::JsonError&) {
                // An answer that is JSON but not a valid reply is not retried; the connection is
                // dropped so that the next call starts on a fresh one.
                m_connection->close();
                co_return std::nullopt;
            }
        }
        if (!wasConnected)
            break;
    }
    co_return std::nullopt;
}

QCoro::Task<bool> LiveActivityHost::reach(bool launch) {
    if (m_connection->isConnected())
        co_return true;
    if (co_await connectOnce())
        co_return true;
    // Reached only after a plain connection attempt failed, so a program already listening is used
    // and not started twice.
    if (!launch || !m_options.launch(m_options.programPath))
        co_return false;
    QElapsedTimer waited;
    waited.start();
    // Polls, as a detached program gives no sign when it begins to listen. The limit is tested
    // before each pause, so with 10000 ms a try begun at 9990 ms still runs to its end.
    while (waited.elapsed() < m_options.launchTimeout.count()) {
        co_await QCoro::sleepFor(50ms);
        if (co_await connectOnce())
            co_return true;
    }
    co_return false;
}

QCoro::Task<bool> LiveActivityHost::connectOnce() {
    const std::optional<ActivityEndpoint> endpoint = ActivityEndpoint::prepare();
    if (!endpoint)
        co_return false;
    co_return co_await m_connection->open(endpoint->socketPath(), m_options.connectTimeout);
}

std::unique_ptr<LiveActivityHost> installLiveActivityHost(DesktopMethodChannels& channels) {
    LiveActivityHost::Options options;
    options.programPath = QCoreApplication::applicationDirPath() + QStringLiteral("/LarderlyActivity");
    auto host = std::make_unique<LiveActivityHost>(std::move(options));
    // The handler's pointer stays valid when the host is returned, since moving the unique_ptr
    // does not move the object it owns.
    channels.setHandler(LiveActivityHost::channelName, host->handler());
    return host;
}
