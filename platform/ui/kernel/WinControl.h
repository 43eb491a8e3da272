// TWinControl: a control with a window handle that SendMessage reaches, child controls laid out by
// Align and Anchors, keyboard focus and key events; TCustomControl adds a canvas and Paint. Qt
// events on the control's widget arrive as messages through WindowProc; what no handler takes goes
// back to Qt's default handling.
// Focus: the windowed children of each control form its tab list, in TabOrder (a control's index
// in it; setting it moves the control there and shifts the others). Tab and the arrow keys move the
// focus along that list (the form's CM_DIALOGKEY). A self-painting control takes the focus by a
// click and by Tab exactly when TabStop is set; WM_SETFOCUS and WM_KILLFOCUS reach it. The form
// broadcasts CM_FOCUSCHANGED (lParam: the control taking the focus) to all its controls whenever
// the focus moves to another control. WM_GETDLGCODE tells which keys a control keeps to itself: a
// self-painting control none, a wrapped input widget arrows and characters (a multi-line editor
// all keys).
// Window parameters: CreateParams fills them (a child by default); a control with no parent whose
// parameters make it a pop-up becomes a top-level window of that kind when it is first shown.
#pragma once

#include "platform/ui/kernel/Control.h"
#include "platform/ui/kernel/CreateParams.h"

#include <vector>

struct WINDOWPOS;

// A control with a window handle, children and the keyboard focus.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent *owner);
    ~TWinControl() override;

    HWND Handle() const { return FHandle; }
    bool HandleAllocated() const { return FHandle != 0; }
    // What recreating the window does here: the handle stays; the window parameters are taken
    // again (a form also works out its frame again).
    virtual void RecreateWnd();
    // The parameters the window was made with (CreateParams ran at its first show).
    const TCreateParams &Params() const { return FParams; }
    void SetVisible(bool visible) override;
    // Above every ordinary window or back among them (SetWindowPos with HWND_TOPMOST/NOTOPMOST).
    virtual void SetTopMost(bool topMost);
    // The style bits as SetWindowLong changes them on a made window: WS_EX_TOPMOST moves it among
    // the top-most windows, taking WS_EX_LAYERED away makes it opaque again.
    void SetWindowStyle(unsigned style, unsigned exStyle);
    // The opacity of the whole window, 0..255 (SetLayeredWindowAttributes); without a compositor
    // the desktop shows every window opaque.
    int Alpha() const { return FAlpha; }
    void SetAlpha(int alpha);
    // A pop-up of the program's own (a menu level, a grid of images): a window of its own that its
    // owner shows where it stands and hides again, keeping Visible itself. The window flags its
    // parameters give keep the showing from taking the activation.
    void MakePopupWindow();
    void ShowPopup();
    void HidePopup();
    // The widget children live in (the window's client area for a form).
    virtual QWidget *ClientWidget() const;

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl *Controls(int index) const { return FControls.at(static_cast<size_t>(index)); }
    virtual void InsertControl(TControl *control);
    virtual void RemoveControl(TControl *control);
    bool ContainsControl(const TControl *control) const;  // a child or a deeper descendant

    // Lays the children out again by Align and Anchors.
    void Realign();
    // With AutoSize the control takes the size at which its client rectangle ends where its visible
    // children end; it keeps its size while it has none, or while CanAutoSize says no.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    void DisableAlign() { ++FAlignLevel; }
    void EnableAlign();

    void SetBounds(int left, int top, int width, int height) override;
    void SetEnabled(bool enabled) override;

    void SetFocus();
    bool Focused() const;
    virtual bool CanFocus() const;
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool v);
    int TabOrder() const;  // the index in the parent's tab list; -1 without a parent
    void SetTabOrder(int order);
    // Every windowed control on this one, depth first, each level in tab order.
    void GetTabOrderList(std::vector<TWinControl *> &list) const;
    // The control after (or before) `current` in the tab order that can take the focus, wrapping
    // round; with `checkTabStop` only tab stops, with `checkParent` only direct children.
    TWinControl *FindNextControl(TWinControl *current, bool forward, bool checkTabStop, bool checkParent) const;
    // Focuses FindNextControl(current, forward, checkTabStop, !checkTabStop) when there is one.
    void SelectNext(TWinControl *current, bool forward, bool checkTabStop);
    // Sends the message to every child until one answers with a non-zero Result.
    void Broadcast(TMessage &message);

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

protected:
    void Dispatch(TMessage &message) override;
    void DefaultHandler(TMessage &message) override;
    virtual void CreateParams(TCreateParams &params);
    // Takes the window parameters when they have not been taken yet (the first show).
    void EnsureCreateParams();
    // Takes them again now and gives a window of its own the Qt window flags they stand for.
    void ApplyCreateParams();
    virtual void AlignControls(TControl *control, TRect &rect);
    // The part of the client area children are aligned in (a panel leaves out its bevels).
    virtual void AdjustClientRect(TRect &rect) const {}
    // The size AutoSize gives the control; false keeps the present one.
    virtual bool CanAutoSize(int &width, int &height) const;
    virtual void KeyDown(int &key, TShiftState shift);
    virtual void KeyUp(int &key, TShiftState shift);
    virtual void KeyPress(char32_t &key);
    virtual void DoEnter();
    virtual void DoExit();
    // The steps every move of a window takes. WM_WINDOWPOSCHANGING may change the rectangle asked
    // for (SWP_NOMOVE, SWP_NOSIZE mark what stays); the rectangle settled on becomes the bounds;
    // WM_WINDOWPOSCHANGED tells of the change (its default: WM_MOVE, WM_SIZE).
    struct PosChange {
        bool Moved;
        bool Sized;
    };
    WINDOWPOS PosChanging(int left, int top, int width, int height);
    PosChange TakePos(const WINDOWPOS &pos);
    void NotifyMovedSized(PosChange change);

private:
    friend class TControl;
    friend class TForm;
    void AlignChild(TControl *child, TRect &rect);
    void DoAutoSize();
    void ApplyAnchors(int oldClientWidth, int oldClientHeight);

    HWND FHandle = 0;
    TCreateParams FParams;
    bool FParamsTaken = false;
    int FAlpha = 255;
    std::vector<TControl *> FControls;
    std::vector<TWinControl *> FTabList;  // the windowed children in tab order
    int FAlignLevel = 0;
    bool FAlignPending = false;
    bool FAutoSize = false;
    bool FAutoSizing = false;
    bool FTabStop = false;
    int FLastClientWidth = -1;
    int FLastClientHeight = -1;
};

// A windowed control that paints itself through its Canvas in Paint.
class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent *owner);
    ~TCustomControl() override;
    TCanvas &Canvas();

protected:
    void Dispatch(TMessage &message) override;
    void PaintRequested() override;
    virtual void Paint() {}

private:
    TCanvas *FCanvas;
};

// The control a window handle belongs to; nullptr for a handle that names no live window.
TWinControl *FindControl(HWND handle);
// The control whose widget is `widget` (or nearest above it); nullptr when none.
TControl *FindControlOfWidget(const QWidget *widget);
