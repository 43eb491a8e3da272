// TFM_Msg, the reminder window: a small always-on-top window that slides up out of the task bar's
// edge at the bottom-right of the screen when a reminder is due (10 ms steps of 5 pixels, cut at
// the edge as if it came from behind the bar) and rests on the edge of the work area; it is
// acknowledged by a click once it has risen, shows its event in the main window on "查看详情", and
// slides back down behind the bar's edge, where it frees itself. At most one exists, in FM_Msg.
#pragma once

#include "platform/ui/kernel/Form.h"

class TbsSkinFrame;
class TLabel;
class TTimer;

constexpr unsigned AlarmSlideInterval = 10;  // ms between two slide steps
constexpr int AlarmSlideStep = 5;            // pixels per slide step

// The reminder window.
class TFM_Msg : public TForm {
public:
    explicit TFM_Msg(TComponent *owner);
    ~TFM_Msg() override;

    TbsSkinFrame *BSF;  // the skinned frame
    TLabel *Label1;     // "提醒类型："
    TLabel *LB_Time;    // type and time text
    TLabel *Label4;     // "事件名："
    TLabel *Lb_Node;    // the event's title; a click acts like a click on the window
    TLabel *LB_Detail;  // "查看详情"
    TTimer *TM_Show;    // slide-in
    TTimer *TM_Close;   // slide-out

    void FormCreate(TObject *sender);
    void TM_ShowTimer(TObject *sender);
    void TM_CloseTimer(TObject *sender);
    void FormClick(TObject *sender);
    void LB_DetailClick(TObject *sender);
    void FormClose(TObject *sender, TCloseAction &action);

    // What other windows call to send it away: the slide-out timer on at 10 ms.
    void StartSlideOut();

private:
    void ClipToOutsideBar(const TRect &bar);  // only what is outside the task bar is seen

protected:
    // A pop-up of the program's own, as a desktop notification is: it rises on its own, so it is
    // never activated and the keys stay where the user types; it has no task-bar entry, and the
    // window manager neither places it nor keeps it out of the panel it slides out of.
    void CreateParams(TCreateParams &params) override;
};

extern TFM_Msg *FM_Msg;  // the reminder window, nullptr when none is up

// Opens the reminder window with the event's title and its type-and-time line and starts the
// slide-in; what the note store's ShowAlarm calls.
void OpenAlarmWindow(const std::string &title, const std::string &text);
