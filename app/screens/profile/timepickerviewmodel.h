#pragma once
// The time picker over the cook schedule sheet: the dial (hour 1-12, minute,
// AM or PM) it starts at, and the time of day a dial position means.

#include "widgets/viewmodel.h"

#include <QObject>
#include <QtQmlIntegration>

class TimePickerViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The time it opens at: hour 0-23, minute 0-59.
    Q_PROPERTY(int hour MEMBER m_hour NOTIFY inputsChanged)
    Q_PROPERTY(int minute MEMBER m_minute NOTIFY inputsChanged)

    Q_PROPERTY(int startDialHour READ startDialHour NOTIFY inputsChanged)
    Q_PROPERTY(bool startPm READ startPm NOTIFY inputsChanged)

public:
    explicit TimePickerViewModel(QObject* parent = nullptr) : ViewModel(parent) {}

    [[nodiscard]] int startDialHour() const;
    [[nodiscard]] bool startPm() const { return m_hour >= 12; }
    // The hour of day (0-23) of a dial hour (1-12): 12 AM is 0, 12 PM is 12.
    Q_INVOKABLE [[nodiscard]] static int hourOfDay(int dialHour, bool pm);

signals:
    void inputsChanged();

private:
    int m_hour = 0;
    int m_minute = 0;
};
