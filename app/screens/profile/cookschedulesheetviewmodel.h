#pragma once
// The cook schedule sheet: a working copy of the stored schedule, made when
// the sheet opens, changed by the day chips and the time picker, and handed
// to the profile only by Done (any other way out writes nothing).

#include "profilerows.h"
#include "state/profilecontroller.h"
#include "utils/recordlistmodel.h"
#include "widgets/hapticfeedback.h"
#include "widgets/viewmodel.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class CookScheduleSheetViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProfileController* profile MEMBER m_profile NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)

    // DayChip rows, Monday to Sunday.
    Q_PROPERTY(GadgetListModel* days READ days CONSTANT)
    // ScheduleRow rows, one per working entry in list order.
    Q_PROPERTY(GadgetListModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY scheduleChanged)

public:
    explicit CookScheduleSheetViewModel(QObject* parent = nullptr);

    [[nodiscard]] RecordListModel<DayChip>* days() { return &m_days; }
    [[nodiscard]] RecordListModel<ScheduleRow>* rows() { return &m_rows; }
    [[nodiscard]] bool empty() const { return m_schedule.isEmpty(); }
    [[nodiscard]] const QList<CookScheduleEntry>& schedule() const { return m_schedule; }

    // A day chip: a selection click, then the day is added at 10:00 or removed.
    Q_INVOKABLE void toggleDay(int weekday);
    // An entry row (no haptic): asks for the time picker at the entry's time.
    Q_INVOKABLE void pickTime(int weekday);
    // The picker's answer for a weekday's entry.
    Q_INVOKABLE void setTime(int weekday, int hour, int minute);
    // Done: the working copy becomes the stored schedule and the sheet closes.
    Q_INVOKABLE void done();

signals:
    void inputsChanged();
    void scheduleChanged();
    void openTimePicker(int weekday, int hour, int minute);
    void closeRequested();

private:
    void started() override;
    void setSchedule(const QList<CookScheduleEntry>& schedule);

    QPointer<ProfileController> m_profile;
    QPointer<HapticFeedback> m_haptics;
    QList<CookScheduleEntry> m_schedule;
    RecordListModel<DayChip> m_days{[](const DayChip& d) { return QString::number(d.weekday); }};
    RecordListModel<ScheduleRow> m_rows{[](const ScheduleRow& r) { return QString::number(r.weekday); }};
};
