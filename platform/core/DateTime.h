// Dates and times as the framework keeps them: a double counting days since 1899-12-30, the time of
// day in the fraction. One replaceable clock serves every reading of the current time.
#pragma once

#include <ctime>
#include <functional>
#include <string>

using TDateTime = double;

constexpr double MSecsPerDay = 86400000.0;  // milliseconds in a day

TDateTime EncodeDate(int year, int month, int day);  // EConvertError on an impossible date
TDateTime EncodeTime(int hour, int minute, int second, int msec);
bool TryEncodeDate(int year, int month, int day, TDateTime &result);
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime &result);
void DecodeDate(TDateTime value, int &year, int &month, int &day);
void DecodeTime(TDateTime value, int &hour, int &minute, int &second, int &msec);
int DayOfWeek(TDateTime value);  // 1 = Sunday ... 7 = Saturday
bool IsLeapYear(int year);
int DaysInAMonth(int year, int month);
TDateTime DateOf(TDateTime value);  // the date part alone
TDateTime TimeOf(TDateTime value);  // the time of day alone
TDateTime IncDay(TDateTime value, int days);

TDateTime Now();   // the clock's reading
TDateTime Date();  // today, no time
TDateTime Time();  // the time of day, no date

// Format tokens: yyyy yy m mm d dd h hh n nn s ss z zzz ("m" after an hour is minutes), quoted
// text is copied, "/" and ":" are the date and time separators.
std::string FormatDateTime(const std::string &format, TDateTime value);
std::string TimeToStr(TDateTime value);      // long time format "h:mm:ss"
std::string DateToStr(TDateTime value);      // short date format "yyyy/M/d"
std::string DateTimeToStr(TDateTime value);  // date, then the time unless it is midnight
TDateTime StrToTime(const std::string &text);      // "h:mm[:ss]"; EConvertError otherwise
TDateTime StrToDate(const std::string &text);      // "yyyy/M/d" (also "-"); EConvertError otherwise
bool TryStrToTime(const std::string &text, TDateTime &value);
bool TryStrToDate(const std::string &text, TDateTime &value);

// The clock seam: tests set a fixed or stepping clock; ResetClock goes back to the system clock.
void SetClock(std::function<TDateTime()> clock);
void ResetClock();
TDateTime SystemNow();  // the real local time, whatever clock is set
// A moment of the real clock (seconds since 1970-01-01 UTC) as local time in the zone in use now.
TDateTime LocalTimeOf(std::time_t seconds, int msec = 0);
