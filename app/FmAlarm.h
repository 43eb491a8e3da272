// TFm_Alarm, the change-reminder window: shows the selected event's reminder in the shared reminder
// controls and stores the changed reminder through the note store. At most one exists, in Fm_Alarm;
// the main window's "修改提醒设置" (TFm_Main::TI_AlarmClick) opens it.
#pragma once

#include "app/AlarmSettingForm.h"

class TbsSkinFrame;
class TbsSkinSpeedButton;

// The change-reminder window.
class TFm_Alarm : public TAlarmSettingForm {
public:
    explicit TFm_Alarm(TComponent *owner);
    ~TFm_Alarm() override;

    TbsSkinFrame *BSF;  // the skinned frame
    TbsSkinSpeedButton *BT_OK;  // "确定"
    int EventID = 0;         // the event whose reminder the window was opened for
    std::string EventTitle;  // ... and its title


    // Fills the controls from a stored reminder: the work-days tick, the reminder box, and with the
    // reminder on its type, parameter, date and time with the controls that type uses enabled.
    void ShowStoredAlarm(bool alarmOn, const std::string &alarmType, const std::string &alarmPar,
                         TDateTime alarmTime, bool workdays);
    // OK: validate, change the reminder, close. The window is not modal, so the tree's selection
    // may have moved on: the change is stored only while its own event is the selected one.
    void bsSkinSpeedButton1Click(TObject *sender);
    void FormClose(TObject *sender, TCloseAction &action);
};

extern TFm_Alarm *Fm_Alarm;  // the change-reminder window, nullptr when none is open
