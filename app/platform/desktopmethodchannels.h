#pragma once
// Method channels whose native side lives in the same process: the host program
// registers a handler per channel. Calls on a channel are handed to its handler
// one after the other, in send order: a call starts only when the previous call
// on the same channel has been answered.

#include "platform/methodchannel.h"

#include <QHash>

#include <functional>
#include <memory>

class DesktopMethodChannels final : public MethodChannels {
public:
    using Handler = std::function<QCoro::Task<QVariant>(QString method, QVariant arguments)>;

    DesktopMethodChannels();
    ~DesktopMethodChannels() override;

    void setHandler(const QString& channel, Handler handler);
    QCoro::Task<QVariant> invoke(QString channel, QString method, QVariant arguments) override;

private:
    struct Lane;
    QHash<QString, std::shared_ptr<Lane>> m_lanes;
};
