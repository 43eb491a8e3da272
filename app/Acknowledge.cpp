/*
 * Acknowledges the current alarm: its id, as text, leaves AlarmQueue, joins AlarmShown at most
 * once, and AlarmShown is stored in the config file.
 */
#include "app/Acknowledge.h"

#include "app/Settings.h"
#include "appvars/WrenReg.h"
#include "platform/core/SysUtils.h"

bool AcknowledgeCurrentAlarm()
{
    if (!AlarmQueue || !AlarmShown)
        return false;
    const std::string id = IntToStr(CurrentAlarmID);
    int queued = AlarmQueue->IndexOf(id);
    // No queue entry means nothing to acknowledge, so AlarmShown and the file stay untouched.
    if (queued < 0)
        return false;
    if (AlarmShown->IndexOf(id) < 0)
        AlarmShown->Add(id);
    AlarmQueue->Delete(queued);
    StoreAcknowledged(ConfigFilePath, *AlarmShown);
    return true;
}
