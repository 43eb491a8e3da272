// The reminder due rules: whether one packed reminder record is due at one reading of the clock, and
// for which due moment. Every whole second since the previous check counts as an exact match, so a
// late tick never skips a reminder; a reminder past its time today is also due while it is not
// handled.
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
    int64_t midnight = 0;     // the start of the day in whole seconds since 1899-12-30
    int second = 0;           // the time of day in whole seconds
    int previous = -1;        // the last second of today already checked (-1: none of today, second - 1: no check before)
};

// `previousCheck` is the whole second (seconds since 1899-12-30) of the previous check, -1 for none.
TDueMoment MakeDueMoment(TDateTime now, int64_t previousCheck);
int64_t WholeSecond(TDateTime value);  // seconds since 1899-12-30, milliseconds dropped

constexpr int64_t NotDue = -1;

// The due moment (whole seconds since 1899-12-30, local time) `record` is due for at `moment`, or
// NotDue: the second of its time today, or for the "minute" and "hour" types the start of the
// current minute or hour. `record` points at 617 bytes. A record with the on flag 0, an unknown
// type or an impossible date-time is never due.
int64_t AlarmDueMoment(const unsigned char *record, const TDueMoment &moment, bool handled);
