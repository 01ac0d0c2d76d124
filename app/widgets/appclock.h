#pragma once
// The app's clock as the views reach it (`AppClock` in QML, a view model's
// `clock` input): the same "now" as the controllers', so a view's timers and
// dates agree with the session's and tests move them together.

#include "platform/clock.h"

#include <QDate>
#include <QDateTime>
#include <QObject>

class AppClock : public QObject {
    Q_OBJECT

public:
    explicit AppClock(const Clock& clock, QObject* parent = nullptr) : QObject(parent), m_clock(clock) {}

    Q_INVOKABLE [[nodiscard]] QDateTime now() const { return m_clock.now(); }
    // The local calendar date of now.
    Q_INVOKABLE [[nodiscard]] QDate today() const { return m_clock.now().toLocalTime().date(); }

private:
    const Clock& m_clock;
};
