// The reminder window's type-and-time line: the type label and the time text in brackets, such as
// "每月的15号 [8:00:00]" or "每分 [9:05:00 AM]".
#pragma once

#include <string>

#include "platform/core/DateTime.h"

// `type` is the record's type word, `date` its parameter text, `alarmTime` its date-time; `now` is
// the clock's reading, whose hour and minute the "minute" and "hour" reminders show.
std::string ComposeAlarmText(const std::string &type, const std::string &date, TDateTime alarmTime, TDateTime now);
