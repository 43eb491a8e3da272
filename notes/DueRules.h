// The reminder due rules: whether one packed reminder record is due at one reading of the clock.
// Every whole second since the previous check counts as an exact match, so a late tick never skips
// a reminder; a reminder past its time today is also due while it is not handled.
#pragma once

#include "platform/core/DateTime.h"

#include <cstdint>
#include <string>

// The clock as the rules read it.
struct TDueMoment {
    int year = 0, month = 0, day = 0;
    std::string weekdayAnsi;  // today's weekday name in 8-bit text
    std::string dayText;      // today's day of month in decimal
    bool workday = false;     // Monday to Friday
    int second = 0;           // the time of day in whole seconds
    int previous = -1;        // the last second of today already checked (-1: none of today, second - 1: no check before)
};

// `previousCheck` is the whole second (seconds since 1899-12-30) of the previous check, -1 for none.
TDueMoment MakeDueMoment(TDateTime now, int64_t previousCheck);
int64_t WholeSecond(TDateTime value);  // seconds since 1899-12-30, milliseconds dropped

// `record` points at 617 bytes. A record with the on flag 0, an unknown type or an impossible
// date-time is never due.
bool IsAlarmDue(const unsigned char *record, const TDueMoment &moment, bool handled);
