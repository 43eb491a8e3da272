// The hand-off to the reminder window at the note store's level: a queued id whose record is not in
// memory is passed over, never shown with another reminder's texts, and the queue is left as it was.
#include "NoteFixture.h"

#include "notes/AlarmData.h"
#include "notes/ShowAlarm.h"
#include "platform/core/Stream.h"

TEST_F(NoteTest, AQueuedIdWithoutARecordIsPassedOver)
{
    auto buffer = std::make_unique<TMemoryStream>();
    WriteAlarmData(*buffer, MakeAlarmData(5, "event 5", 0, "", "minute", 0, 1));
    AlarmBuffers.push_back(std::move(buffer));
    AlarmCount = 1;
    SoundOn = false;
    std::vector<std::string> shown;
    AlarmWindowPort.IsOpen = [&] { return !shown.empty(); };
    AlarmWindowPort.Open = [&](const std::string &title, const std::string &) { shown.push_back(title); };
    AlarmQueue->Add("5");
    AlarmQueue->Add("9");  // queued last, but its record is gone

    ShowAlarm();
    EXPECT_EQ(shown, std::vector<std::string>{"event 5"});
    EXPECT_EQ(CurrentAlarmID, 5);
    EXPECT_EQ(AlarmQueue->Items(), (std::vector<std::string>{"5", "9"}));

    AlarmWindowPort = {};
    SoundOn = true;
}
