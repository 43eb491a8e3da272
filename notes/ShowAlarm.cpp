/*
 * Opens the reminder window for the newest queued reminder that has an alarm record, walking the
 * queue from its end and stopping as soon as the port reports a window open.
 */
#include "notes/ShowAlarm.h"

#include "appvars/WrenReg.h"
#include "notes/AlarmData.h"
#include "notes/MossTree.h"
#include "notes/ShowAlarmText.h"
#include "platform/core/SysUtils.h"
#include "platform/media/Sound.h"

TAlarmWindowPort AlarmWindowPort;

namespace {

// An unset IsOpen reads as no window open, so the walk does not stop.
bool WindowOpen() { return AlarmWindowPort.IsOpen && AlarmWindowPort.IsOpen(); }

}  // namespace

void ShowAlarm()
{
    if (!AlarmQueue)
        return;
    for (int i = AlarmQueue->Count() - 1; i >= 0 && !WindowOpen(); --i) {
        int id = StrToInt((*AlarmQueue)[i]);
        // Set even for an id that is then skipped.
        CurrentAlarmID = id;
        int index = AlarmBufferOf(id);
        if (index < 0)
            continue;  // no record to show: never show another reminder's texts under this id
        TAlarmData record = ReadAlarmData(*AlarmBuffers[static_cast<size_t>(index)]);
        std::string text = ComposeAlarmText(record.AlarmType(), record.AlarmDate(), record.alarmtime, Now());
        if (SoundOn && FileExists(SoundFilePath))
            sndPlaySound(SoundFilePath, SND_ASYNC);
        if (AlarmWindowPort.Open)
            AlarmWindowPort.Open(record.Title(), text);
    }
}
