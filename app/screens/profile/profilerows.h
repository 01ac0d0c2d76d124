#pragma once
// The rows the profile's sheets list: a choice of the goal and measurement
// sheets, a chip of a multi-select sheet, a day chip and an entry row of the
// cook schedule sheet.

#include <QMetaType>
#include <QString>
#include <QtQmlIntegration>

// One option that carries a check while it is the current value; `value`
// empty is the goal sheet's "Not set".
struct ProfileChoice {
    Q_GADGET
    QML_VALUE_TYPE(profileChoice)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString value;
    QString label;
    bool selected = false;

    friend bool operator==(const ProfileChoice&, const ProfileChoice&) = default;
};

// A day chip ("Mon" .. "Sun"), filled while the schedule has that weekday.
struct DayChip {
    Q_GADGET
    QML_VALUE_TYPE(dayChip)
    Q_PROPERTY(int weekday MEMBER weekday)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    int weekday = 1;
    QString name;
    bool selected = false;

    friend bool operator==(const DayChip&, const DayChip&) = default;
};

// One entry of the working schedule: its day and its time on the 12-hour clock.
struct ScheduleRow {
    Q_GADGET
    QML_VALUE_TYPE(scheduleRow)
    Q_PROPERTY(int weekday MEMBER weekday)
    Q_PROPERTY(QString dayName MEMBER dayName)
    Q_PROPERTY(QString timeText MEMBER timeText)
    Q_PROPERTY(int hour MEMBER hour)
    Q_PROPERTY(int minute MEMBER minute)

public:
    int weekday = 1;
    QString dayName;
    QString timeText;
    int hour = 0;
    int minute = 0;

    friend bool operator==(const ScheduleRow&, const ScheduleRow&) = default;
};

Q_DECLARE_METATYPE(ProfileChoice)
Q_DECLARE_METATYPE(DayChip)
Q_DECLARE_METATYPE(ScheduleRow)
