// TForm: a top-level window. The layer keeps the window rectangle (Left, Top, Width, Height) and
// moves the window through one synchronous pipeline (WM_WINDOWPOSCHANGING, WM_GETMINMAXINFO,
// WM_NCCALCSIZE, placing the client area, WM_MOVE, WM_SIZE). Without a skinned frame the window is
// an ordinary decorated Qt window whose client area is the whole rectangle; a frame can make it
// frameless and answer WM_NCCALCSIZE to carve out its own non-client area. Showing, modal showing,
// closing with OnCloseQuery/OnClose and the close actions, releasing, activation and key preview.
// Keys: OnShortCut sees a key press before anything else; Tab and Shift+Tab (CM_DIALOGKEY) move the
// focus along the tab order, the arrows among the focused control's siblings; other dialog keys
// and characters are broadcast to the controls (a default button takes Enter, a cancel button
// Escape). A form losing activation gets WM_CANCELMODE, as does the active form when a modal
// window or message box opens.
#pragma once

#include "platform/gfx/Geometry.h"
#include "platform/ui/kernel/WinControl.h"
#include "platform/ui/kernel/WindowFunctions.h"

#include <string>

class QImage;
class TMainMenu;
class TMenuItem;
class QMenuBar;
class FormWindow;
class SizeMoveLoop;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderIcons = unsigned;
constexpr TBorderIcons biSystemMenu = 0x1;  // system menu and close button
constexpr TBorderIcons biMinimize = 0x2;    // minimise button
constexpr TBorderIcons biMaximize = 0x4;    // maximise button
constexpr TBorderIcons biHelp = 0x8;        // help button
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TPosition {
    poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly,
    poScreenCenter,  // 4: centred on the screen
    poDesktopCenter, poMainFormCenter, poOwnerFormCenter
};
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TCloseEvent = std::function<void(TObject *sender, TCloseAction &action)>;
using TCloseQueryEvent = std::function<void(TObject *sender, bool &canClose)>;
using TShortCutEvent = std::function<void(TWMKey &msg, bool &handled)>;

// A top-level window.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent *owner);
    ~TForm() override;

    // --- window and client -----------------------------------------------------------------------
    QWidget *ClientWidget() const override;
    TRect ClientRect() const override;
    TPoint ClientOrigin() const override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetClientWidth(int width) override;
    void SetClientHeight(int height) override;
    // Frameless: the window manager draws nothing and the non-client area is the layer's
    // (WM_NCCALCSIZE decides the client rectangle); off again gives the ordinary decoration.
    void SetFrameless(bool frameless);
    bool Frameless() const { return FFrameless; }
    // The client rectangle within the window, from the last WM_NCCALCSIZE (window coordinates).
    TRect ClientRectInWindow() const { return FClientInWindow; }
    // The non-client area is worked out again (WM_NCCALCSIZE) for the same rectangle.
    void FrameChanged();
    void RecreateWnd() override { FrameChanged(); }
    void SetTopMost(bool topMost) override;

    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons icons);
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle style);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition position) { FPosition = position; }
    TWindowState WindowState() const { return FWindowState; }
    void SetWindowState(TWindowState state);
    bool KeyPreview = false;  // the form sees key events before its focused control
    // Runs before any control or menu sees a key press; `handled` keeps the key from them.
    TShortCutEvent OnShortCut;
    // The key is a short-cut of the form: OnShortCut took it.
    bool IsShortCut(TWMKey &msg);
    // The window has the desktop as its owner window: it stays up when the application minimises.
    bool DesktopOwned = false;
    bool AutoScroll = false;  // kept for the Parts that switch it off; the layer never scrolls

    void SetIcon(const QImage &icon);  // the window's icon
    // Draws the window's icon at the small-icon size with its top-left at (x, y): its own icon, else
    // the program's, else the desktop's default program icon.
    void DrawSmallIcon(TCanvas &canvas, int x, int y) const;
    TMainMenu *Menu() const { return FMenu; }
    // Shown as a plain menu bar over the client area; it follows top-level items added, removed or
    // hidden later.
    void SetMenu(TMainMenu *menu);

    // --- showing and closing ---------------------------------------------------------------------
    void SetVisible(bool visible) override;
    // Holds the windows up now from the user's input until the window closes (one opened while it
    // runs takes input); returns ModalResult.
    int ShowModal();
    bool Modal() const { return FModal; }
    int ModalResult = 0;
    void Close();
    bool CloseQuery();
    void Release();   // frees the form once the current message has been handled
    bool Active() const;
    void SetFocus();  // activates the window
    TWinControl *ActiveControl() const;
    void SetActiveControl(TWinControl *control);
    // The control that has the focus now; a change broadcasts CM_FOCUSCHANGED to the controls.
    void SetFocusedControl(TWinControl *control);
    void BringToFront();

    // The client area's canvas while the form paints (OnPaint).
    TCanvas &Canvas();
    TNotifyEvent OnPaint;
    TNotifyEvent OnCreate;  // run by the concrete form's constructor through DoCreate
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnDestroy;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

    // Runs OnCreate; a concrete form calls it at the end of its constructor, once its parts exist.
    void DoCreate();

    // --- MDI -------------------------------------------------------------------------------------
    // An fsMDIForm form has a client window (MDIClient) in which the application's fsMDIChild forms
    // live. The children are listed in creation order; the active one is the last one activated
    // (by a press on it, by being shown, or through the client window's MDI messages), and when
    // it goes the next one takes over.
    TWinControl *MDIClient() const { return FMDIClient; }
    int MDIChildCount() const;
    TForm *MDIChildren(int index) const;
    TForm *ActiveMDIChild() const { return FActiveMDIChild; }
    // The child going and the one coming each hear WM_MDIACTIVATE (wParam: the child deactivated,
    // lParam: the child activated).
    void MDIActivate(TForm *child);
    // fsMDIForm: the menu item under which the children are listed (nil: none).
    TMenuItem *WindowMenu() const { return FWindowMenu; }
    void SetWindowMenu(TMenuItem *item);

    void Notification(TComponent *component, TOperation operation) override;

protected:
    void Dispatch(TMessage &message) override;
    void DefaultHandler(TMessage &message) override;
    // The form's border style, icons and style as window parameters.
    void CreateParams(TCreateParams &params) override;
    void ApplyGeometry() override;
    void PaintRequested() override;
    void SetTextValue(const std::string &text) override;
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction &action);

private:
    friend class FormWindow;
    friend class SizeMoveLoop;
    friend class TApplication;
    void ApplyWindowFlags();
    bool DialogKey(TMessage &message);  // Tab and the arrows move the focus
    void ShowFocusCues();  // keyboard navigation makes the focused control show its focus frame
    void FirstShowPlacement();
    void ShowWindowNow(bool visible);
    void WindowMovedByUser(const TRect &windowRect);
    void WindowStateChangedByUser(bool minimized, bool maximized);
    void LeaveMaximizedHidden();
    bool MaximizedByWindowSystem() const;  // maximised or full screen, whatever the form knows yet
    void Activated(bool active);
    void CloseModal();
    void PlaceClient();
    void RunSizeMove(WPARAM command, LPARAM where);  // SC_MOVE, SC_SIZE

    SizeMoveLoop *FSizeMoveLoop = nullptr;  // the move or size running now

    FormWindow *FWindow;  // the top-level widget: the whole window rectangle
    TCanvas *FCanvas;
    QWidget *FClient;     // the client area, a child of the window
    QMenuBar *FMenuBar = nullptr;
    TMainMenu *FMenu = nullptr;
    TRect FClientInWindow;
    TRect FMenuBarRect;  // where the plain menu bar stands, window coordinates
    bool FFrameless = false;
    bool FFirstShowPending = true;
    bool FModal = false;
    bool FActive = false;
    bool FPlacing = false;
    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons = biSystemMenu | biMinimize | biMaximize;
    TFormStyle FFormStyle = fsNormal;
    TPosition FPosition = poDesigned;
    TWindowState FWindowState = wsNormal;
    TRect FNormalBounds;  // the last bounds in the normal state: the ones to go back to from maximised
    TWinControl *FActiveControl = nullptr;
    TWinControl *FFocusedControl = nullptr;
    TWinControl *FMDIClient = nullptr;     // fsMDIForm: its client window
    TForm *FActiveMDIChild = nullptr;      // fsMDIForm
    TForm *FMDIForm = nullptr;             // fsMDIChild: the form it lives in
    void EnterMDIForm();                   // fsMDIChild: into the MDI form's client window
    void LeaveMDIForm();
    void MDIChildShown(bool visible);      // fsMDIChild: shown children become active
    void ActivateNextMDIChild();           // fsMDIForm: the active child goes
    bool MDISystemKey(const TWMKey &msg);  // the MDI keys: Ctrl+F4 closes the active child
    TMenuItem *FWindowMenu = nullptr;
};

// The form `control` stands on (the form itself for a form); nullptr for a control on no form.
TForm *GetParentForm(const TControl *control);
