/*
 * MakeDueMoment turns one clock reading and the previous check's second into a TDueMoment, and
 * AlarmDueMoment then judges each packed record against it, reading the on flag, time, type, date
 * and workdays flag at fixed offsets. Build the moment once per check from the second WholeSecond
 * gave for the last check, so each second falls in exactly one window.
 */
#include "notes/DueRules.h"

#include "appvars/WrenReg.h"
#include "notes/AlarmData.h"
#include "platform/core/SysUtils.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace {

constexpr double FirstValidDay = -693593.0;  // 0001-01-01
constexpr double LastValidDay = 2958466.0;   // the day after 9999-12-31

// Reads a length-prefixed text field: the first byte is its length, capped at ShortTextSize so a
// bad length byte reads at most that many bytes.
std::string_view ShortText(const unsigned char *record, size_t at)
{
    size_t length = std::min<size_t>(record[at], ShortTextSize);
    return std::string_view(reinterpret_cast<const char *>(record + at + 1), length);
}

}  // namespace

int64_t WholeSecond(TDateTime value)
{
    int hour, minute, second, msec;
    DecodeTime(value, hour, minute, second, msec);
    return static_cast<int64_t>(std::floor(DateOf(value))) * 86400 + hour * 3600 + minute * 60 + second;
}

TDueMoment MakeDueMoment(TDateTime now, int64_t previousCheck)
{
    TDueMoment moment;
    DecodeDate(now, moment.year, moment.month, moment.day);
    int weekday = DayOfWeek(now) - 1;  // Sunday = 0
    moment.weekdayAnsi = ToAnsi(WeekdayNames[static_cast<size_t>(weekday)]);
    moment.dayText = IntToStr(moment.day);
    moment.workday = weekday != 0 && weekday != 6;
    int64_t current = WholeSecond(now);
    int64_t midnight = current - current % 86400;
    moment.midnight = midnight;
    moment.second = static_cast<int>(current - midnight);
    // Example: previousCheck at midnight + 59 and now at midnight + 62 gives previous 59, so
    // seconds 60 to 62 count as passed.
    if (previousCheck < 0 || previousCheck > current)
        moment.previous = moment.second - 1;  // no check before, or the clock went back: this second only
    else if (previousCheck < midnight)
        moment.previous = -1;  // checked last on an earlier day: all of today so far
    else
        moment.previous = static_cast<int>(previousCheck - midnight);
    return moment;
}

int64_t AlarmDueMoment(const unsigned char *record, const TDueMoment &moment, bool handled)
{
    if (record[AlarmOnAt] != 1)
        return NotDue;
    double alarmTime;
    std::memcpy(&alarmTime, record + AlarmTimeAt, sizeof alarmTime);
    if (!std::isfinite(alarmTime) || alarmTime < FirstValidDay || alarmTime >= LastValidDay)
        return NotDue;  // a broken record is never due, and never stops the check
    std::string_view type = ShortText(record, AlarmTypeAt);
    std::string_view date = ShortText(record, AlarmDateAt);
    bool workdaysOnly = record[AlarmWorkdaysAt] == 1;

    int hour, minute, second, msec;
    DecodeTime(alarmTime, hour, minute, second, msec);
    const int at = hour * 3600 + minute * 60 + second;  // the reminder's time of day
    const int now = moment.second;
    auto passed = [&](int time) { return moment.previous < time && time <= now; };  // exact, since the last check
    auto dueAt = [&](int time, bool due) { return due ? moment.midnight + time : NotDue; };
    // A timed reminder is due when its second fell in (previous, now], or when it is unhandled and
    // its time is already past today.
    auto onTime = [&](bool day) { return dueAt(at, day && (passed(at) || (now > at && !handled))); };

    bool weekBound = type == "minute" || type == "hour" || type == "day" || type == "week" || type == "month";
    // Only the repeating types honour the workdays flag; year and custom reminders ignore it.
    if (weekBound && workdaysOnly && !moment.workday)
        return NotDue;
    if (type == "minute")
        return dueAt(now / 60 * 60, passed(now / 60 * 60) || !handled);
    if (type == "hour")
        return dueAt(now / 3600 * 3600, passed(now / 3600 * 3600) || (now / 60 % 60 == 0 && !handled));
    if (type == "day")
        return onTime(true);
    if (type == "week")
        return onTime(date == moment.weekdayAnsi);
    if (type == "month")
        return onTime(date == moment.dayText);
    // Year and custom reminders take their day from the alarm time itself, not from the date text.
    int year, month, day;
    DecodeDate(alarmTime, year, month, day);
    if (type == "year")
        return onTime(month == moment.month && day == moment.day);
    if (type == "custom")
        return onTime(year == moment.year && month == moment.month && day == moment.day);
    return NotDue;
}
