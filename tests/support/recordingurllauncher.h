#pragma once
// A URL launcher double that records the addresses it was asked to open.

#include "platform/urllauncher.h"

#include <QList>

class RecordingUrlLauncher final : public UrlLauncher {
public:
    bool open(const QUrl& url) override {
        m_opened.append(url);
        return true;
    }
    [[nodiscard]] const QList<QUrl>& opened() const { return m_opened; }
    void clear() { m_opened.clear(); }

private:
    QList<QUrl> m_opened;
};
