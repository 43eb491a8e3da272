// The reminder engine: every due rule over a set clock, clearing the handled list at midnight and on
// a new date, loading the records, and changing the selected event's reminder.
#include "NoteFixture.h"

#include "notes/AlarmData.h"
#include "platform/core/Stream.h"

#include <ctime>
#include <limits>
#include <map>
#include <optional>

namespace {

// Wall-clock fields. Value() adds the encoded date and time of day into one TDateTime.
struct Clock {
    int year, month, day, hour, minute, second;
    TDateTime Value() const { return EncodeDate(year, month, day) + EncodeTime(hour, minute, second, 0); }
};

// One row of the due table. handled means the id is already in the handled list, and due means the
// id is expected in the queue after the check.
struct DueCase {
    const char *name;
    std::string type, date;
    TDateTime alarmTime;
    uint8_t workdays;
    Clock now;
    bool handled;
    bool due;
    std::optional<Clock> previous = std::nullopt;  // the check before, when there was one
    // This is the record's on flag, and 0 means the reminder is switched off.
    uint8_t on = 1;
};

// At gives a time of day with a zero date part, the form the day, week and month rows use. Year
// and custom rows use On, which carries a full date.
TDateTime At(int hour, int minute) { return EncodeTime(hour, minute, 0, 0); }
// LastSecond is 23:59:59, the moment a tick crossing midnight can skip.
const TDateTime LastSecond = EncodeTime(23, 59, 59, 0);
TDateTime On(int year, int month, int day, int hour, int minute) { return EncodeDate(year, month, day) + At(hour, minute); }

// Keep appends a packed record as a new buffer and sets AlarmCount from the vector's size, so the
// two stay equal.
void Keep(const TAlarmData &record)
{
    auto buffer = std::make_unique<TMemoryStream>();
    WriteAlarmData(*buffer, record);
    AlarmBuffers.push_back(std::move(buffer));
    AlarmCount = static_cast<int>(AlarmBuffers.size());
}

}  // namespace

// Traced rules: a daily reminder at 08:30 fires at 08:30:00 even if handled, and at 09:00 only if
// not handled. With the work-day flag it is skipped on Saturday, 2011-04-09. Month day 31 never
// fires in 30-day April. A year rule matches month and day in any later year. Custom matches only
// its own date. Minute fires at second 0 or while not handled. Hour fires at minute 0, and minute
// 1 is already too late.
TEST_F(NoteTest, DueRules)
{
    // 2011-04-06 is a Wednesday; April has 30 days.
    const std::vector<DueCase> cases = {
        {"day, exact, handled", "day", "", At(8, 30), 0, {2011, 4, 6, 8, 30, 0}, true, true},
        {"day, a second early", "day", "", At(8, 30), 0, {2011, 4, 6, 8, 29, 59}, false, false},
        {"day, started later", "day", "", At(8, 30), 0, {2011, 4, 6, 9, 0, 0}, false, true},
        {"day, later but handled", "day", "", At(8, 30), 0, {2011, 4, 6, 9, 0, 0}, true, false},
        {"day, work days, Saturday", "day", "", At(8, 30), 1, {2011, 4, 9, 8, 30, 0}, true, false},
        {"day, every day, Saturday", "day", "", At(8, 30), 0, {2011, 4, 9, 8, 30, 0}, true, true},
        {"week, its Wednesday", "week", "周三", At(9, 0), 1, {2011, 4, 6, 9, 0, 0}, true, true},
        {"week, Thursday", "week", "周三", At(9, 0), 1, {2011, 4, 7, 9, 0, 0}, false, false},
        {"month 31 in April", "month", "31", At(9, 0), 0, {2011, 4, 30, 23, 0, 0}, false, false},
        {"month 30 in April", "month", "30", At(9, 0), 0, {2011, 4, 30, 9, 0, 0}, true, true},
        {"year, earlier year, exact", "year", "", On(2009, 3, 3, 10, 0), 0, {2011, 3, 3, 10, 0, 0}, true, true},
        {"year, a second early", "year", "", On(2009, 3, 3, 10, 0), 0, {2011, 3, 3, 9, 59, 59}, false, false},
        {"year, late", "year", "", On(2009, 3, 3, 10, 0), 0, {2011, 3, 3, 10, 0, 1}, false, true},
        {"year, late but handled", "year", "", On(2009, 3, 3, 10, 0), 0, {2011, 3, 3, 10, 0, 1}, true, false},
        {"year, next day", "year", "", On(2009, 3, 3, 10, 0), 0, {2011, 3, 4, 10, 0, 0}, false, false},
        {"custom yesterday", "custom", "", On(2011, 4, 5, 9, 0), 0, {2011, 4, 6, 9, 0, 0}, false, false},
        {"custom today, late", "custom", "", On(2011, 4, 6, 9, 0), 0, {2011, 4, 6, 12, 0, 0}, false, true},
        {"custom ignores work days", "custom", "", On(2011, 4, 9, 9, 0), 1, {2011, 4, 9, 12, 0, 0}, false, true},
        {"minute, second 0", "minute", "", 0, 0, {2011, 4, 6, 12, 1, 0}, true, true},
        {"minute, handled", "minute", "", 0, 0, {2011, 4, 6, 12, 1, 5}, true, false},
        {"minute, not handled", "minute", "", 0, 0, {2011, 4, 6, 12, 1, 5}, false, true},
        {"hour, Saturday, work days", "hour", "", 0, 1, {2011, 4, 9, 10, 0, 0}, false, false},
        {"hour, Monday, exact", "hour", "", 0, 1, {2011, 4, 11, 10, 0, 0}, true, true},
        {"hour, minute 0, late", "hour", "", 0, 1, {2011, 4, 11, 10, 0, 30}, false, true},
        {"hour, minute 1", "hour", "", 0, 1, {2011, 4, 11, 10, 1, 0}, false, false},
        {"switched off", "day", "", At(8, 30), 0, {2011, 4, 6, 8, 30, 0}, false, false, std::nullopt, 0},
        {"unknown type", "daily", "", At(8, 30), 0, {2011, 4, 6, 8, 30, 0}, false, false},
        {"day, tick slipped past", "day", "", At(8, 30), 0, {2011, 4, 6, 8, 30, 1}, true, true, Clock{2011, 4, 6, 8, 29, 59}},
        {"day, first tick after", "day", "", At(8, 30), 0, {2011, 4, 6, 8, 30, 1}, true, false},
        {"day, checked already", "day", "", At(8, 30), 0, {2011, 4, 6, 8, 30, 1}, true, false, Clock{2011, 4, 6, 8, 30, 0}},
        {"hour, tick slipped past", "hour", "", 0, 0, {2011, 4, 6, 10, 0, 2}, true, true, Clock{2011, 4, 6, 9, 59, 59}},
        {"midnight, tick slipped past", "day", "", At(0, 0), 0, {2011, 4, 6, 0, 0, 1}, true, true, Clock{2011, 4, 5, 23, 59, 59}},
        // A late tick across midnight: the rest of the day before counts, on that day's date.
        {"day, 23:59:59 between late ticks", "day", "", LastSecond, 0, {2011, 4, 6, 0, 0, 1}, true, true, Clock{2011, 4, 5, 23, 59, 58}},
        {"custom, 23:59:59 between late ticks", "custom", "", EncodeDate(2011, 4, 5) + LastSecond, 0, {2011, 4, 6, 0, 0, 1}, true, true, Clock{2011, 4, 5, 23, 59, 58}},
        {"week, the day before's weekday", "week", "周二", LastSecond, 0, {2011, 4, 6, 0, 0, 1}, true, true, Clock{2011, 4, 5, 23, 59, 58}},
        {"week, not the day before's weekday", "week", "周三", LastSecond, 0, {2011, 4, 6, 0, 0, 1}, true, false, Clock{2011, 4, 5, 23, 59, 58}},
        {"day, checked already before midnight", "day", "", LastSecond, 0, {2011, 4, 6, 0, 0, 1}, true, false, Clock{2011, 4, 5, 23, 59, 59}},
    };
    // Each case gets a new store and an emptied buffer list, then keeps its one record with id 42.
    for (const DueCase &c : cases) {
        SCOPED_TRACE(c.name);
        NewStore();
        AlarmBuffers.clear();
        Keep(MakeAlarmData(42, "event", c.alarmTime, c.date, c.type, c.workdays, c.on));
        // A previous check runs first with its own clock and Today, before the queue and handled
        // list are cleared. Only what the store remembers of that check carries into the case.
        // Example: previous 08:29:59, now 08:30:01, handled; 08:30:00 lay between the two ticks,
        // so it is still due. Without the previous check, or with one at 08:30:00, it is not.
        if (c.previous) {
            SetClock([at = c.previous->Value()] { return at; });
            Today = DateOf(c.previous->Value());
            FStore->SaveAlarmToBuffer();
        }
        // Across midnight, a previous tick at 23:59:58 on the 5th and a current one at 00:00:01 on
        // the 6th put 23:59:59 of the 5th between them. The 5th's date and weekday (Tuesday) then
        // decide week and custom rows.
        SetClock([at = c.now.Value()] { return at; });
        Today = DateOf(c.now.Value());
        AlarmQueue->Clear();
        AlarmShown->Clear();
        if (c.handled)
            AlarmShown->Add("42");
        // FShows counts requests to show the reminder window; a due case expects exactly one.
        FShows = 0;
        FStore->SaveAlarmToBuffer();
        EXPECT_EQ(AlarmQueue->IndexOf("42") >= 0, c.due);
        EXPECT_EQ(FShows, c.due ? 1 : 0);
    }
}

TEST_F(NoteTest, AQueuedReminderStaysQueuedOnceAndBrokenRecordsAreSkipped)
{
    // The first record is cut short and the second buffer is empty. Records 8 and 9 hold times
    // that are not real dates. None of these may throw or be queued.
    auto shortRecord = std::make_unique<TMemoryStream>(PackAlarmData(MakeAlarmData(7, "", 0, "", "minute", 0, 1)).substr(0, 616));
    AlarmBuffers.push_back(std::move(shortRecord));
    AlarmBuffers.push_back(std::make_unique<TMemoryStream>());
    Keep(MakeAlarmData(8, "", std::numeric_limits<double>::quiet_NaN(), "", "custom", 0, 1));
    Keep(MakeAlarmData(9, "", 1e300, "", "year", 0, 1));
    Keep(MakeAlarmData(10, "", 0, "", "minute", 0, 1));
    AlarmQueue->Add("3");  // queued earlier, not yet acknowledged
    // Two checks one second apart in the same minute. Record 10 is due, unhandled, at both checks,
    // but it is queued only once.
    for (int second : {5, 6}) {
        SetTime(2011, 4, 6, 12, 0, second);
        EXPECT_NO_THROW(FStore->SaveAlarmToBuffer());
    }
    EXPECT_EQ(AlarmQueue->Items(), (std::vector<std::string>{"3", "10"}));
    EXPECT_EQ(FShows, 2) << "the reminder window is asked each time something is queued";
}

TEST_F(NoteTest, MidnightAndANewDateClearTheHandledList)
{
    // The three cases run in order on one store, each starting with id 1 in the handled list.
    Keep(MakeAlarmData(1, "", At(8, 0), "", "day", 0, 1));
    struct Case {
        Clock now;
        TDateTime today;
        bool cleared;
    };
    // At exactly 00:00:00 the list is cleared even when Today already holds the new date. At
    // 00:00:05 it is cleared because Today still holds the 6th. At noon on an unchanged date it is
    // kept.
    const std::vector<Case> cases = {
        {{2011, 4, 7, 0, 0, 0}, EncodeDate(2011, 4, 7), true},   // midnight, same date as before
        {{2011, 4, 7, 0, 0, 5}, EncodeDate(2011, 4, 6), true},   // a new date
        {{2011, 4, 7, 12, 0, 0}, EncodeDate(2011, 4, 7), false},
    };
    for (const Case &c : cases) {
        SetClock([at = c.now.Value()] { return at; });
        Today = c.today;
        AlarmShown->Clear();
        AlarmShown->Add("1");
        FStore->SaveAlarmToBuffer();
        EXPECT_EQ(AlarmShown->Count() == 0, c.cleared) << c.now.hour << ":" << c.now.second;
        // After each check, Today holds the clock's date, 2011-04-07.
        EXPECT_EQ(Today, EncodeDate(2011, 4, 7));
    }
}

TEST_F(NoteTest, LoadingTheRecordsTakesTheActiveReminders)
{
    // Two events with reminders switched on surround one without a reminder.
    FStore->AddNode(FView, nullptr, 0, 1, At(8, 0), "", "day", "on", 0);
    Add("off");
    FStore->AddNode(FView, nullptr, 0, 1, At(9, 0), "", "day", "on too", 0);
    AlarmQueue->Add("1");
    // The buffers filled by the adds are emptied first, so what remains is only what GetAlarmData
    // loads. It loads the two active rows in table order and empties the queue.
    AlarmBuffers.clear();
    AlarmCount = 0;
    FStore->GetAlarmData();
    ASSERT_EQ(AlarmCount, 2);
    EXPECT_EQ(ReadAlarmData(*AlarmBuffers[0]).Title(), "on");
    EXPECT_EQ(ReadAlarmData(*AlarmBuffers[1]).Title(), "on too");
    EXPECT_EQ(AlarmQueue->Count(), 0);
}

// ChangeAlarm acts on the view's selected node, not on the Query's current row. Its arguments are
// type, work-day flag, on flag, time and date text.
TEST_F(NoteTest, ChangingTheSelectedEventsReminder)
{
    TTreeNode *parent = Add("parent");
    TTreeNode *child = Add("child", parent);
    TTreeNode *other = Add("other");
    const std::string childId = std::to_string(child->Data);

    FView.SetSelected(child);
    FStore->FindID(other->Data);  // the current row is another event
    SetTime(2011, 4, 6, 12, 0, 0);
    FStore->ChangeAlarm(FView, "day", 1, 1, At(13, 0), "");
    EXPECT_EQ(child->ImageIndex(), imgAlarm);
    ASSERT_EQ(AlarmCount, 1);
    EXPECT_EQ(PackAlarmData(ReadAlarmData(*AlarmBuffers[0])),
              PackAlarmData(MakeAlarmData(child->Data, "child", At(13, 0), "", "day", 1, 1)));
    EXPECT_LT(AlarmShown->IndexOf(childId), 0) << "a time still ahead today can be caught up";
    ASSERT_TRUE(FStore->FindID(other->Data));
    EXPECT_FALSE(FStore->Query->FieldByName("alarmyes").AsBoolean()) << "the other event is untouched";

    // Switching off dequeues the id, turns the record's on flag to 0 and gives the child back its
    // leaf icon.
    AlarmQueue->Add(childId);
    FStore->ChangeAlarm(FView, "day", 0, 0, At(13, 0), "");
    EXPECT_EQ(child->ImageIndex(), imgLeaf);
    EXPECT_EQ(AlarmQueue->Count(), 0);
    EXPECT_EQ(ReadAlarmData(*AlarmBuffers[0]).alarmyes, 0);

    // At 12:00, a reminder time of 11:00 has already passed, so the id goes straight into the
    // handled list.
    FStore->ChangeAlarm(FView, "day", 0, 1, At(11, 0), "");
    EXPECT_EQ(AlarmCount, 1) << "switched on again, the same entry is used";
    EXPECT_GE(AlarmShown->IndexOf(childId), 0) << "a time already past counts as handled";

    FView.SetSelected(parent);
    // The parent's hour reminder is added as a second in-memory record. Switched off, the parent
    // shows the folder icon because it has a child.
    FStore->ChangeAlarm(FView, "hour", 0, 1, 0, "");
    EXPECT_EQ(AlarmCount, 2);
    EXPECT_EQ(ReadAlarmData(*AlarmBuffers[1]).id, parent->Data);
    FStore->ChangeAlarm(FView, "hour", 0, 0, 0, "");
    EXPECT_EQ(parent->ImageIndex(), imgFolder);

    // A fresh view has no selection, and ChangeAlarm throws Exception.
    TTreeView elsewhere;
    EXPECT_THROW(FStore->ChangeAlarm(elsewhere, "day", 0, 1, 0, ""), Exception) << "nothing selected";
}

// A reload of the records empties the queue; what it held was never acknowledged and once stayed
// away for the rest of the day, even one made today, which is marked handled when made.
TEST_F(NoteTest, AReloadLetsWhatWasQueuedComeBackAndNothingAcknowledgedRepeat)
{
    FStore->AddNode(FView, nullptr, 0, 1, At(12, 30), "", "day", "acknowledged", 0);
    const std::string acknowledged = std::to_string(FView.Selected()->Data);
    FStore->AddNode(FView, nullptr, 0, 1, At(12, 31), "", "day", "shown", 0);
    const std::string shown = std::to_string(FView.Selected()->Data);
    auto checkAt = [&](int minute, int second) {
        SetTime(2011, 4, 6, 12, minute, second);
        FStore->SaveAlarmToBuffer();
    };
    // At 12:30:00 only the 12:30 reminder is due. At 12:31:00 only the 12:31 one is due, since the
    // first was handled when it was made.
    checkAt(30, 0);
    ASSERT_EQ(AlarmQueue->Items(), (std::vector<std::string>{acknowledged}));
    AlarmQueue->Clear();  // the user acknowledges it, marked handled since it was made
    checkAt(31, 0);
    ASSERT_EQ(AlarmQueue->Items(), (std::vector<std::string>{shown}));

    // The reload empties the queue. At 12:31:05 "shown" is not handled, so it comes back late.
    FStore->GetAlarmData();
    EXPECT_EQ(AlarmQueue->Count(), 0);
    checkAt(31, 5);
    EXPECT_EQ(AlarmQueue->Items(), (std::vector<std::string>{shown}));

    AlarmShown->Add(shown);  // acknowledged in turn
    AlarmQueue->Clear();
    FStore->GetAlarmData();
    // These ten checks set the clock back to before both moments. Going forward again to 12:31:30
    // must not queue either acknowledged reminder.
    for (int second = 50; second < 60; ++second)  // the clock set back over both
        checkAt(29, second);
    checkAt(31, 30);
    EXPECT_EQ(AlarmQueue->Count(), 0);
}

// A clock set back an hour, or a daylight-saving fall-back, once showed a daily and a one-off
// reminder a second time after they had been shown and acknowledged.
TEST_F(NoteTest, EachDueMomentComesOnceWhateverTheClockDoes)
{
    // The caller's TZ is saved so it can be put back at the end. tzset then makes later tests use
    // it again.
    const char *zone = getenv("TZ");
    const std::string savedZone = zone ? zone : "";
    setenv("TZ", "America/New_York", 1);
    struct Case {
        const char *name;
        std::vector<std::pair<std::time_t, std::time_t>> runs;  // the clock runs second by second
    };
    // 2026-11-01 05:29:40 UTC is 01:29:40 EDT; at 06:00 UTC the clock falls back to 01:00 EST.
    const std::time_t edt0129 = 1'793'510'980;
    // Manual set-back: 01:29:40 to 01:31:40 EDT, then the same stretch again from 00:29:40 EDT.
    // Fall-back: one run of 3720 seconds from 01:29:40 EDT to 06:31:40 UTC, which is 01:31:40 EST.
    // Local 01:30 comes twice in each case.
    const std::vector<Case> cases = {
        {"set back an hour by hand", {{edt0129, edt0129 + 120}, {edt0129 - 3600, edt0129 + 120}}},
        {"daylight-saving fall-back", {{edt0129, edt0129 + 3600 + 120}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        NewStore();
        AlarmBuffers.clear();
        // A daily reminder at 01:30 and a one-off at 01:30 on the fall-back date itself.
        Keep(MakeAlarmData(1, "daily", At(1, 30), "", "day", 0, 1));
        Keep(MakeAlarmData(2, "once", On(2026, 11, 1, 1, 30), "", "custom", 0, 1));
        AlarmQueue->Clear();
        AlarmShown->Clear();
        std::map<std::string, int> shown;
        for (auto [from, to] : c.runs) {
            for (std::time_t second = from; second <= to; ++second) {
                // Each simulated second becomes the local time under the zone set above.
                SetClock([second] { return LocalTimeOf(second); });
                FStore->SaveAlarmToBuffer();
                // The user acknowledges whatever comes up at once.
                for (const std::string &id : AlarmQueue->Items()) {
                    ++shown[id];
                    AlarmShown->Add(id);
                }
                // The queue is emptied after each second, so each id counted in shown is one
                // separate appearance.
                AlarmQueue->Clear();
            }
        }
        // Each reminder appears exactly once, although the clock passes 01:30 twice.
        EXPECT_EQ(shown, (std::map<std::string, int>{{"1", 1}, {"2", 1}}));
    }
    if (zone)
        setenv("TZ", savedZone.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
