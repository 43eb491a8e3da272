/*
 * Implements the skinned frame that takes over a form's non-client area. The constructor puts
 * NewWndProc in front of the form's window procedure and builds the helpers (messages, MDI, menu
 * keys, tray, fade-in), the timers and the menus. It then applies the built-in look through
 * ChangeSkinData. Each message first passes CheckMenuClose, then either a pre-handler or the
 * form's own procedure, then RouteAfter for non-client mouse input to the caption objects, then
 * the MDI follow-up. The setters store a value and then lay out or redraw; they do nothing further
 * while the component is loading, and ChangeSkinData skips the indexes held in FActiveObject and
 * FMouseCaptureObject.
 */
#include "skin/frame/SkinHint.h"
#include "skin/controls/SkinPanel.h"
#include "skin/frame/SkinFrame.h"
#include "skin/frame/SkinMDITabsBar.h"
#include "skin/frame/FrameFadeIn.h"
#include "skin/frame/FrameMDI.h"
#include "skin/frame/FrameMenuKeys.h"
#include "skin/frame/FrameTimer.h"
#include "skin/frame/FrameTray.h"
#include "skin/frame/SkinFrameMessages.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/TrayIcon.h"


#include <stdexcept>

#include "platform/ui/kernel/Application.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinMessages.h"
#include "skin/data/SkinValues.h"
#include "skin/data/WinProbes.h"

namespace {

// Intervals of the three frame timers, handed to MakeStoppedTimer in the constructor; the hover
// poll runs at half the rate of the morph and animation steps.
constexpr unsigned kHoverInterval = 50;
constexpr unsigned kMorphInterval = 25;
constexpr unsigned kAnimateInterval = 25;

// A null owner also fails the cast, so a frame can never exist without a form to reference.
TForm &OwnerForm(TComponent *owner)
{
    auto *form = dynamic_cast<TForm *>(owner);
    if (!form) throw std::invalid_argument("TbsSkinFrame: the owner must be a form");
    return *form;
}


// The built-in caption look is bold Arial, height 14; the active and inactive defaults differ only
// in colour.
TFont CaptionFont(TColor color)
{
    TFont font;
    font.SetName("Arial");
    font.SetHeight(14);
    font.SetStyle({fsBold});
    font.SetColor(color);
    return font;
}

// The messages RouteAfter acts on after the form has had them; the two client-area releases are
// included so a caption button pressed and then released over the client area still gets its
// release.
bool IsNonClientMouse(UINT msg)
{
    switch (msg) {
    case WM_NCMOUSEMOVE:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCRBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        return true;
    default:
        return false;
    }
}

}  // namespace

// Members are built in declaration order, and FTray and FFadeIn are made in the body before
// ChangeSkinData, which calls FTray->UpdateCaptions.
TbsSkinFrame::TbsSkinFrame(TComponent *owner)
    : TComponent(owner),
      FForm(OwnerForm(owner)),
      FHook(FForm, [this](TMessage &m) { NewWndProc(m); }),
      FMessages(std::make_unique<TbsFrameMessages>(*this)),
      FMDI(std::make_unique<TbsFrameMDI>(*this)),
      FMenuKeys(std::make_unique<TbsFrameMenuKeys>(*this)),
      FHoverTimer(MakeStoppedTimer(this, kHoverInterval, [this] { HoverTimerProc(); })),
      FMorphTimer(MakeStoppedTimer(this, kMorphInterval, [this] { MorphTimerProc(); })),
      FAnimateTimer(MakeStoppedTimer(this, kAnimateInterval, [this] { AnimateTimerProc(); })),
      FSystemMenu(new TPopupMenu(this)),
      FSkinMenu(new TbsSkinMenu(this, &FForm)),
      FDefCaptionFont(CaptionFont(clBtnText)),
      FDefInActiveCaptionFont(CaptionFont(clBtnShadow))
{
    DefMenuItemFont.SetName("Arial");
    DefMenuItemFont.SetHeight(14);
    DefMenuItemFont.SetColor(clWindowText);
    // Clears the form's native caption buttons; ApplyBorderIconsToForm sets them again from
    // FBorderIcons when the form is not skinnable.
    FForm.SetBorderIcons(0);
    // This assignment replaces any OnShortCut the form already had.
    FForm.OnShortCut = [this](TWMKey &msg, bool &handled) { FormShortCut(msg, handled); };
    FForm.SetAutoSize(false);
    FForm.AutoScroll = false;
    FTray = std::make_unique<TbsFrameTray>(*this);
    FFadeIn = std::make_unique<TbsFrameFadeIn>(*this);
    // FSD is still null here, so FSkinLoaded is false and a skinnable form gets the default
    // objects.
    ChangeSkinData();
}

TbsSkinFrame::~TbsSkinFrame()
{
    // Marks the component as destroying, so a Notification that reaches SetSkinData during
    // teardown skips ChangeSkinData.
    Destroying();
    FMDI->CloseOpenMenu();  // the host's menu must not show this frame's items once they are gone
    FMenuKeys->UnhookAppMessages();
    FTray->Release();
    FObjects.clear();
    FHook.Unhook();
    // A frame taken off a living form gives it back the window manager's frame.
    if (!FForm.IsDestroying()) {
        // A null region lets the whole window rectangle show again, and the true argument makes
        // the window redraw.
        SetWindowRgn(FForm.Handle(), nullptr, true);
        FForm.SetFrameless(false);
    }
}

// On removal, every pointer that refers to the component is dropped. The skin goes through
// SetSkinData(nullptr), so a living frame falls back to the built-in look.
void TbsSkinFrame::Notification(TComponent *component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation != opRemove) return;
    if (component == FSD) SetSkinData(nullptr);
    if (component == MenusSkinData.get()) MenusSkinData = nullptr;
    if (component == SystemMenu.get()) SystemMenu = nullptr;
    if (FMDI) FMDI->Forget(component);
    if (component == FSkinHint) FSkinHint = nullptr;
    if (component == FStatusBar) FStatusBar = nullptr;
    if (FTray) FTray->Forget(component);
}

// --- published surface -----------------------------------------------------------------------------------

void TbsSkinFrame::SetSkinHint(TbsSkinHint *value)
{
    // The free notification is moved from the old hint to the new one, so Notification clears
    // FSkinHint if the hint is freed; setting the same hint again leaves it registered.
    if (FSkinHint) FSkinHint->RemoveFreeNotification(this);
    FSkinHint = value;
    if (FSkinHint) FSkinHint->FreeNotification(this);
}

void TbsSkinFrame::SetStatusBar(TbsSkinStatusBar *value)
{
    if (FStatusBar) FStatusBar->RemoveFreeNotification(this);
    FStatusBar = value;
    if (FStatusBar) FStatusBar->FreeNotification(this);
}

int TbsSkinFrame::MaxMenuItemsInWindow() const { return FSkinMenu->MaxMenuItemsInWindow; }

void TbsSkinFrame::SetMaxMenuItemsInWindow(int value)
{
    // A value of 0 is accepted here.
    if (value >= 0) FSkinMenu->MaxMenuItemsInWindow = value;
}

int TbsSkinFrame::DefMenuItemHeight() const { return FSkinMenu->DefaultMenuItemHeight; }

void TbsSkinFrame::SetDefMenuItemHeight(int value)
{
    if (value >= 1) FSkinMenu->DefaultMenuItemHeight = value;
}

void TbsSkinFrame::SetSkinData(TbsSkinData *value)
{
    // The menus may keep drawing from the old skin: then its removal must still be heard.
    if (FSD && FSD != value && FSD != MenusSkinData.get()) FSD->RemoveFreeNotification(this);
    FSD = value;
    if (FSD) {
        FSD->FreeNotification(this);
        // An MDI child keeps its own skinnable setting instead of taking the skin's.
        if (FForm.FormStyle() != fsMDIChild) FSkinnableForm = FSD->SkinnableForm();
    }
    FTray->SetSkinData(FSD);
    // Skipped while destroying, when this call comes from Notification during teardown.
    if (!IsDestroying()) ChangeSkinData();
}

void TbsSkinFrame::SetBorderIcons(TbsBorderIcons value)
{
    FBorderIcons = value;
    // While loading, the value is only stored.
    if (IsLoading()) return;
    UpdateObjectsVisibility();
    // The buttons left take their places in the row again.
    if (FSkinLoaded)
        LayoutSkinButtons();
    else
        LayoutDefaultObjects();
    RedrawFrame();
}

void TbsSkinFrame::SetDisableSystemMenu(bool value)
{
    FDisableSystemMenu = value;
    // Calling SetBorderIcons again recomputes visibility and layout with the new setting.
    SetBorderIcons(FBorderIcons);
}

void TbsSkinFrame::SetHideCaptionButtons(bool value)
{
    FHideCaptionButtons = value;
    // Changes the form's native buttons first; these matter only when the form is not skinnable.
    ApplyBorderIconsToForm();
    SetBorderIcons(FBorderIcons);
}

void TbsSkinFrame::SetShowIcon(bool value)
{
    FShowIcon = value;
    if (!IsLoading()) RedrawFrame();
}

void TbsSkinFrame::SetDefCaptionFont(const TFont &font)
{
    FDefCaptionFont = font;
    // The default fonts only draw in the built-in look, so a redraw is needed only then.
    if (!FSkinLoaded) RedrawFrame();
}

void TbsSkinFrame::SetDefInActiveCaptionFont(const TFont &font)
{
    FDefInActiveCaptionFont = font;
    if (!FSkinLoaded) RedrawFrame();
}

void TbsSkinFrame::SetAlphaBlend(bool value)
{
    FAlphaBlend = value;
    if (IsLoading()) return;
    // Turning blending off only removes the layered style; the opacity is applied only when
    // turning it on.
    SetWindowLayered(FForm.Handle(), value);
    if (value) SetAlphaBlendTransparent(FForm.Handle(), FAlphaBlendValue);
}

void TbsSkinFrame::SetAlphaBlendValue(int value)
{
    // For example, 300 becomes 255 and -5 becomes 0. While blending is off, the value is kept for
    // the next SetAlphaBlend(true).
    FAlphaBlendValue = std::clamp(value, 0, 255);
    if (FAlphaBlend) SetAlphaBlendTransparent(FForm.Handle(), FAlphaBlendValue);
}

// --- the MDI branch and the menu keyboard mode, as the frame publishes them ---------------------------------

TbsSkinMDITabsBar *TbsSkinFrame::MDITabsBar() const { return FMDI->TabsBar(); }
// The MDI and menu-key members below only forward to their helper objects.
void TbsSkinFrame::SetMDITabsBar(TbsSkinMDITabsBar *bar) { FMDI->SetTabsBar(bar); }
bool TbsSkinFrame::IsMaximizedMDIChild() const { return FMDI->IsMaximizedChild(); }
std::string TbsSkinFrame::CaptionText() const { return FMDI->CaptionText(); }
TRect TbsSkinFrame::GetMDIWorkArea() const { return FMDI->WorkArea(); }
void TbsSkinFrame::ResizeMDIChildren() { FMDI->ResizeChildren(); }
TMenuItem *TbsSkinFrame::WindowMenuItem() const { return FMDI->WindowMenuItem(); }

bool TbsSkinFrame::MenuBarMode() const { return FMenuKeys->BarMode(); }
void TbsSkinFrame::ShowSystemMenuFromKeyboard() { FMenuKeys->ShowSystemMenuFromKeyboard(); }
void TbsSkinFrame::FormShortCut(TWMKey &msg, bool &handled)
{
    // Esc lets go of a held caption button, whichever control has the focus.
    if (msg.CharCode == VK_ESCAPE && AbandonObjectPress()) {
        handled = true;
        return;
    }
    // Anything other than Esc over a held button goes to the menu-key helper.
    FMenuKeys->FormShortCut(msg, handled);
}
void TbsSkinFrame::AppMessageHook(TMsg &msg, bool &handled) { FMenuKeys->AppMessageHook(msg, handled); }
void TbsSkinFrame::MenuKeyDown(int key) { FMenuKeys->MenuKeyDown(key); }
void TbsSkinFrame::EnterMenuBarMode() { FMenuKeys->EnterMenuBarMode(); }
void TbsSkinFrame::EnterMainMenuMode() { FMenuKeys->EnterMainMenuMode(); }
void TbsSkinFrame::LeaveMenuBarMode() { FMenuKeys->LeaveMenuBarMode(); }
void TbsSkinFrame::MenuBarMenuClosed() { FMenuKeys->MenuBarMenuClosed(); }

// MDI forms and children take their active state from the MDI helper, not from the form's Active.
bool TbsSkinFrame::FormIsActive() const { return AlwaysDrawActive || (IsMDI() ? FMDI->Active() : FForm.Active()); }

TbsActiveSkinObject *TbsSkinFrame::ObjectByName(const std::string &idName) const
{
    // Linear search; with duplicate IDNames the first match is returned, and nullptr when none
    // matches.
    for (const auto &object : FObjects)
        if (object->IDName == idName) return object.get();
    return nullptr;
}

bool TbsSkinFrame::Sizeable() const
{
    // AlwaysResize makes any border style count as sizeable.
    return AlwaysResize || FForm.BorderStyle() == bsSizeable || FForm.BorderStyle() == bsSizeToolWin;
}

bool TbsSkinFrame::HasBorder() const { return FForm.BorderStyle() != bsNone; }

TPoint TbsSkinFrame::WindowOrigin() const
{
    TRect window;  // on the screen: an MDI child's bounds are in its client window
    GetWindowRect(FForm.Handle(), window);
    return window.TopLeft();
}

TPoint TbsSkinFrame::WindowPoint(LPARAM screenPoint) const
{
    const TPoint origin = WindowOrigin();
    // For example, with the window at (100,50), the screen point (130,60) becomes (30,10).
    // GET_X_LPARAM and GET_Y_LPARAM keep negative coordinates from monitors left of or above the
    // primary one.
    return Point(GET_X_LPARAM(screenPoint) - origin.X, GET_Y_LPARAM(screenPoint) - origin.Y);
}

TbsSkinFrame *FindSkinFrame(TForm *form)
{
    // A null form skips the loop; the first frame found among the components wins.
    for (int i = 0; form && i < form->ComponentCount(); ++i)
        if (auto *frame = dynamic_cast<TbsSkinFrame *>(form->Components(i))) return frame;
    return nullptr;
}

// --- the window procedure --------------------------------------------------------------------------------

void TbsSkinFrame::NewWndProc(TMessage &m)
{
    // Runs before anything else sees the message, so a press that closes a menu is handled first.
    CheckMenuClose(m);
    // A pre-handler that returns true consumes the message and the form's procedure never sees it.
    if (!FMessages->HandleBefore(m)) FHook.CallPrevious(m);
    // Runs after the form processed the message, and only for a skinnable form.
    if (FSkinnableForm && IsNonClientMouse(m.Msg)) RouteAfter(m);
    // The MDI helper sees every message of an MDI form or child.
    if (IsMDI()) FMDI->After(m);
}

void TbsSkinFrame::CheckMenuClose(const TMessage &m)
{
    if (!IsMenuCloseMessage(m.Msg)) return;
    if (ShowObjectHint && FSkinHint) FSkinHint->HideHint2();  // a press or a move ends a button's hint
    // With no menu open on this frame, the check passes to the active MDI child's frame, but only
    // while this form is visible.
    if (!(FInMenu || FMenuKeys->BarMode() || FSkinMenu->Active())) {
        // A press on the MDI form closes what its active child has open.
        if (TbsSkinFrame *child = FMDI->ActiveChildFrame(); child && FForm.Visible()) child->CheckMenuClose(m);
        return;
    }
    // Closes the skinned menus, the MDI host's open menu and the menu-bar mode together.
    if (FSkinMenu->Active()) FSkinMenu->CloseAll();
    FMDI->CloseOpenMenu();
    if (FMenuKeys->BarMode()) FMenuKeys->LeaveMenuBarMode();
}

void TbsSkinFrame::RouteAfter(TMessage &m)
{
    // p is used only by the non-client cases; the client releases below use (-1,-1) instead.
    const TPoint p = WindowPoint(m.LParam);
    switch (m.Msg) {
    case WM_NCMOUSEMOVE:
        // The hot object follows the pointer at once; the poll only notices it leaving the frame.
        TestMouseOverObjects(p.X, p.Y, true);
        ObjectsMouseMove(p.X, p.Y);
        break;
    case WM_NCLBUTTONDOWN:
        if (FInSizeMove) {
            FInSizeMove = false;  // the press moved or sized the window, which has ended now
            break;
        }
        TestMouseOverObjects(p.X, p.Y, true);
        ObjectsMouseDown(p.X, p.Y, mbLeft);
        // A press on the caption itself leaves no caption button captured.
        if (m.WParam == static_cast<WPARAM>(HTCAPTION)) FMouseCaptureObject = -1;
        break;
    case WM_NCLBUTTONUP:
        TestMouseOverObjects(p.X, p.Y, true);
        ObjectsMouseUp(p.X, p.Y, mbLeft);
        break;
    case WM_NCLBUTTONDBLCLK:
        TestMouseOverObjects(p.X, p.Y, true);
        ObjectsMouseDown(p.X, p.Y, mbLeft);
        ObjectsDblClick();
        // For example, a non-sizeable dialog skips the first three branches and toggles roll-up; a
        // sizeable normal form with a maximise button is maximised.
        if (m.WParam == static_cast<WPARAM>(HTCAPTION)) {
            if (FWindowState == kStateMinimized && Sizeable())
                SetWindowState(kStateNormal);
            else if (Sizeable() && FWindowState != kStateMaximized && !FRollUpState && (FBorderIcons & biMaximize))
                SetWindowState(kStateMaximized);
            else if (Sizeable() && FWindowState == kStateMaximized && !FMaxRollUpState)
                SetWindowState(kStateNormal);
            else
                SetRollUpState(!FRollUpState);
            FMouseCaptureObject = -1;
        }
        break;
    case WM_NCRBUTTONDOWN:
        TestMouseOverObjects(p.X, p.Y, true);
        ObjectsMouseDown(p.X, p.Y, mbRight);
        if (m.WParam == static_cast<WPARAM>(HTCAPTION)) {
            FMouseCaptureObject = -1;
            // The menu opens at the raw screen point from lParam, not at the window point p.
            if (!FDisableSystemMenu) ShowSystemMenuAt(GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam));
        }
        break;
    case WM_NCRBUTTONUP:
        ObjectsMouseUp(p.X, p.Y, mbRight);
        break;
    case WM_NCRBUTTONDBLCLK:
        TestMouseOverObjects(p.X, p.Y, true);
        ObjectsMouseDown(p.X, p.Y, mbRight);
        break;
    case WM_LBUTTONUP:
        // The release after the frame took the mouse, over the client area: outside every object.
        if (FMouseCaptureObject >= 0) {
            TestMouseOverObjects(-1, -1, false);
            ObjectsMouseUp(-1, -1, mbLeft);
        }
        break;
    case WM_RBUTTONUP:
        if (FMouseCaptureObject >= 0) {
            TestMouseOverObjects(-1, -1, false);
            ObjectsMouseUp(-1, -1, mbRight);
        }
        break;
    default:
        break;
    }
}

// --- applying a skin -------------------------------------------------------------------------------------

void TbsSkinFrame::ChangeSkinData()
{
    // The objects are about to be rebuilt, so old indexes would point into the new vector.
    FActiveObject = FOldActiveObject = FMouseCaptureObject = -1;
    // A skin counts as loaded only when it is non-empty and has a non-empty picture.
    FSkinLoaded = FSD && !FSD->Empty && FSD->Picture && !FSD->Picture->Empty();
    FForm.SetFrameless(FSkinnableForm);
    FTray->UpdateCaptions();
    // Without a loaded skin, only a skinnable form gets default objects; the size is recorded and
    // the region reset.
    if (FSkinLoaded && FSkinnableForm) {
        CreateObjects();
    } else {
        ClearObjects();
        if (FSkinnableForm) CreateDefaultObjects();
        FNewWidth = FForm.Width();
        FNewHeight = FForm.Height();
        SetFormRegion(false);
    }
    UpdateObjectsVisibility();
    ApplyBorderIconsToForm();
    const int minWidth = GetMinWidth(), minHeight = GetMinHeight();
    // For example, a 200x30 form with minimums of 250x60 gets both sizes through SetBounds; when
    // only one is too small, only that one changes.
    if (minWidth > FForm.Width() && minHeight > FForm.Height())
        FForm.SetBounds(FForm.Left(), FForm.Top(), minWidth, minHeight);
    else if (minHeight > FForm.Height())
        FForm.SetHeight(minHeight);
    else if (minWidth > FForm.Width())
        FForm.SetWidth(minWidth);
    else
        NudgeWidth();
    // A rolled-up or minimised form shrinks to the minimum height, and a minimised one also to the
    // minimum width.
    if (FRollUpState || FWindowState == kStateMinimized) {
        if (FForm.Height() != GetMinHeight()) FForm.SetHeight(GetMinHeight());
        if (FWindowState == kStateMinimized && FForm.Width() != GetMinWidth()) FForm.SetWidth(GetMinWidth());
    }
    // Recorded after all resizing, so later layout compares against the real size.
    FNewWidth = FForm.Width();
    FNewHeight = FForm.Height();
    // Only a loaded skin sizes the frame from its metrics; the default objects are laid out in
    // every case.
    if (FSkinLoaded) ApplyFrameSize(true);
    LayoutDefaultObjects();
    if (FForm.FormStyle() == fsMDIForm) {
        FMDI->RedrawClient();
        ResizeMDIChildren();
    } else {
        FForm.Repaint();
    }
    // A maximised MDI child draws no frame, so its caption state changes without animation.
    SetCaptionActive(!IsMaximizedMDIChild());
    // The hover poll only runs when HoverPollNeeded says it is needed.
    FHoverTimer->SetEnabled(HoverPollNeeded());
    if (OnChangeSkinData) OnChangeSkinData(this);
    // ClientWidth and ClientHeight apply only when positive and not rolled up, since a rolled-up
    // form holds the minimum height.
    if (!FRollUpState) {
        if (ClientWidth > 0) FForm.SetClientWidth(ClientWidth);
        if (ClientHeight > 0) FForm.SetClientHeight(ClientHeight);
    }
}

void TbsSkinFrame::ApplyBorderIconsToForm()
{
    // A skinnable form draws its own buttons, so its native ones stay cleared.
    if (FSkinnableForm) {
        if (FForm.BorderIcons() != 0) FForm.SetBorderIcons(0);
        return;
    }
    TBorderIcons icons = 0;
    // The native system menu follows HideCaptionButtons alone; of FBorderIcons only minimise and
    // maximise pass through, so roll-up and tray never reach the form.
    if (!FHideCaptionButtons) icons |= biSystemMenu;
    icons |= FBorderIcons & (biMinimize | biMaximize);
    FForm.SetBorderIcons(icons);
}

