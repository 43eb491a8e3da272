// The reminder window's type-and-time line for every type word.
#include <gtest/gtest.h>

#include "notes/ShowAlarmText.h"

namespace {

TEST(AlarmTextTest, EveryTypeComposesItsLabelAndTime)
{
    const TDateTime eight = EncodeTime(8, 0, 0, 0);
    const TDateTime april1 = EncodeDate(2011, 4, 1) + EncodeTime(9, 30, 0, 0);
    // The 17 seconds show that the minute type drops them: 9:05:17 gives 9:05:00 AM, and the hour
    // type also zeroes the minutes.
    const TDateTime at0905 = EncodeDate(2011, 4, 6) + EncodeTime(9, 5, 17, 0);
    // An afternoon time shows that the minute type keeps 24-hour hours and still adds the mark:
    // 14:05 gives 14:05:00 PM.
    const TDateTime at1405 = EncodeDate(2011, 4, 6) + EncodeTime(14, 5, 0, 0);
    struct Case {
        const char *type, *date;
        // For minute and hour the alarm is 0 and the shown time comes from now.
        TDateTime alarm, now;
        const char *text;
    } cases[] = {
        {"minute", "", 0, at0905, "每分 [9:05:00 AM]"},
        {"minute", "", 0, at1405, "每分 [14:05:00 PM]"},
        {"hour", "", 0, at0905, "每时 [9:00:00 AM]"},
        {"day", "", eight, at0905, "每天 [8:00:00]"},
        {"week", "周三", eight, at0905, "每周三 [8:00:00]"},
        {"month", "15", eight, at0905, "每月的15号 [8:00:00]"},
        {"year", "", april1, at0905, "每年的4/1 [9:30:00]"},
        {"custom", "", april1, at0905, "自定义 [2011/4/1 9:30:00]"},
        {"Day", "", eight, at0905, " []"},  // type words are case-sensitive
    };
    for (const Case &c : cases)
        EXPECT_EQ(ComposeAlarmText(c.type, c.date, c.alarm, c.now), c.text) << c.type;
}

}  // namespace
