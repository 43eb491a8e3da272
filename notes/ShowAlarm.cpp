#include "notes/ShowAlarm.h"

#include "app/WrenReg.h"
#include "notes/AlarmData.h"
#include "notes/ShowAlarmText.h"
#include "platform/core/SysUtils.h"
#include "platform/media/Sound.h"

TAlarmWindowPort AlarmWindowPort;

namespace {

bool WindowOpen() { return AlarmWindowPort.IsOpen && AlarmWindowPort.IsOpen(); }

// The in-memory record of the event, if it has one.
const TMemoryStream *FindRecord(int id)
{
    for (int i = 0; i < AlarmCount && i < static_cast<int>(AlarmBuffers.size()); ++i)
        if (AlarmBuffers[i] && ReadAlarmData(*AlarmBuffers[i]).id == id)
            return AlarmBuffers[i].get();
    return nullptr;
}

}  // namespace

void ShowAlarm()
{
    if (!AlarmQueue)
        return;
    for (int i = AlarmQueue->Count() - 1; i >= 0 && !WindowOpen(); --i) {
        int id = StrToInt((*AlarmQueue)[i]);
        CurrentAlarmID = id;
        const TMemoryStream *stream = FindRecord(id);
        if (!stream)
            continue;  // no record to show: never show another reminder's texts under this id
        TAlarmData record = ReadAlarmData(*stream);
        std::string text = ComposeAlarmText(record.AlarmType(), record.AlarmDate(), record.alarmtime, Now());
        if (SoundOn && FileExists(SoundFilePath))
            sndPlaySound(SoundFilePath, SND_ASYNC);
        if (AlarmWindowPort.Open)
            AlarmWindowPort.Open(record.Title(), text);
    }
}
