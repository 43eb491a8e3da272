#include "app/FmMsg.h"

#include "app/Acknowledge.h"
#include "app/FmMain.h"
#include "app/WindowFrame.h"
#include "appvars/WrenReg.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/kernel/FormTransparency.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "platform/ui/kernel/WindowFunctions.h"

#include <algorithm>

TFM_Msg *FM_Msg = nullptr;

namespace {

// The task bar's screen rectangle, read afresh at every step: it may move while the window slides.
TRect TaskBar()
{
    TRect rect;
    GetWindowRect(FindWindow("Shell_TrayWnd", nullptr), rect);
    return rect;
}

// A task bar along the top of the screen: the window comes down out of its lower edge, so that it
// stays on the screen; elsewhere it rises out of the bar's upper edge.
bool BarOnTop(const TRect &bar) { return bar.Top <= ScreenRect().Top && bar.Bottom < ScreenRect().Bottom; }

// Top of the risen window: exactly on the edge of the work area, next to the bar.
int RestTop(const TRect &bar, int height) { return BarOnTop(bar) ? bar.Bottom : bar.Top - height; }

// Top of the window hidden behind the bar's edge, where it starts and ends.
int HiddenTop(const TRect &bar, int height) { return BarOnTop(bar) ? bar.Bottom - height : bar.Top; }

// The screen less the bar: what of the sliding window is seen, as if it came from behind the bar.
TRect OutsideBar(const TRect &bar)
{
    TRect screen = ScreenRect();
    if (BarOnTop(bar))
        screen.Top = bar.Bottom;
    else
        screen.Bottom = bar.Top;
    return screen;
}

// One slide step of at most AlarmSlideStep pixels from `top` towards `target`.
int StepTowards(int top, int target)
{
    return top < target ? std::min(top + AlarmSlideStep, target) : std::max(top - AlarmSlideStep, target);
}

TLabel *MakeLabel(TForm *form, int left, int top, const std::string &caption)
{
    auto *label = new TLabel(form);
    label->SetParent(form);
    label->SetLeft(left);
    label->SetTop(top);
    label->SetCaption(caption);
    label->SetTransparent(true);  // on the window's one background: white, or the skin's
    return label;
}

}  // namespace

TFM_Msg::TFM_Msg(TComponent *owner) : TForm(owner)
{
    SetName("FM_Msg");
    SetBorderStyle(bsSingle);
    BSF = AttachWindowFrame(*this, 0);
    BSF->SetDisableSystemMenu(true);
    BSF->SetHideCaptionButtons(true);
    BSF->Magnetic = true;
    BSF->AlwaysDrawActive = true;  // never activated, yet its caption must read
    SetFormStyle(fsStayOnTop);
    SetColor(clWhite);
    SetClientWidth(246);
    SetClientHeight(121);
    SetCaption("       Mossbrook Message Window");

    Label1 = MakeLabel(this, 8, 8, "提醒类型：");
    LB_Time = MakeLabel(this, 70, 8, "");
    Label4 = MakeLabel(this, 16, 30, "事件名：");
    Lb_Node = MakeLabel(this, 70, 30, "");
    Lb_Node->SetAutoSize(false);
    Lb_Node->SetWordWrap(true);
    Lb_Node->SetBounds(70, 30, 168, 62);
    LB_Detail = MakeLabel(this, 190, 98, "查看详情");
    LB_Detail->SetCursor(crHandPoint);

    TM_Show = new TTimer(this);
    TM_Show->SetEnabled(false);
    TM_Show->SetInterval(100);
    TM_Close = new TTimer(this);
    TM_Close->SetEnabled(false);
    TM_Close->SetInterval(AlarmSlideInterval);

    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnClick = [this](TObject *s) { FormClick(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    // A click anywhere on the window but the detail link acknowledges it: the captions and the
    // type line act as the window does, as the title does.
    for (TLabel *label : {Label1, LB_Time, Label4, Lb_Node}) label->OnClick = [this](TObject *s) { FormClick(s); };
    LB_Detail->OnClick = [this](TObject *s) { LB_DetailClick(s); };
    TM_Show->SetOnTimer([this](TObject *s) { TM_ShowTimer(s); });
    TM_Close->SetOnTimer([this](TObject *s) { TM_CloseTimer(s); });
    DoCreate();
    Show();
}

void TFM_Msg::CreateParams(TCreateParams &params)
{
    TForm::CreateParams(params);
    params.Style |= WS_POPUP;
    params.ExStyle |= WS_EX_NOACTIVATE;
}

TFM_Msg::~TFM_Msg()
{
    if (FM_Msg == this)
        FM_Msg = nullptr;
}

void TFM_Msg::FormCreate(TObject *)
{
    // The work area's right edge rather than the screen's: a panel on the right keeps its room,
    // and the window never reaches past the screen.
    const TRect bar = TaskBar();
    SetLeft(WorkAreaRect().Right - Width());
    SetTop(HiddenTop(bar, Height()));
    ClipToOutsideBar(bar);
}

void TFM_Msg::ClipToOutsideBar(const TRect &bar)
{
    const TRect seen = OutsideBar(bar);
    SetWindowClip(*this, &seen);
}

void TFM_Msg::TM_ShowTimer(TObject *)
{
    // Steps of 5 pixels, the last one shorter, so that it rests exactly on the work area's edge.
    const TRect bar = TaskBar();
    ClipToOutsideBar(bar);
    const int rest = RestTop(bar, Height());
    SetTop(StepTowards(Top(), rest));
    if (Top() == rest) {
        TM_Show->SetEnabled(false);
        SetWindowClip(*this, nullptr);  // risen, it may be moved anywhere and is seen whole
        AlarmPopupShown = true;
    }
}

void TFM_Msg::TM_CloseTimer(TObject *)
{
    AlarmPopupShown = false;
    const TRect bar = TaskBar();
    ClipToOutsideBar(bar);
    const int hidden = HiddenTop(bar, Height());
    SetTop(StepTowards(Top(), hidden));
    if (Top() == hidden) {
        TM_Close->SetEnabled(false);
        FM_Msg = nullptr;
        Release();
    }
}

void TFM_Msg::StartSlideOut()
{
    // A slide-out started while the window still rises (the tray click) ends the rising: the two
    // steps would cancel each other out and leave the window hanging half-way for good.
    TM_Show->SetEnabled(false);
    TM_Close->SetInterval(AlarmSlideInterval);
    TM_Close->SetEnabled(true);
}

void TFM_Msg::FormClick(TObject *)
{
    if (!AlarmPopupShown)
        return;  // still rising
    AcknowledgeCurrentAlarm();
    StartSlideOut();
}

void TFM_Msg::LB_DetailClick(TObject *)
{
    Fm_Main->ShowFromTray();
    Fm_Main->TV->SetFocus();
    TTreeNodes &items = Fm_Main->TV->Items();
    for (int i = 0; i < items.Count(); ++i) {
        if (items.Item(i)->Data == CurrentAlarmID) {
            Fm_Main->TV->SetSelected(items.Item(i));
            return;
        }
    }
    ShowMessage("没有找到该事件！");
    if (AlarmPopupShown && FM_Msg == this)
        StartSlideOut();
}

void TFM_Msg::FormClose(TObject *, TCloseAction &action)
{
    // Closed by the main window's close or the exit-password window: it goes at once. Whether it
    // had risen stays known, so the close can still acknowledge it.
    if (FM_Msg == this)
        FM_Msg = nullptr;
    action = caFree;
}

void OpenAlarmWindow(const std::string &title, const std::string &text)
{
    AlarmPopupShown = false;  // a new window starts rising
    FM_Msg = new TFM_Msg(nullptr);
    FM_Msg->Lb_Node->SetCaption(title);
    FM_Msg->LB_Time->SetCaption(text);
    FM_Msg->TM_Show->SetInterval(AlarmSlideInterval);
    FM_Msg->TM_Show->SetEnabled(true);
}
