/*
 * Builds the reminder's type-and-time line from its type word, choosing a label and a time text
 * for each type; minute and hour reminders show the current clock, the others the alarm's own
 * time.
 */
#include "notes/ShowAlarmText.h"

#include "platform/core/SysUtils.h"

std::string ComposeAlarmText(const std::string &type, const std::string &date, TDateTime alarmTime, TDateTime now)
{
    int hour, minute, second, msec;
    DecodeTime(now, hour, minute, second, msec);
    // The 24-hour value followed by the 12-hour suffix: 14:05 shows as "14:05:00 PM".
    std::string suffix = hour < 12 ? "AM" : "PM";
    int year, month, day;
    DecodeDate(alarmTime, year, month, day);

    std::string label, when;
    if (type == "minute") {
        label = "每分";
        // At 9:05 this gives "9:05:00 AM"; only the minute is zero-padded, never the hour.
        when = IntToStr(hour) + ":" + (minute < 10 ? "0" : "") + IntToStr(minute) + ":" + "00 " + suffix;
    } else if (type == "hour") {
        label = "每时";
        when = IntToStr(hour) + ":" + "00" + ":" + "00 " + suffix;
    } else if (type == "day") {
        label = "每天";
        when = TimeToStr(alarmTime);
    } else if (type == "week") {
        label = "每" + date;
        when = TimeToStr(alarmTime);
    } else if (type == "month") {
        label = "每月的" + date + "号";
        when = TimeToStr(alarmTime);
    } else if (type == "year") {
        // Month and day come from the alarm's date, not from `date`.
        label = "每年的" + IntToStr(month) + "/" + IntToStr(day);
        when = TimeToStr(alarmTime);
    } else if (type == "custom") {
        label = "自定义";
        when = IntToStr(year) + "/" + IntToStr(month) + "/" + IntToStr(day) + " " + TimeToStr(alarmTime);
    }
    // An unknown type word leaves both empty, giving " []".
    return label + " " + "[" + when + "]";
}
