// The pure due rule: one packed record against one reading of the clock, case by case.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "appvars/WrenReg.h"
#include "notes/AlarmData.h"
#include "notes/DueRules.h"

namespace {

// Wednesday 2026-12-09 and Sunday 2026-12-13, at a time of day.
TDateTime Wednesday(int h, int m, int s) { return EncodeDate(2026, 12, 9) + EncodeTime(h, m, s, 0); }
// Both helpers add the time of day to the date, so a row names its clock reading by weekday and
// time; Sunday falls four days after Wednesday and serves the workdays-only rows.
TDateTime Sunday(int h, int m, int s) { return EncodeDate(2026, 12, 13) + EncodeTime(h, m, s, 0); }

// One row of the due table: the fields packed into the record, one clock reading with the check
// before it, whether the alarm was already handled, and the expected answer.
struct DueCase {
    const char *what;
    const char *type;
    std::string date;        // the record's date text
    TDateTime alarmTime;     // the record's date-time
    // Set to 1 in the workdays-only rows: the Sunday row is then not due, the Wednesday row due.
    uint8_t workdays;
    // 0 switches the reminder off, and that row is never due.
    uint8_t on;
    TDateTime now;
    TDateTime previousCheck;  // < 0: no check before
    bool handled;
    // Expected outcome: true means AlarmDueMoment returns anything other than NotDue.
    bool due;
};

}  // namespace

TEST(DueRules, DueTable)
{
    // 08:00:00 on Wednesday is the alarm time of most rows and the clock reading of many.
    const TDateTime eight = Wednesday(8, 0, 0);
    // Any negative previous check becomes -1 below, never a whole second.
    const TDateTime none = -1;
    const std::string wednesday = WeekdayNames[3], thursday = WeekdayNames[4];
    // Worked example, the late-tick row: the check before was 07:59:58 and now is 08:00:05, so
    // 08:00:00 lies between them and the record is due although handled; in the clock-went-back
    // row the check before (09:00) is later than now (08:00:01), and it is not due.
    const DueCase cases[] = {
        {"day, at its second", "day", "", eight, 0, 1, eight, Wednesday(7, 59, 59), true, true},
        {"day, a second early", "day", "", eight, 0, 1, Wednesday(7, 59, 59), Wednesday(7, 59, 58), false, false},
        {"day, past and not handled", "day", "", eight, 0, 1, Wednesday(8, 0, 5), Wednesday(8, 0, 4), false, true},
        {"day, past and handled", "day", "", eight, 0, 1, Wednesday(8, 0, 5), Wednesday(8, 0, 4), true, false},
        {"day, its second skipped by a late tick", "day", "", eight, 0, 1, Wednesday(8, 0, 5), Wednesday(7, 59, 58),
         true, true},
        {"day, first check of the day after it", "day", "", eight, 0, 1, Wednesday(9, 0, 0), Wednesday(7, 0, 0) - 1,
         true, true},
        {"day, clock went back over it", "day", "", eight, 0, 1, Wednesday(8, 0, 1), Wednesday(9, 0, 0), true, false},
        {"day, switched off", "day", "", eight, 0, 0, eight, Wednesday(7, 59, 59), false, false},
        {"day, workdays only, on a Sunday", "day", "", eight, 1, 1, Sunday(8, 0, 0), Sunday(7, 59, 59), false, false},
        {"day, workdays only, on a Wednesday", "day", "", eight, 1, 1, eight, Wednesday(7, 59, 59), false, true},
        {"week, today's weekday", "week", wednesday, eight, 0, 1, eight, none, false, true},
        {"week, another weekday", "week", thursday, eight, 0, 1, eight, none, false, false},
        {"month, today's day", "month", "9", eight, 0, 1, eight, none, false, true},
        {"month, another day", "month", "10", eight, 0, 1, eight, none, false, false},
        {"year, today's month and day", "year", "", EncodeDate(2020, 12, 9) + EncodeTime(8, 0, 0, 0), 0, 1, eight,
         none, false, true},
        {"year, another day", "year", "", EncodeDate(2020, 12, 10) + EncodeTime(8, 0, 0, 0), 0, 1, eight, none,
         false, false},
        {"custom, today", "custom", "", eight, 0, 1, eight, none, false, true},
        {"custom, the same day a year before", "custom", "", EncodeDate(2025, 12, 9) + EncodeTime(8, 0, 0, 0), 0, 1,
         eight, none, false, false},
        {"minute, on the minute", "minute", "", eight, 0, 1, Wednesday(8, 1, 0), Wednesday(8, 0, 59), true, true},
        {"minute, within the minute and handled", "minute", "", eight, 0, 1, Wednesday(8, 1, 30),
         Wednesday(8, 1, 29), true, false},
        {"minute, within the minute and not handled", "minute", "", eight, 0, 1, Wednesday(8, 1, 30),
         Wednesday(8, 1, 29), false, true},
        {"hour, on the hour", "hour", "", eight, 0, 1, Wednesday(9, 0, 0), Wednesday(8, 59, 59), true, true},
        {"hour, mid-hour and handled", "hour", "", eight, 0, 1, Wednesday(9, 30, 0), Wednesday(9, 29, 59), true,
         false},
        {"an unknown type", "fortnight", "", eight, 0, 1, eight, none, false, false},
        {"an impossible date-time", "day", "", std::numeric_limits<double>::quiet_NaN(), 0, 1, eight, none, false,
         false},
    };
    for (const DueCase &c : cases) {
        // Each row goes through the same packing as a stored record, with id 1 and title "t".
        const std::string record = PackAlarmData(MakeAlarmData(1, "t", c.alarmTime, c.date, c.type, c.workdays, c.on));
        const int64_t previous = c.previousCheck < 0 ? -1 : WholeSecond(c.previousCheck);
        // Now and the previous whole second together form the moment the rule is judged against.
        const TDueMoment moment = MakeDueMoment(c.now, previous);
        // The rule reads the packed bytes directly; `what` names the row on failure.
        EXPECT_EQ(AlarmDueMoment(reinterpret_cast<const unsigned char *>(record.data()), moment, c.handled) != NotDue, c.due)
            << c.what;
    }
}
