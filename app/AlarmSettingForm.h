// TAlarmSettingForm, the base of the add-event and change-reminder windows: the reminder controls of
// their group "提醒设置", the enabling of those controls per reminder type, the minute box's checks,
// the validation before storing and the builder GetAlarmSetting that turns the controls into the
// three stored values (type word, parameter text, time).
#pragma once

#include "platform/core/DateTime.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/Messages.h"

#include <functional>
#include <optional>
#include <string>

class TCheckBox;
class TComboBox;
class TDateTimePicker;
class TGroupBox;
class TLabel;

// Reminder type indexes of Cb_Type, in its order.
constexpr int atMinute = 0;  // "每分"
constexpr int atHour = 1;    // "每时"
constexpr int atDay = 2;     // "每天"
constexpr int atWeek = 3;    // "每周"
constexpr int atMonth = 4;   // "每月"
constexpr int atYear = 5;    // "每年"
constexpr int atCustom = 6;  // "自定义"

inline constexpr const char *AlarmTypeCaptions[] = {"每分", "每时", "每天", "每周", "每月", "每年", "自定义"};
inline constexpr const char *AlarmTypeWords[] = {"minute", "hour", "day", "week", "month", "year", "custom"};
inline constexpr const char *WeekdayItems = "周一 周二 周三 周四 周五 周六 周日";  // Cb_Par for 每周

// The messages of the reminder controls.
inline constexpr const char *MsgNoAlarmType = "提醒类型不能为空！";
inline constexpr const char *MsgNoAlarmPar = "提醒参数不能为空！";
inline constexpr const char *MsgNoAlarmHour = "提醒时间不能为空！";
inline constexpr const char *MsgMinuteRange = "请输入0到59之间的数字！";

// Posted to the window: the minute box refused characters, its warning is to be shown.
constexpr UINT WM_MINUTEREFUSED = WM_USER + 301;

// The type index of a stored type word; -1 for a word that names no type.
int AlarmTypeIndex(const std::string &typeWord);
// The minute box's number: its text when it is all digits, else nothing.
std::optional<int> MinuteOfText(const std::string &text);

// A window that edits one reminder.
class TAlarmSettingForm : public TForm {
public:
    explicit TAlarmSettingForm(TComponent *owner);

    TGroupBox *GB_Alarm;      // "提醒设置"
    TLabel *LB_Confirm;       // "提醒确认："
    TCheckBox *CB_Confirm;    // "是": the reminder is on
    TComboBox *Cb_Type;       // the type, a pick-only list
    TComboBox *Cb_Par;        // weekday or day of month, filled by the type
    TDateTimePicker *DTP;     // the date of 每年 and 自定义
    TComboBox *Cb_HH;         // hour, "06" .. "23" then "00" .. "05"
    TComboBox *CB_MI;         // minute, editable, "00" .. "55"
    TCheckBox *Cb_cfm;        // "是": remind on Monday to Friday only

    // Ticked enables the type box, unticked disables it; the other controls keep their state.
    virtual void CB_ConfirmClick(TObject *sender);
    void Cb_TypeChange(TObject *sender);
    void CB_MIChange(TObject *sender);
    void CB_MIKeyPress(TObject *sender, char32_t &key);

    // Before storing: with the reminder on, a missing type or parameter, no hour or a minute that is
    // not 0 to 59 gives its warning and the answer false (nothing may be stored). With the reminder
    // off everything passes.
    bool CheckAlarmInput();
    // The stored values from the controls. Only with the reminder on and a type chosen; otherwise the
    // outputs keep what the caller put in. EConvertError for a time that cannot be formed.
    void GetAlarmSetting(std::string &alarmType, std::string &alarmPar, TDateTime &alarmTime) const;

protected:
    // Places the reminder controls in GB_Alarm, their first row at `top`.
    void LayoutAlarmRows(int top);
    // Enables the controls a type uses; `refill` refills the parameter list of 每周 and 每月.
    void EnableForType(int typeIndex, bool refill);
    // Selects hour and minute of `time` in Cb_HH and CB_MI.
    void ShowTimeOfDay(TDateTime time);
    // Enter runs `confirm` and Escape closes, from any control but `answersItself`: the window's
    // buttons take no focus, so a keyboard user could not finish otherwise.
    void AnswerEnterAndEscape(TWinControl *answersItself, std::function<void()> confirm);
    void Dispatch(TMessage &message) override;

private:
    TLabel *NewLabel(const char *caption);

    bool FMinuteWarningDue = false;  // posted and not yet answered: further refusals say nothing
};
