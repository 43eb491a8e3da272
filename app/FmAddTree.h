// TFm_AddTree, the add-event window: a title and, when the reminder box is ticked, a reminder; OK
// adds the event after the main tree's selected event, or as its last child when AddAsChild is set.
// At most one exists, in Fm_AddTree.
#pragma once

#include "app/AlarmSettingForm.h"

class TbsSkinFrame;
class TbsSkinSpeedButton;
class TEdit;

// The add-event window.
class TFm_AddTree : public TAlarmSettingForm {
public:
    explicit TFm_AddTree(TComponent *owner);
    ~TFm_AddTree() override;

    TbsSkinFrame *BSF;  // the skinned frame
    TGroupBox *GB_Title;  // "事件名"
    TEdit *Ed_Title;
    TbsSkinSpeedButton *BT_OK;      // "确定"
    TbsSkinSpeedButton *BT_Cancel;  // "取消"

    // Also the height: the reminder group shows only while the reminder box is ticked.
    void CB_ConfirmClick(TObject *sender) override;
    void bsSkinSpeedButton1Click(TObject *sender);  // OK: validate, add, close
    void bsSkinSpeedButton2Click(TObject *sender);  // cancel: close
    void Ed_TitleKeyDown(TObject *sender, int &key, TShiftState shift);
    void FormClose(TObject *sender, TCloseAction &action);
};

extern TFm_AddTree *Fm_AddTree;  // the add-event window, nullptr when none is open

// The window is 128 pixels high with the reminder box unticked and 280 ticked, 33 of them caption
// and borders: the client shows the title group alone, or the reminder group below it too.
constexpr int AddTreeClientHeightPlain = 95;       // client height with the reminder box unticked
constexpr int AddTreeClientHeightWithAlarm = 247;  // ... and ticked
