/*
 * Checks the date-time helpers, which hold a moment as a double counting whole days from day 0,
 * with the fraction as the time of day. The tests cover encoding and decoding, the weekday number,
 * the program's fixed time and date texts and their parsing, a clock that can be replaced, and
 * local time under the current TZ. Tests that replace the clock or change TZ put it back before
 * they return, so later tests see the real clock and the process's own zone.
 */
#include "platform/core/DateTime.h"
#include "platform/core/SysUtils.h"

#include <gtest/gtest.h>

TEST(DateTime, EncodesDaysSince1899)
{
    // Day 0 is the zero of the scale, so it encodes as exactly 0.0, and every later date is its
    // whole count of days after it.
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDate(2011, 4, 1), 40634.0);
    EXPECT_DOUBLE_EQ(EncodeTime(12, 0, 0, 0), 0.5);
    int y, m, d, h, n, s, ms;
    // 40634.75 splits into the whole day 40634, which gives the date, and 0.75 of a day, which is
    // 0.75 × 24 = 18 hours with no minutes, seconds or milliseconds left.
    DecodeDate(40634.75, y, m, d);
    DecodeTime(40634.75, h, n, s, ms);
    EXPECT_EQ(std::vector<int>({y, m, d, h, n, s, ms}), std::vector<int>({2011, 4, 1, 18, 0, 0, 0}));
    // A day 29 in a month that has only 28 days is refused with EConvertError rather than rolled
    // into the next month.
    EXPECT_THROW(EncodeDate(2011, 2, 29), EConvertError);
}

TEST(DateTime, DayOfWeekStartsOnSunday)
{
    EXPECT_EQ(DayOfWeek(EncodeDate(2026, 12, 13)), 1);  // a Sunday
    EXPECT_EQ(DayOfWeek(EncodeDate(2026, 12, 16)), 4);  // a Wednesday
    // Day 0 gives 7, the last number of the Sunday-first numbering that runs from 1 to 7.
    EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 30)), 7);
}

TEST(DateTime, FormatsTheProgramsTimeAndDateTexts)
{
    TDateTime dt = EncodeDate(2011, 4, 1) + EncodeTime(9, 5, 7, 0);
    EXPECT_EQ(TimeToStr(EncodeTime(8, 0, 0, 0)), "8:00:00");
    EXPECT_EQ(DateToStr(dt), "2011/4/1");
    EXPECT_EQ(DateTimeToStr(dt), "2011/4/1 9:05:07");
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss", dt), "2011-04-01 09:05:07");
    EXPECT_EQ(FormatDateTime("hh:mm", dt), "09:05");  // "m" after an hour is minutes
    EXPECT_EQ(StrToDate(DateToStr(dt)), EncodeDate(2011, 4, 1));
    EXPECT_DOUBLE_EQ(StrToTime("9:05:07"), EncodeTime(9, 5, 7, 0));
    EXPECT_THROW(StrToTime("25:00"), EConvertError);
}

TEST(DateTime, TheClockCanBeSet)
{
    TDateTime fixed = EncodeDate(2026, 12, 16) + EncodeTime(23, 59, 59, 0);
    // The clock is any callable returning a TDateTime; Now, Date and Time all read from it, Date
    // taking the whole day and Time the fraction.
    SetClock([=] { return fixed; });
    EXPECT_EQ(Now(), fixed);
    EXPECT_EQ(Date(), EncodeDate(2026, 12, 16));
    EXPECT_DOUBLE_EQ(Time(), EncodeTime(23, 59, 59, 0));
    ResetClock();
    // After ResetClock, Now reads the real clock again, which differs from the fixed moment set
    // above.
    EXPECT_NE(Now(), fixed);
}

TEST(DateTime, TimeOfDayNeverRoundsIntoTheNextDay)
{
    int h, n, s, ms;
    // A fraction just below 1 is a hair under 24 hours; it must decode as hour 23, not round up to
    // 24.
    DecodeTime(1.0 - 1e-10, h, n, s, ms);
    EXPECT_EQ(h, 23);
}

// The zone changed while the program ran was once ignored: local times kept the old zone's clock.
TEST(DateTime, LocalTimeFollowsTheZoneInUseNow)
{
    const char *before = getenv("TZ");
    const std::string saved = before ? before : "";
    const std::time_t moment = 1'800'000'000;  // 2027-01-15 08:00:00 UTC
    setenv("TZ", "UTC", 1);
    // LocalTimeOf converts one fixed instant, so the two results differ only by the zone each one
    // was made under.
    const TDateTime utc = LocalTimeOf(moment);
    EXPECT_EQ(utc, EncodeDate(2027, 1, 15) + EncodeTime(8, 0, 0, 0));
    setenv("TZ", "Asia/Shanghai", 1);
    EXPECT_EQ(LocalTimeOf(moment), EncodeDate(2027, 1, 15) + EncodeTime(16, 0, 0, 0));
    // Puts back the caller's TZ, or removes it if none was set, and tzset makes the C library read
    // the restored value again.
    if (before)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
