// The hand-off to the reminder window: the most recently queued reminder that has a record is shown
// with its own title, and nothing while a reminder window is open.
#include "NoteFixture.h"

#include "notes/AlarmData.h"
#include "notes/ShowAlarm.h"
#include "platform/core/Stream.h"

TEST_F(NoteTest, TheLastQueuedReminderWithARecordIsShown)
{
    for (int id : {5, 6}) {
        auto buffer = std::make_unique<TMemoryStream>();
        WriteAlarmData(*buffer, MakeAlarmData(id, "event " + std::to_string(id), 0, "", "minute", 0, 1));
        AlarmBuffers.push_back(std::move(buffer));
    }
    AlarmCount = 2;
    SoundOn = false;
    bool open = false;
    std::vector<std::string> shown;
    AlarmWindowPort.IsOpen = [&] { return open; };
    AlarmWindowPort.Open = [&](const std::string &title, const std::string &) {
        shown.push_back(title);
        open = true;
    };
    for (const char *id : {"5", "6", "9"})
        AlarmQueue->Add(id);  // 9 has no record

    ShowAlarm();
    EXPECT_EQ(shown, std::vector<std::string>{"event 6"});
    EXPECT_EQ(CurrentAlarmID, 6);
    ShowAlarm();
    EXPECT_EQ(shown.size(), 1u) << "one reminder window at a time";
    EXPECT_EQ(AlarmQueue->Count(), 3) << "shown reminders stay queued until acknowledged";

    AlarmWindowPort = {};
    SoundOn = true;
}
