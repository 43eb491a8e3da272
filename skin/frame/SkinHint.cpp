#include "skin/frame/SkinHint.h"

#include "platform/gfx/Bitmap.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Timer.h"
#include "platform/ui/WindowFunctions.h"
#include "skin/controls/SkinControl.h"
#include "skin/data/SkinData.h"
#include "skin/frame/SkinHintWindow.h"

#include <algorithm>
#include <vector>

namespace {

// How far below the hot spot the arrow cursor reaches; the desktop's cursor themes draw it 24
// pixels high with the tip at the top.
constexpr int kCursorBelowHotSpot = 20;

// Components holding the application's hints, in the order they took them: each one's "previous"
// handler is the one below it, so any of them can let go without losing the others.
std::vector<TbsSkinHint *> &HookChain()
{
    static std::vector<TbsSkinHint *> chain;
    return chain;
}

// Rebuilds the application's hint window with the current class.
void RebuildHintWindow()
{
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
    if (!IsDesigning()) Hook();
}

TbsSkinHint::~TbsSkinHint()
{
    Unhook();
    if (FSD) FSD->RemoveFreeNotification(this);
}

void TbsSkinHint::Hook()
{
    if (FHooked) return;
    FHooked = true;
    FPreviousShowHint = Application->OnShowHint;
    FPreviousHintWindowClass = Application->HintWindowClass;
    HookChain().push_back(this);
    Application->HintWindowClass = [](TComponent *owner) -> THintWindow * { return new TbsSkinHintWindow(owner); };
    RebuildHintWindow();
    Application->OnShowHint = [this](std::string &s, bool &c, THintInfo &i) { AppShowHint(s, c, i); };
    Application->HintShortPause = 100;
}

void TbsSkinHint::Unhook()
{
    if (!FHooked) return;
    FHooked = false;
    std::vector<TbsSkinHint *> &chain = HookChain();
    const auto at = std::find(chain.begin(), chain.end(), this);
    if (at + 1 == chain.end()) {
        Application->OnShowHint = FPreviousShowHint;
        Application->HintWindowClass = FPreviousHintWindowClass;
        RebuildHintWindow();
    } else {
        // One that hooked later chained to this one: it chains to what this one chained to.
        (*(at + 1))->FPreviousShowHint = FPreviousShowHint;
        (*(at + 1))->FPreviousHintWindowClass = FPreviousHintWindowClass;
    }
    chain.erase(at);
}

void TbsSkinHint::SetSkinData(TbsSkinData *value)
{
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
    if (FPreviousShowHint) FPreviousShowHint(hintStr, canShow, hintInfo);
}

void TbsSkinHint::ActivateHint2(const std::string &text)
{
    FDemandText = text;
    FHintTitle.clear();
    FHintImageIndex = 0;
    FHintImageList = nullptr;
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
    p.Y += kCursorBelowHotSpot;
    FHintWindow->ActivateHint(Rect(p.X, p.Y, p.X, p.Y), FDemandText);
    FDemandShown = true;
    FDemandTimer->SetInterval(unsigned(Application->HintHidePause));
    FDemandTimer->SetEnabled(true);
}

void TbsSkinHint::HideHint2()
{
    FDemandTimer->SetEnabled(false);
    FDemandShown = false;
    if (!FHintWindow->IsShowing()) return;
    SetWindowPos(FHintWindow->Handle(), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    FHintWindow->ReleaseHandle();
    FHintTitle.clear();
    FHintImageIndex = 0;
    FHintImageList = nullptr;
}
