/*
 * Replaces the application's hint window class and show-hint handler through two event hooks, then
 * recreates the hint window so the swap takes effect; Unhook gives both back. While hooked,
 * AppShowHint takes the title and image of a hovered skinned control, then runs OnShowHint and
 * then the handler that was there before. Hints on demand run on one timer in two phases: after
 * the hint pause the text shows below the cursor, and after the hide pause it is hidden. Among the
 * main form's components one skinned hint is meant to be active, so switching one on switches the
 * others off.
 */
#include "skin/frame/SkinHint.h"

#include <algorithm>

#include "platform/gfx/Bitmap.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/desktop/CursorShape.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "skin/controls/SkinControl.h"
#include "skin/data/SkinData.h"
#include "skin/frame/SkinHintWindow.h"


namespace {

// How far the cursor shows below its hot spot: down to the last row its mask shows, or the
// system's cursor height for a cursor that cannot be read.
int CursorHeightBelowHotSpot()
{
    // Rows are scanned from the bottom, and the first row with a black mask pixel ends the cursor.
    // Example: a last such row of 18 and a hot spot y of 3 give 16. The result is never negative,
    // and a mask with no black pixel gives 0.
    TCursorShape shape;
    if (!GetCursorShape(shape)) return GetSystemMetrics(SM_CYCURSOR);
    TCanvas &mask = shape.Mask.Canvas();
    for (int y = shape.Mask.Height() - 1; y >= 0; --y)
        for (int x = 0; x < shape.Mask.Width(); ++x)
            if (mask.Pixels(x, y) == clBlack) return std::max(0, y + 1 - shape.HotSpot.Y);
    return 0;
}

// Rebuilds the application's hint window with the current class.
void RebuildHintWindow()
{
    // The two toggles leave the setting as it was.
    Application->SetShowHint(!Application->ShowHint());
    Application->SetShowHint(!Application->ShowHint());
}

} // namespace

TbsSkinHint *ActiveSkinHint()
{
    TForm *main = Application->MainForm();
    if (!main) return nullptr;
    for (int i = 0; i < main->ComponentCount(); ++i)
        if (auto *hint = dynamic_cast<TbsSkinHint *>(main->Components(i)); hint && hint->Active()) return hint;
    return nullptr;
}

TbsSkinHint::TbsSkinHint(TComponent *owner)
    : TComponent(owner), FHintWindow(new TbsSkinHintWindow(this)), FDemandTimer(new TTimer(this))
{
    FDemandTimer->SetEnabled(false);
    FDemandTimer->SetOnTimer([this](TObject *) { DemandTimerTick(); });
    FActive = true;
    // At design time nothing is hooked.
    if (!IsDesigning()) Hook();
}

TbsSkinHint::~TbsSkinHint()
{
    Unhook();
    if (FSD) FSD->RemoveFreeNotification(this);
}

void TbsSkinHint::Hook()
{
    // Both hooks go in and out together, so the show-hint hook alone tells whether they are in.
    // The class hook is installed before the rebuild so that the new window is a
    // TbsSkinHintWindow.
    if (FShowHintHook.Installed()) return;
    FHintWindowClassHook.Install([](TComponent *owner) -> THintWindow * { return new TbsSkinHintWindow(owner); });
    RebuildHintWindow();
    FShowHintHook.Install([this](std::string &s, bool &c, THintInfo &i) { AppShowHint(s, c, i); });
    Application->HintShortPause = 100;
}

void TbsSkinHint::Unhook()
{
    if (!FShowHintHook.Installed()) return;
    FShowHintHook.Remove();
    FHintWindowClassHook.Remove();
    RebuildHintWindow();
}

void TbsSkinHint::SetSkinData(TbsSkinData *value)
{
    // The free notification follows FSD so that Notification can clear it when the skin data is
    // freed.
    if (FSD) FSD->RemoveFreeNotification(this);
    FSD = value;
    if (FSD) FSD->FreeNotification(this);
}

void TbsSkinHint::SetActive(bool value)
{
    FActive = value;
    if (!value) {
        Unhook();
        return;
    }
    if (TForm *main = Application->MainForm()) {
        for (int i = 0; i < main->ComponentCount(); ++i)
            if (auto *other = dynamic_cast<TbsSkinHint *>(main->Components(i)); other && other != this && other->Active())
                other->SetActive(false);
    }
    if (!IsDesigning()) Hook();
}

void TbsSkinHint::Notification(TComponent *component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == FSD) FSD = nullptr;
}

void TbsSkinHint::AppShowHint(std::string &hintStr, bool &canShow, THintInfo &hintInfo)
{
    // Cleared first so that a control that is not skinned shows no title or image left over from
    // an earlier hint.
    FHintTitle.clear();
    FHintImageIndex = 0;
    FHintImageList = nullptr;
    if (auto *c = dynamic_cast<TbsSkinControl *>(hintInfo.HintControl)) {
        FHintTitle = c->HintTitle;
        FHintImageIndex = c->HintImageIndex;
        FHintImageList = c->HintImageList;
    } else if (auto *g = dynamic_cast<TbsGraphicSkinControl *>(hintInfo.HintControl)) {
        FHintTitle = g->HintTitle;
        FHintImageIndex = g->HintImageIndex;
        FHintImageList = g->HintImageList;
    }
    if (OnShowHint) OnShowHint(hintStr, canShow, hintInfo);
    if (FShowHintHook.Previous()) FShowHintHook.Previous()(hintStr, canShow, hintInfo);
}

void TbsSkinHint::ActivateHint2(const std::string &text)
{
    FDemandText = text;
    FHintTitle.clear();
    FHintImageIndex = 0;
    FHintImageList = nullptr;
    // With the flag off, the first tick shows the hint and the second tick hides it.
    FDemandShown = false;
    FDemandTimer->SetInterval(unsigned(Application->HintPause));
    FDemandTimer->SetEnabled(true);
}

void TbsSkinHint::DemandTimerTick()
{
    if (FDemandShown) {
        HideHint2();
        return;
    }
    TPoint p = CursorPos();
    p.Y += CursorHeightBelowHotSpot();
    FHintWindow->ActivateHint(Rect(p.X, p.Y, p.X, p.Y), FDemandText);
    FDemandShown = true;
    FDemandTimer->SetInterval(unsigned(Application->HintHidePause));
    FDemandTimer->SetEnabled(true);
}

void TbsSkinHint::HideHint2()
{
    FDemandTimer->SetEnabled(false);
    FDemandShown = false;
    // The window is hidden topmost without activating anything and its handle released; the title
    // and image are then cleared as in AppShowHint.
    if (!FHintWindow->IsShowing()) return;
    SetWindowPos(FHintWindow->Handle(), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    FHintWindow->ReleaseHandle();
    FHintTitle.clear();
    FHintImageIndex = 0;
    FHintImageList = nullptr;
}
