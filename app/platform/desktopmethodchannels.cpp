#include "desktopmethodchannels.h"

#include "utils/seriallane.h"

// One lane per channel, so each call awaits the one before.
struct DesktopMethodChannels::Lane {
    Handler handler;
    SerialLane calls;
};

DesktopMethodChannels::DesktopMethodChannels() = default;
DesktopMethodChannels::~DesktopMethodChannels() = default;

void DesktopMethodChannels::setHandler(const QString& channel, Handler handler) {
    auto& lane = m_lanes[channel];
    if (!lane)
        lane = std::make_shared<Lane>();
    lane->handler = std::move(handler);
}

QCoro::Task<QVariant> DesktopMethodChannels::invoke(QString channel, QString method, QVariant arguments) {
    auto& slot = m_lanes[channel];
    if (!slot)
        slot = std::make_shared<Lane>();
    const std::shared_ptr<Lane> lane = slot;

    // Take our place in the lane before the first suspension, so the order of
    // invoke() calls is the order the handler sees.
    SerialLane::Turn turn = lane->calls.take();
    co_await turn.wait();

    // A copy: the handler may be replaced while this call is still running, and
    // a coroutine handler's captures live in the function object.
    const Handler handler = lane->handler;
    if (!handler)
        throw MissingPluginException(channel, method);
    co_return co_await handler(method, arguments);
}
