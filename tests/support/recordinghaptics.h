#pragma once
// A haptics double that records the kinds of feedback given, in order.

#include "platform/haptics.h"

#include <QStringList>

class RecordingHaptics final : public Haptics {
public:
    void selectionClick() override { m_events.append(QStringLiteral("selection")); }
    void lightImpact() override { m_events.append(QStringLiteral("light")); }
    void mediumImpact() override { m_events.append(QStringLiteral("medium")); }
    void heavyImpact() override { m_events.append(QStringLiteral("heavy")); }

    // "selection", "light", "medium" or "heavy" per feedback given.
    [[nodiscard]] const QStringList& events() const { return m_events; }
    void clear() { m_events.clear(); }

private:
    QStringList m_events;
};
