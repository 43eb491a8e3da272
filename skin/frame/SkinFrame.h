// TbsSkinFrame: the component that gives a form its skinned frame. Placed on a form, it puts its
// own window procedure in front of the form's and from then on owns the non-client area: the
// client rectangle, the hit test, the size limits, the window's shape, the painting of border and
// caption from the skin (or in a built-in look when no skin is loaded), the caption buttons, and
// the window states, which it emulates by moving and sizing the form itself (maximised, minimised,
// rolled up). The form's own procedure still gets every message exactly once. A skin change
// rebuilds the frame and lets the form's skinned controls read their descriptors again.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Region.h"
#include "platform/ui/kernel/Component.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/WindowProcHook.h"
#include "skin/frame/ActiveSkinObjects.h"
#include "skin/frame/FrameMetrics.h"
#include "skin/frame/FreeWatched.h"
#include "skin/frame/MagneticSnap.h"

class TbsFrameFadeIn;
class TbsFrameMDI;
class TbsFrameMenuKeys;
class TbsFrameMessages;
class TbsFrameTray;
class TbsSkinData;
class TbsSkinHint;
class TbsSkinStatusBar;
class TbsSkinMainMenuBar;
class TbsSkinMDITabsBar;
class TbsSkinMenu;
class TbsSkinPopupMenu;
class TbsTrayIcon;
struct TMsg;
class TMenuItem;
class TPopupMenu;
class TTimer;

// The frame's caption buttons: the form's biSystemMenu, biMinimize and biMaximize, and two more.
using TbsBorderIcons = TBorderIcons;
constexpr TbsBorderIcons biRollUp = 0x10;
constexpr TbsBorderIcons biMinimizeToTray = 0x20;

enum TbsPositionInMonitor { bspDefault, bspScreenCenter, bspDesktopCenter };

// The emulated window states.
constexpr int kStateNormal = 0;
constexpr int kStateMinimized = 1;
constexpr int kStateMaximized = 2;

using TbsCaptionPaintEvent = std::function<void(TCanvas &canvas, const TRect &r, bool active)>;
using TbsMouseEvent = std::function<void(const std::string &idName, int x, int y, const TRect &objectRect,
                                         TMouseButton button)>;
using TbsMouseMoveEvent = std::function<void(const std::string &idName, int x, int y, const TRect &objectRect)>;
using TbsObjectEvent = std::function<void(const std::string &idName)>;
using TbsPaintEvent = std::function<void(const std::string &idName, TCanvas &canvas, const TRect &objectRect)>;
using TbsActivateCustomObjectEvent = std::function<void(const std::string &idName, bool &visible)>;

// The skinned frame of one form (its owner).
class TbsSkinFrame : public TComponent {
public:
    explicit TbsSkinFrame(TComponent *owner);
    ~TbsSkinFrame() override;

    void Notification(TComponent *component, TOperation operation) override;

    // --- published surface ------------------------------------------------------------------------
    TbsSkinData *SkinData() const { return FSD; }
    void SetSkinData(TbsSkinData *value);  // re-applies the frame; nil gives the built-in look
    TFreeWatched<TbsSkinData> MenusSkinData{*this};  // the menus' skin; nil: SkinData's
    TbsBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TbsBorderIcons value);
    bool ShowIcon() const { return FShowIcon; }
    void SetShowIcon(bool value);
    TFont &DefCaptionFont() { return FDefCaptionFont; }
    TFont &DefInActiveCaptionFont() { return FDefInActiveCaptionFont; }
    void SetDefCaptionFont(const TFont &font);
    void SetDefInActiveCaptionFont(const TFont &font);
    bool AlphaBlend() const { return FAlphaBlend; }
    void SetAlphaBlend(bool value);
    int AlphaBlendValue() const { return FAlphaBlendValue; }
    void SetAlphaBlendValue(int value);

    bool DisableSystemMenu() const { return FDisableSystemMenu; }
    void SetDisableSystemMenu(bool value);  // the caption buttons take part anew
    bool AlwaysResize = false;
    TbsPositionInMonitor PositionInMonitor = bspDefault;
    bool UseFormCursorInNCArea = false;
    int ClientWidth = 0;   // 0: not used
    int ClientHeight = 0;  // 0: not used
    bool HideCaptionButtons() const { return FHideCaptionButtons; }
    void SetHideCaptionButtons(bool value);  // the caption buttons take part anew
    bool AlwaysShowInTray = false;
    TBitmap LogoBitMap;
    bool LogoBitMapTransparent = false;
    bool AlwaysMinimizeToTray = false;
    bool UseSkinFontInMenu = true;
    bool MaximizeOnFullScreen = false;
    bool AlphaBlendAnimation = false;
    bool ShowObjectHint = false;  // with SkinHint: a caption button's hint shows while it is hot
    TbsSkinHint *SkinHint() const { return FSkinHint; }
    void SetSkinHint(TbsSkinHint *value);
    // The form's skinned status bar: its size grip is off while the frame keeps the form maximised.
    TbsSkinStatusBar *StatusBar() const { return FStatusBar; }
    void SetStatusBar(TbsSkinStatusBar *value);
    // The rows a menu level of this frame's menus shows before it scrolls; 0: no limit.
    int MaxMenuItemsInWindow() const;
    void SetMaxMenuItemsInWindow(int value);  // negatives are ignored
    bool UseDefaultObjectHint = true;
    bool MenusAlphaBlend = false;
    bool MenusAlphaBlendAnimation = false;
    int MenusAlphaBlendValue = 200;
    // The row height of this frame's menus in the built-in look; values below 1 are ignored.
    int DefMenuItemHeight() const;
    void SetDefMenuItemHeight(int value);
    TFont DefMenuItemFont;
    bool UseDefaultSysMenu = true;
    TFreeWatched<TPopupMenu> SystemMenu{*this};  // a menu of the program's own shown as the system menu
    int MinHeight = 0, MinWidth = 0, MaxHeight = 0, MaxWidth = 0;  // 0: no limit
    bool Magnetic = false;
    int MagneticSize = 5;
    // A window that never takes the focus (a notice) still shows the frame of an active one: its
    // inactive caption would stay faint for good, and some themes' inactive frames do not let text read.
    bool AlwaysDrawActive = false;

    TbsCaptionPaintEvent OnCaptionPaint;
    TNotifyEvent OnChangeSkinData, OnBeforeChangeSkinData, OnAfterChangeSkinData;
    TbsMouseEvent OnMouseUpEvent, OnMouseDownEvent;
    TbsMouseMoveEvent OnMouseMoveEvent;
    TbsObjectEvent OnMouseEnterEvent, OnMouseLeaveEvent;
    TbsPaintEvent OnPaintEvent;
    TNotifyEvent OnActivate, OnDeActivate;
    TNotifyEvent OnSkinMenuOpen, OnSkinMenuClose;
    TNotifyEvent OnChangeRollUpState;
    TNotifyEvent OnMinimize, OnRestore, OnMaximize;
    TNotifyEvent OnMinimizeToTray, OnRestoreFromTray;
    TbsActivateCustomObjectEvent OnActivateCustomObject;
    TShortCutEvent OnShortCut;

    // --- state ----------------------------------------------------------------------------------------
    TForm &Form() const { return FForm; }
    bool Skinnable() const { return FSkinnableForm; }
    bool SkinLoaded() const { return FSkinLoaded; }
    int WindowState() const { return FWindowState; }
    bool RollUpState() const { return FRollUpState; }
    // The bounds the form goes back to from maximised or minimised; a null rect in the normal state.
    TRect NormalBounds() const { return FOldBoundsRect; }
    // The bounds the window has when it is neither maximised, minimised nor rolled up: the ones to
    // keep across a restart.
    TRect RestoredBounds() const;
    bool FormIsActive() const;
    const std::vector<std::unique_ptr<TbsActiveSkinObject>> &Objects() const { return FObjects; }
    TbsActiveSkinObject *ObjectByName(const std::string &idName) const;
    // The window's top-left corner on the screen, where the frame's window coordinates start (an
    // MDI child's Left and Top are within its MDI form's client window).
    TPoint WindowOrigin() const;

    // Skinning on or off (SkinFrameSkinnable.cpp): the frame, the skinned controls and a maximised
    // form's state follow. An MDI form with MDI children keeps what it has.
    void SetSkinnableForm(bool value);

    // --- window states -------------------------------------------------------------------------------
    void SetWindowState(int state);  // kStateNormal, kStateMinimized, kStateMaximized
    void SetRollUpState(bool value);

    // --- the tray (SkinFrameTray.cpp) -------------------------------------------------------------------
    // The icon the form hides to: linked, it is hidden (unless AlwaysShowInTray) and, lacking its
    // own, takes the frame's tray menu and a double click that restores. Not owned.
    TbsTrayIcon *TrayIcon() const;
    void SetTrayIcon(TbsTrayIcon *value);
    // The application hidden to the tray and back; both do nothing without a TrayIcon.
    void MinimizeToTray();
    void RestoreFromTray();

    // --- system menu ----------------------------------------------------------------------------------
    // The entries of the system menu as they stand now (rebuilt at each call).
    TMenuItem *GetSystemMenuItems();
    void ShowSystemMenuAt(int x, int y);
    void PopupSystemMenuAt(const TRect &r);
    // The children of `item` below `r` (above it with `popupUp`), r on the screen: the menu of a
    // caption button. An item of a skinned pop-up menu shows that whole menu.
    void PopupObjectMenu(TMenuItem *item, const TRect &r, bool popupUp);
    void SkinMenuOpen();
    void SkinMenuClose();

    // --- skinned menus and their keys (TbsFrameMenuKeys) ------------------------------------------------
    TbsSkinMenu &SkinMenu() const { return *FSkinMenu; }
    TbsSkinMainMenuBar *MainMenuBar = nullptr;  // the form's skinned menu bar, when it has one
    TNotifyEvent OnMainMenuEnter, OnMainMenuExit;
    bool InMenu() const { return FInMenu; }
    bool MenuBarMode() const;
    // The system menu under the system-menu button (Alt+Space); nothing when that button is off.
    void ShowSystemMenuFromKeyboard();
    // The form's OnShortCut: the frame's own OnShortCut, Alt+Space, then the menu bar's keys.
    void FormShortCut(TWMKey &msg, bool &handled);
    // Application.OnMessage while a menu mode is on: key presses go to the open menu.
    void AppMessageHook(TMsg &msg, bool &handled);
    void MenuKeyDown(int key);
    void EnterMenuBarMode();
    // A menu opened from the bar: the keys move along the bar until the menu mode ends.
    void EnterMainMenuMode();
    void LeaveMenuBarMode();
    void MenuBarMenuClosed();  // a bar menu closed by Esc while the bar keeps the keyboard

    // --- MDI (TbsFrameMDI) ---------------------------------------------------------------------------
    // The MDI form's tabs bar: its children's frames add, remove and refresh their tabs on it.
    TbsSkinMDITabsBar *MDITabsBar() const;
    void SetMDITabsBar(TbsSkinMDITabsBar *bar);
    bool IsMaximizedMDIChild() const;
    // An MDI form's caption names its maximised child: "Form - [Child]".
    std::string CaptionText() const;
    // The MDI form's client area left free by its aligned controls, in client-window coordinates.
    TRect GetMDIWorkArea() const;
    void ResizeMDIChildren();
    // An MDI child's entry in the MDI form's WindowMenu while the child is shown (nil otherwise).
    TMenuItem *WindowMenuItem() const;

    // --- geometry -----------------------------------------------------------------------------------------
    int GetMinWidth() const;
    int GetMinHeight() const;
    int GetMaxWidth() const;
    int GetMaxHeight() const;
    int GetDefCaptionHeight() const;
    int GetDefButtonSize() const;
    LRESULT HitTestSkin(const TPoint &p) const;     // window coordinates
    LRESULT HitTestDefault(const TPoint &p) const;  // window coordinates
    TbsFrameMetrics Metrics() const { return FMetrics; }
    bool IsMaskPixel(const TPoint &p) const;

    // --- painting -----------------------------------------------------------------------------------------
    void PaintNC(TCanvas &canvas);  // the whole non-client area of the window's size
    void RedrawObject(TbsActiveSkinObject *object);
    // The frame's look for the current state: caption active or not, places, region and paint.
    void RedrawFrame();

    // Commands of the caption buttons.
    void RunCommand(TbsStdCommand command);
    void CloseForm();

    // --- timers, for tests that step them instead of waiting ------------------------------------------
    TTimer *HoverTimer() const { return FHoverTimer; }
    TTimer *MorphTimer() const { return FMorphTimer; }
    TTimer *AnimateTimer() const { return FAnimateTimer; }
    void HoverTimerProc();
    void MorphTimerProc();
    void AnimateTimerProc();
    void StartMorph();
    void StartAnimate();
    int HotObjectIndex() const { return FActiveObject; }

private:
    friend class TbsFrameMDI;
    friend class TbsFrameMenuKeys;
    friend class TbsFrameMessages;
    friend class TbsFrameTray;

    void NewWndProc(TMessage &m);
    void RouteAfter(TMessage &m);
    void CheckMenuClose(const TMessage &m);
    bool IsMDI() const { return FForm.FormStyle() == fsMDIChild || FForm.FormStyle() == fsMDIForm; }
    void ChangeSkinData();
    void CalcSkinMetrics();
    void ApplyFrameSize(bool resized);
    void SetFormRegion(bool resized);
    void NudgeWidth();
    void ApplyBorderIconsToForm();
    bool Sizeable() const;
    bool HasBorder() const;
    bool DrawsFrame() const { return HasBorder() && !IsMaximizedMDIChild(); }  // a maximised MDI child shows none

    // objects
    void CreateObjects();
    void CreateDefaultObjects();
    void ClearObjects();
    void UpdateObjectsVisibility();
    void UpdateObjectHints();
    void LayoutSkinButtons();
    void LayoutDefaultObjects();
    TRect DefCaptionRect() const;  // the built-in caption bar less its buttons
    void SetCaptionActive(bool animate);
    void ResetObjectStates();
    void TestMouseOverObjects(int x, int y, bool inside);
    void ObjectsMouseMove(int x, int y);
    void ObjectsMouseDown(int x, int y, TMouseButton button);
    void ObjectsMouseUp(int x, int y, TMouseButton button);
    // A held caption button let go without a release on it: it comes up and runs nothing. False
    // when none was held.
    bool AbandonObjectPress();
    void ObjectsDblClick();
    TPoint WindowPoint(LPARAM screenPoint) const;
    bool HoverPollNeeded() const;

    // painting
    void PaintNCSkin(TCanvas &canvas);
    void PaintNCDefault(TCanvas &canvas);
    void PaintBackground(TCanvas &canvas);
    // `picture` tiled over `client`, or stretched to the window's size as `type` says.
    void FillWithPicture(TCanvas &canvas, const TBitmap &picture, const TRect &client, bool stretch,
                         TbsStretchType type);
    void PaintBGClientPart(TCanvas &canvas, const TRect &client);  // the client part of the frame picture
    void PaintLogo(TCanvas &canvas, const TRect &client);          // centred on the client

    // states
    void MaximizeForm();
    void SwitchStatusBarGrip(bool active);
    void MinimizeForm();
    void RestoreForm();
    TPoint GetMinimizedPos() const;
    // The forms whose minimised places this one's avoids: an MDI child's siblings, else every
    // other top-level form but the main form.
    std::vector<TForm *> MinimizedPlaceNeighbours() const;
    TRect MagneticArea() const;  // on the screen: the work area, or an MDI child's client window
    TRect CentredBounds(int width, int height) const;
    void DoPositionInMonitor();
    void BuildSystemMenu(TMenuItem *root);
    // A system-menu caption: the skin's resource string for `key`, else `fallback`.
    std::string MenuCaption(const char *key, const char *fallback) const;
    int CloseShortCut() const;  // Alt+F4, or Ctrl+F4 in an MDI child
    void Minimize();  // the minimise command: to the tray with AlwaysMinimizeToTray
    void ApplyMenuSettings();  // the frame's menu settings handed to its engine
    // The children of `items` through the skin menu (an MDI child's through its MDI form's), drawn
    // from `skin`, or from the menus' skin when nil.
    void PopupItemsAt(TMenuItem *items, TbsSkinData *skin, const TRect &r, bool popupUp);

    TForm &FForm;
    TWindowProcHook FHook;
    std::unique_ptr<TbsFrameMessages> FMessages;  // the handlers of the messages before the form's
    std::unique_ptr<TbsFrameMDI> FMDI;
    std::unique_ptr<TbsFrameMenuKeys> FMenuKeys;
    TbsSkinData *FSD = nullptr;
    bool FSkinnableForm = true;
    bool FSkinLoaded = false;
    bool FFirstShow = true;
    TbsMagneticState FMagnetic;
    bool FInSizeMove = false;
    bool FRollUpState = false;
    bool FMaxRollUpState = false;     // rolled up while maximised
    bool FRollUpBeforeMaximize = false;
    int FOldHeight = 0;               // the height before rolling up
    int FWindowState = kStateNormal;
    TRect FOldBoundsRect;             // normal bounds while maximised or minimised
    int FNewWidth = 0, FNewHeight = 0;  // the size the frame was last laid out for
    TbsFrameMetrics FMetrics;
    TBitmap FMaskTop, FMaskLeft, FMaskRight, FMaskBottom;  // the mask cut for the current size
    TTimer *FHoverTimer;
    TTimer *FMorphTimer;
    TTimer *FAnimateTimer;
    std::vector<std::unique_ptr<TbsActiveSkinObject>> FObjects;
    int FActiveObject = -1;
    int FOldActiveObject = -1;
    int FMouseCaptureObject = -1;
    TPopupMenu *FSystemMenu;  // the internal system menu, rebuilt at each showing
    bool FInMenu = false;
    TbsSkinMenu *FSkinMenu;
    TbsSkinHint *FSkinHint = nullptr;
    TbsSkinStatusBar *FStatusBar = nullptr;
    std::unique_ptr<TbsFrameTray> FTray;
    std::unique_ptr<TbsFrameFadeIn> FFadeIn;
    bool FSkinChanging = false;
    TbsBorderIcons FBorderIcons = biSystemMenu | biMinimize | biMaximize | biRollUp;
    bool FShowIcon = false;
    bool FDisableSystemMenu = false;
    bool FHideCaptionButtons = false;
    bool FAlphaBlend = false;
    int FAlphaBlendValue = 200;
    TFont FDefCaptionFont;
    TFont FDefInActiveCaptionFont;
};

// The skinned frame among `form`'s components; nil for none (or no form).
TbsSkinFrame *FindSkinFrame(TForm *form);
// An MDI child chosen from a list of the children: back from minimised, shown and made active.
void ShowMDIChild(TForm *child);
