#pragma once
// Haptic feedback for QML: `Haptics.mediumImpact()` on a tap. Forwards to the
// platform's haptics (none on the desktop, a recording double in tests).

#include "platform/haptics.h"

#include <QObject>

class HapticFeedback : public QObject {
    Q_OBJECT

public:
    explicit HapticFeedback(Haptics& haptics, QObject* parent = nullptr) : QObject(parent), m_haptics(haptics) {}
    // Navigation, pickers and toggles.
    Q_INVOKABLE void selectionClick() { m_haptics.selectionClick(); }
    // Steps, increments and small adds.
    Q_INVOKABLE void lightImpact() { m_haptics.lightImpact(); }
    // The shared button, floating buttons, answers, capture, sharing and completions.
    Q_INVOKABLE void mediumImpact() { m_haptics.mediumImpact(); }
    // A refused tap, dismissing a step timer.
    Q_INVOKABLE void heavyImpact() { m_haptics.heavyImpact(); }

    [[nodiscard]] Haptics& haptics() const { return m_haptics; }

private:
    Haptics& m_haptics;
};
