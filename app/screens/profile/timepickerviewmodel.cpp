/*
 * Converts between the picker's dial and the hour of day through ProfileRules.
 */
#include "timepickerviewmodel.h"

#include "profilerules.h"

int TimePickerViewModel::startDialHour() const { return ProfileRules::hourOnDial(m_hour); }

int TimePickerViewModel::hourOfDay(int dialHour, bool pm) { return ProfileRules::hourOfDay(dialHour, pm); }
