/*
 * Builds the reminder controls that the add-event and change-reminder windows share. The
 * constructor creates them all disabled inside GB_Alarm, leaving LB_Confirm and CB_Confirm for
 * each subclass to place, and LayoutAlarmRows positions them. CB_ConfirmClick and EnableForType
 * then decide which controls are usable for the ticked state and the chosen type. The minute box
 * refuses non-digit keys by posting WM_MINUTEREFUSED, which Dispatch answers with one warning
 * while FMinuteWarningDue is set. CheckAlarmInput must pass before GetAlarmSetting, because
 * GetAlarmSetting converts the hour and minute text without checking it.
 */
#include "app/AlarmSettingForm.h"

#include "platform/core/SysUtils.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/DateTimePicker.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/kernel/WindowFunctions.h"

namespace {

// Item i of Cb_HH holds (i + 6) % 24, so index 4 is (4 + 6) % 24 = 10.
constexpr int DesignedHourIndex = 4;  // Cb_HH starts at "10"
constexpr int LabelLeft = 16;         // left edge of the row captions in the group
constexpr int BoxLeft = 112;          // left edge of the boxes after them
constexpr int RowStep = 32;           // pixels from one row to the next

// Only values below 10 get a leading zero: 7 gives "07" and 12 gives "12".
std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + IntToStr(value); }

void Warn(const char *text) { MessageDlg(text, mtWarning, {mbOK}); }

}  // namespace

// The comparison is exact, so a word that differs only in case gives -1.
int AlarmTypeIndex(const std::string &typeWord)
{
    for (int i = atMinute; i <= atCustom; ++i)
        if (typeWord == AlarmTypeWords[i]) return i;
    return -1;
}

std::optional<int> MinuteOfText(const std::string &text)
{
    // Nine digits at most keep the value under 1,000,000,000, so the running total cannot overflow
    // an int. "007" gives 7, while "", "-5" or "5 " give nothing.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

TAlarmSettingForm::TAlarmSettingForm(TComponent *owner) : TForm(owner)
{
    GB_Alarm = new TGroupBox(this);
    GB_Alarm->SetName("GB_Alarm");
    GB_Alarm->SetParent(this);
    GB_Alarm->SetCaption("提醒设置");

    LB_Confirm = NewLabel("提醒确认：");
    // LB_Confirm and CB_Confirm get no parent here; each subclass puts them where its layout needs
    // them.
    CB_Confirm = new TCheckBox(this);
    CB_Confirm->SetName("CB_Confirm");
    CB_Confirm->SetCaption("是");

    Cb_Type = new TComboBox(this);
    Cb_Type->SetName("Cb_Type");
    Cb_Type->SetStyle(csDropDownList);
    for (const char *caption : AlarmTypeCaptions) Cb_Type->Items().Add(caption);
    Cb_Par = new TComboBox(this);
    Cb_Par->SetName("Cb_Par");
    Cb_Par->SetStyle(csDropDownList);
    DTP = new TDateTimePicker(this);
    DTP->SetName("DTP");
    Cb_HH = new TComboBox(this);
    Cb_HH->SetName("Cb_HH");
    Cb_HH->SetStyle(csDropDownList);
    // The hours run from 06 to 23 and then 00 to 05: i = 0 gives "06", i = 18 gives "00" and i =
    // 23 gives "05".
    for (int i = 0; i < 24; ++i) Cb_HH->Items().Add(TwoDigits((i + 6) % 24));
    Cb_HH->SetItemIndex(DesignedHourIndex);
    CB_MI = new TComboBox(this);
    CB_MI->SetName("CB_MI");
    // The list offers 00, 05 … 55 (12 items), but the box is editable, so any minute can be typed.
    for (int m = 0; m < 60; m += 5) CB_MI->Items().Add(TwoDigits(m));
    CB_MI->SetText("00");
    Cb_cfm = new TCheckBox(this);
    Cb_cfm->SetName("Cb_cfm");
    Cb_cfm->SetCaption("是");
    // All six start disabled; CB_ConfirmClick and EnableForType later turn on the ones the ticked
    // state and the chosen type need.
    for (TWinControl *c : {static_cast<TWinControl *>(Cb_Type), static_cast<TWinControl *>(Cb_Par),
                           static_cast<TWinControl *>(DTP), static_cast<TWinControl *>(Cb_HH),
                           static_cast<TWinControl *>(CB_MI), static_cast<TWinControl *>(Cb_cfm)}) {
        c->SetParent(GB_Alarm);
        c->SetEnabled(false);
    }

    CB_Confirm->OnClick = [this](TObject *s) { CB_ConfirmClick(s); };
    Cb_Type->OnChange = [this](TObject *s) { Cb_TypeChange(s); };
    CB_MI->OnChange = [this](TObject *s) { CB_MIChange(s); };
    CB_MI->OnKeyPress = [this](TObject *s, char32_t &key) { CB_MIKeyPress(s, key); };
}

TLabel *TAlarmSettingForm::NewLabel(const char *caption)
{
    auto *label = new TLabel(this);
    label->SetCaption(caption);
    return label;
}

void TAlarmSettingForm::LayoutAlarmRows(int top)
{
    // Each caption sits 3 pixels below its box's top so the text lines up, and it is BoxLeft -
    // LabelLeft = 96 pixels wide.
    auto row = [&](const char *caption, int y) {
        TLabel *label = NewLabel(caption);
        label->SetParent(GB_Alarm);
        label->SetBounds(LabelLeft, y + 3, BoxLeft - LabelLeft, 13);
    };
    // The rows lie at top, top + 32, top + 64 and top + 96; for top = 22 that is 22, 54, 86 and
    // 118.
    row("提醒类型：", top);
    Cb_Type->SetBounds(BoxLeft, top, 100, 21);
    // The parameter caption and Cb_Par share the type row, to the right of the 100-pixel type box.
    TLabel *par = NewLabel("参数设置：");
    par->SetParent(GB_Alarm);
    par->SetBounds(BoxLeft + 120, top + 3, 64, 13);
    Cb_Par->SetBounds(BoxLeft + 186, top, 80, 21);
    row("日期：", top + RowStep);
    DTP->SetBounds(BoxLeft, top + RowStep, 120, 21);
    row("时间设置：", top + 2 * RowStep);
    Cb_HH->SetBounds(BoxLeft, top + 2 * RowStep, 50, 21);
    TLabel *hours = NewLabel("小时");
    hours->SetParent(GB_Alarm);
    hours->SetBounds(BoxLeft + 56, top + 2 * RowStep + 3, 30, 13);
    CB_MI->SetBounds(BoxLeft + 92, top + 2 * RowStep, 50, 21);
    TLabel *minutes = NewLabel("分钟");
    minutes->SetParent(GB_Alarm);
    minutes->SetBounds(BoxLeft + 148, top + 2 * RowStep + 3, 30, 13);
    row("只在工作日提醒：", top + 3 * RowStep);
    Cb_cfm->SetBounds(BoxLeft, top + 3 * RowStep, 50, 17);
}

void TAlarmSettingForm::CB_ConfirmClick(TObject *) { Cb_Type->SetEnabled(CB_Confirm->Checked()); }

void TAlarmSettingForm::EnableForType(int typeIndex, bool refill)
{
    // The minute and hour types (indexes 0 and 1) use none of these controls. Day and above
    // (indexes 2 to 6) use hour and minute. Week and month add the parameter, and year and custom
    // add the date.
    const bool byDate = typeIndex == atYear || typeIndex == atCustom;
    const bool withPar = typeIndex == atWeek || typeIndex == atMonth;
    DTP->SetEnabled(byDate);
    Cb_Par->SetEnabled(withPar);
    Cb_HH->SetEnabled(typeIndex >= atDay);
    CB_MI->SetEnabled(typeIndex >= atDay);
    Cb_cfm->SetEnabled(!byDate);  // disabling keeps the tick
    // A refill clears the list, which also drops any earlier choice. Week fills the seven
    // space-delimited names of WeekdayItems, and month fills "1" to "31".
    if (withPar && refill) {
        Cb_Par->Items().Clear();
        if (typeIndex == atWeek)
            Cb_Par->Items().SetDelimitedText(WeekdayItems);
        else
            for (int day = 1; day <= 31; ++day) Cb_Par->Items().Add(IntToStr(day));
    }
}

void TAlarmSettingForm::Cb_TypeChange(TObject *)
{
    const int type = Cb_Type->ItemIndex();
    // ItemIndex is -1 while no type is chosen.
    if (type < 0) return;
    EnableForType(type, true);
    // Each switch to year or custom resets the date to today.
    if (type == atYear || type == atCustom) DTP->SetDate(::Date());
}

// Empty text or text with non-digits is left as it is; CheckAlarmInput refuses it later.
void TAlarmSettingForm::CB_MIChange(TObject *)
{
    // A minute can be 0 to 59: a larger number typed or pasted becomes 59 at once.
    if (std::optional<int> minute = MinuteOfText(CB_MI->Text()); minute && *minute > 59) CB_MI->SetText("59");
}

void TAlarmSettingForm::CB_MIKeyPress(TObject *, char32_t &key)
{
    // Only the digits 0 to 9 pass. Any other character is cancelled by setting key to 0.
    if (key >= U'0' && key <= U'9') return;
    key = 0;
    // Warned once the key's or the input method's event is over, once for every character refused
    // until it is answered: a box opened inside an input method's commit brought the next commit,
    // and box followed box without end.
    if (FMinuteWarningDue) return;
    // The flag is set before posting, so characters refused before Dispatch runs post nothing
    // more.
    FMinuteWarningDue = true;
    PostMessage(Handle(), WM_MINUTEREFUSED, 0, 0);
}

void TAlarmSettingForm::Dispatch(TMessage &message)
{
    // Every other message goes through the base form unchanged.
    if (message.Msg != WM_MINUTEREFUSED) {
        TForm::Dispatch(message);
        return;
    }
    Warn(MsgMinuteRange);
    // The flag is cleared only after the warning box is answered, so characters refused while the
    // box is open add no second warning.
    FMinuteWarningDue = false;
}

bool TAlarmSettingForm::CheckAlarmInput()
{
    // With the reminder off, none of the other controls are checked.
    if (!CB_Confirm->Checked()) return true;
    const int type = Cb_Type->ItemIndex();
    if (type < 0) {
        Warn(MsgNoAlarmType);
        return false;
    }
    if ((type == atWeek || type == atMonth) && Cb_Par->ItemIndex() < 0) {
        Warn(MsgNoAlarmPar);
        return false;
    }
    // Hour and minute are checked only for the types whose time boxes EnableForType enables.
    if (type >= atDay) {
        if (Cb_HH->ItemIndex() < 0) {
            Warn(MsgNoAlarmHour);
            return false;
        }
        // An empty minute or one above 59 cannot form a time: refused here, before anything is
        // stored, so the window stays open with everything typed.
        std::optional<int> minute = MinuteOfText(CB_MI->Text());
        if (!minute || *minute > 59) {
            Warn(MsgMinuteRange);
            return false;
        }
    }
    return true;
}

void TAlarmSettingForm::GetAlarmSetting(std::string &alarmType, std::string &alarmPar, TDateTime &alarmTime) const
{
    const int type = Cb_Type->ItemIndex();
    // With the reminder off or no type chosen, all three outputs keep their values.
    if (!CB_Confirm->Checked() || type < 0) return;
    alarmType = AlarmTypeWords[type];
    // The minute and hour types store only their type word.
    if (type < atDay) return;
    // StrToInt reads the shown text, so "06" gives 6; a minute such as "5" reads as 5.
    const int hour = StrToInt(Cb_HH->Text());
    const int minute = StrToInt(CB_MI->Text());
    if (type == atYear || type == atCustom) {
        int year = 0, month = 0, day = 0;
        // Decoding and re-encoding the date drops whatever time of day DTP carries, so only the
        // chosen hour and minute are added to it.
        DecodeDate(DTP->Date(), year, month, day);
        alarmTime = EncodeDate(year, month, day) + EncodeTime(hour, minute, 0, 0);
        return;
    }
    // Day, week and month store a time with no date part: for example, 10 and 30 give
    // EncodeTime(10, 30, 0, 0).
    alarmTime = EncodeTime(hour, minute, 0, 0);
    if (type == atWeek || type == atMonth) alarmPar = Cb_Par->Text();
}

// The hour is found in the list by its padded text, such as "09". The minute is written unpadded,
// so 5 shows as "5", which the editable box and MinuteOfText both accept.
void TAlarmSettingForm::ShowTimeOfDay(TDateTime time)
{
    int hour = 0, minute = 0, second = 0, msec = 0;
    DecodeTime(time, hour, minute, second, msec);
    Cb_HH->SetItemIndex(Cb_HH->Items().IndexOf(TwoDigits(hour)));
    CB_MI->SetText(IntToStr(minute));
}

void TAlarmSettingForm::AnswerEnterAndEscape(TWinControl *answersItself, std::function<void()> confirm)
{
    // KeyPreview lets the form see each key before the focused control, and setting key to 0 keeps
    // it from that control. With answersItself nullptr, no control is left out.
    KeyPreview = true;
    OnKeyDown = [this, answersItself, confirm = std::move(confirm)](TObject *, int &key, TShiftState) {
        if (ActiveControl() == answersItself) return;
        // The minute box keeps Enter: it answers every key that is no digit with its warning.
        if (key == VK_RETURN && ActiveControl() != CB_MI) {
            key = 0;
            confirm();
        } else if (key == VK_ESCAPE) {
            key = 0;
            Close();
        }
    };
}
