/*
 * Provides the change-reminder window. TFm_Main::TI_AlarmClick looks up the selected event's
 * stored row, unpacks the work-days flag from its setting blob, creates the window and fills it
 * through ShowStoredAlarm. The window keeps EventID and EventTitle because it is not modal. On OK
 * it validates the input, refuses if another event is now selected, builds the values and hands
 * them to ChangeAlarm. Closing frees the window and clears Fm_Alarm.
 */
#include "app/FmAlarm.h"

#include "app/FmMain.h"
#include "notes/MossTree.h"
#include "platform/core/FileFaults.h"
#include "platform/core/Stream.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/DateTimePicker.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "app/WindowFrame.h"
#include "skin/controls/SkinSpeedButton.h"

TFm_Alarm *Fm_Alarm = nullptr;

namespace {

constexpr int DesignedClientWidth = 428;   // designed client size
constexpr int DesignedClientHeight = 188;

}  // namespace

TFm_Alarm::TFm_Alarm(TComponent *owner) : TAlarmSettingForm(owner)
{
    SetName("Fm_Alarm");
    SetBorderStyle(bsSingle);
    BSF = AttachWindowFrame(*this, biSystemMenu | biMinimize | biRollUp, false);
    DesktopOwned = true;
    SetPosition(poScreenCenter);
    SetClientWidth(DesignedClientWidth);
    SetClientHeight(DesignedClientHeight);

    // The group leaves 8 pixels on each side: 428 - 16 = 412 wide and 188 - 12 = 176 high.
    GB_Alarm->SetBounds(8, 4, DesignedClientWidth - 16, DesignedClientHeight - 12);
    LB_Confirm->SetParent(GB_Alarm);
    LB_Confirm->SetBounds(16, 25, 90, 13);
    CB_Confirm->SetParent(GB_Alarm);
    CB_Confirm->SetBounds(112, 23, 40, 17);
    // The reminder rows start at 52, below the tick row at 23, and follow at 84, 116 and 148.
    LayoutAlarmRows(52);
    BT_OK = new TbsSkinSpeedButton(this);
    BT_OK->SetName("BT_OK");
    BT_OK->SetParent(GB_Alarm);
    BT_OK->SetCaption("确定");
    BT_OK->SetBounds(316, 140, 75, 25);
    BT_OK->SetSkinData(MainSkinData());

    BT_OK->OnClick = [this](TObject *s) { bsSkinSpeedButton1Click(s); };
    // No control is exempt here, so Enter runs OK from anywhere except the minute box.
    AnswerEnterAndEscape(nullptr, [this] { BT_OK->Click(); });
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    DoCreate();
}

TFm_Alarm::~TFm_Alarm()
{
    if (Fm_Alarm == this) Fm_Alarm = nullptr;
}

void TFm_Alarm::ShowStoredAlarm(bool alarmOn, const std::string &alarmType, const std::string &alarmPar,
                                TDateTime alarmTime, bool workdays)
{
    // The work-days tick is restored whether or not the reminder is on.
    Cb_cfm->SetChecked(workdays);
    CB_Confirm->SetChecked(alarmOn);  // its click enables the type box
    if (!alarmOn) return;
    const int type = AlarmTypeIndex(alarmType);
    if (type < 0) return;  // a type word the windows do not know: nothing chosen
    Cb_Type->SetItemIndex(type);
    // The parameter list must be filled before its stored text can be selected. Text missing from
    // the list gives IndexOf -1, so nothing is selected, and CheckAlarmInput refuses OK until one
    // is chosen.
    EnableForType(type, true);
    if (type == atWeek || type == atMonth) Cb_Par->SetItemIndex(Cb_Par->Items().IndexOf(alarmPar));
    // DTP gets the whole stored value, but GetAlarmSetting later keeps only its date.
    if (type == atYear || type == atCustom) DTP->SetDateTime(alarmTime);
    // Only the time of day is used here, and for day, week and month the stored value has no date
    // part.
    if (type >= atDay) ShowTimeOfDay(alarmTime);
}

void TFm_Alarm::bsSkinSpeedButton1Click(TObject *)
{
    if (!CheckAlarmInput()) return;
    TTreeNode *selected = Fm_Main->TV->Selected();
    // The node's Data holds the event id, so a different selection or none blocks the change.
    if (!selected || selected->Data != EventID) {
        MessageDlg("请先选中事件 [" + EventTitle + "] 再修改提醒设置！", mtWarning, {mbOK});
        return;
    }
    std::string alarmType, alarmPar;
    TDateTime alarmTime = 0;  // what a reminder without a time of its own stores
    try {
        // A time that cannot be formed and a failed store give the same message, and the window
        // stays open.
        GetAlarmSetting(alarmType, alarmPar, alarmTime);
        GetNodeTree().ChangeAlarm(Fm_Main->TV->View(), alarmType, Cb_cfm->Checked() ? 1 : 0,
                                  CB_Confirm->Checked() ? 1 : 0, alarmTime, alarmPar);
    } catch (const std::exception &e) {
        // The window stays open with the choices made.
        MessageDlg("事件 [" + EventTitle + "] 的提醒设置保存失败！\n" + FailureForUser(e.what()), mtError, {mbOK});
        return;
    }
    Close();
}

void TFm_Alarm::FormClose(TObject *, TCloseAction &action)
{
    action = caFree;
    Fm_Alarm = nullptr;
}

void TFm_Main::TI_AlarmClick(TObject *)
{
    // While a change window is open, the menu item does nothing.
    if (Fm_Alarm) return;
    TTreeNode *node = TV->Selected();
    if (!node) return;  // the item is enabled only with a selected event
    TNodeTree &store = GetNodeTree();
    try {
        // The fields read below come from store.Query once FindID has found the id.
        if (!store.FindID(node->Data)) {
            MessageDlg("事件 [" + node->Text() + "] 在数据库中不存在！", mtWarning, {mbOK});
            return;
        }
    } catch (const std::exception &failure) {
        MessageDlg("事件 [" + node->Text() + "] 的提醒设置无法读取！\n" + FailureForUser(failure.what()), mtError,
                   {mbOK});
        return;
    }
    TADOQuery &row = *store.Query;
    TMemoryStream setting;
    // The setting blob is copied to memory and unpacked; only its work-days flag is used here.
    row.FieldByName("setting").SaveToStream(setting);
    const TAlarmData record = UnpackAlarmData(setting.Bytes());

    // EventID and EventTitle are set before the window is shown, so its OK can compare them with
    // the selection.
    Fm_Alarm = new TFm_Alarm(Application);
    Fm_Alarm->SetCaption("Mossbrook 修改提醒设置");
    Fm_Alarm->EventID = node->Data;
    Fm_Alarm->EventTitle = node->Text();
    // The alarmdate field supplies the parameter text that is looked up in Cb_Par.
    Fm_Alarm->ShowStoredAlarm(row.FieldByName("alarmyes").AsBoolean(), row.FieldByName("alarmtype").AsString(),
                              row.FieldByName("alarmdate").AsString(), row.FieldByName("alarmtime").AsDateTime(),
                              record.workdays != 0);
    Fm_Alarm->Show();
}
