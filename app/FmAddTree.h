// TFm_AddTree, the add-event window: a title and, when the reminder box is ticked, a reminder; OK
// adds the event after the main tree's selected event, or as its last child when AddAsChild is set.
// At most one exists, in Fm_AddTree.
#pragma once

#include "app/AlarmSettingForm.h"

class TButton;
class TEdit;

// The add-event window.
class TFm_AddTree : public TAlarmSettingForm {
public:
    explicit TFm_AddTree(TComponent *owner);
    ~TFm_AddTree() override;

    TGroupBox *GB_Title;  // "事件名"
    TEdit *Ed_Title;
    TButton *BT_OK;       // "确定"
    TButton *BT_Cancel;   // "取消"

    // Also the height: the reminder group shows only while the reminder box is ticked.
    void CB_ConfirmClick(TObject *sender) override;
    void bsSkinSpeedButton1Click(TObject *sender);  // OK: validate, add, close
    void bsSkinSpeedButton2Click(TObject *sender);  // cancel: close
    void Ed_TitleKeyDown(TObject *sender, int &key, TShiftState shift);
    void FormClose(TObject *sender, TCloseAction &action);
};

extern TFm_AddTree *Fm_AddTree;  // the add-event window, nullptr when none is open

constexpr int AddTreeHeightWithAlarm = 280;  // window height with the reminder box ticked
constexpr int AddTreeHeightPlain = 128;      // ... and unticked
