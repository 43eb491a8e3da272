// The application object: the forms list and main form, the message loop (Run, ProcessMessages,
// Terminate), minimising and restoring the whole program, the title, the default exception handler,
// OnMessage (sees queued input and posted messages first), and the hints: a replaceable hint window
// class, a show-hint handler with its hint information, the hint pauses.
#pragma once

#include "platform/gfx/AlphaImage.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"
#include "platform/ui/kernel/Control.h"

#include <exception>
#include <functional>
#include <string>
#include <vector>

class TForm;
class THintWindow;

// A queued message as OnMessage sees it.
struct TMsg {
    HWND hwnd = 0;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    TPoint pt;  // cursor position in screen coordinates
};

// What a hint about to be shown is about; the show-hint handler may change it.
struct THintInfo {
    TControl *HintControl = nullptr;
    TPoint HintPos;          // screen position of the hint window's top-left
    int HintMaxWidth = 0;
    TColor HintColor = clInfoBk;
    TRect CursorRect;        // the hint stays while the cursor is in here (client coordinates)
    TPoint CursorPos;        // cursor in the control's client coordinates
    int ReshowTimeout = 0;
    int HideTimeout = 0;
    std::string HintStr;
    void *HintData = nullptr;
};

using TMessageEvent = std::function<void(TMsg &msg, bool &handled)>;
using TShowHintEvent = std::function<void(std::string &hintStr, bool &canShow, THintInfo &hintInfo)>;
using TExceptionEvent = std::function<void(TObject *sender, const std::exception &e)>;
// Makes the hint window; the application owns what it returns.
using THintWindowClass = std::function<THintWindow *(TComponent *owner)>;

// The program as a whole.
class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    void Initialize();
    // The program's icon for its windows (the tray's default too), given in several sizes.
    void SetIcon(const std::vector<TAlphaImage> &sizes);
    TAlphaImage Icon(int size) const;  // `size` pixels square; empty when none was set
    // Shows the main form (when ShowMainForm) and runs the message loop until Terminate.
    void Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    void ResetTerminated() { FTerminated = false; }  // test seam: the program may run again
    void ProcessMessages();  // runs what is queued, then returns
    // Runs `call` from the message loop once what runs now has returned (freeing what the code on
    // the stack may still use).
    void QueueCall(std::function<void()> call);
    HWND Handle() const { return FHandle; }  // the application window (never shown)

    const std::string &Title() const { return FTitle; }
    void SetTitle(const std::string &title);

    TForm *MainForm() const { return FMainForm; }
    void SetMainForm(TForm *form) { FMainForm = form; }
    template <typename T>
    void CreateForm(T *&reference)
    {
        reference = new T(this);
        if (!FMainForm) FMainForm = reference;
    }
    bool ShowMainForm = true;  // Run shows the main form

    // Minimise hides every form the application window owns (not desktop-owned or top-most ones)
    // and remembers them; Restore shows them again.
    void Minimize();
    void Restore();
    bool Minimized() const { return FMinimized; }
    void BringToFront();

    int MessageBox(const std::string &text, const std::string &caption, unsigned flags);
    // The default exception handler: OnException when assigned, else an error box with the message.
    void HandleException(TObject *sender, const std::exception &e);
    void ShowException(const std::exception &e);

    // --- hints -----------------------------------------------------------------------------------
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool show);  // switching it recreates the hint window (with the current class)
    int HintPause = 500;          // ms the cursor rests before a hint shows
    int HintShortPause = 50;      // ms between hints of neighbouring controls
    int HintHidePause = 2500;     // ms a hint stays
    TColor HintColor = clInfoBk;
    THintWindowClass HintWindowClass;  // replaceable; the default makes a plain THintWindow
    THintWindow *HintWindow() const { return FHintWindow; }
    // Shows the hint of the control under `cursorPos` now (what the hint pause ends in).
    void ActivateHint(const TPoint &cursorPos);
    void CancelHint();  // hides the hint and waits for the cursor to rest again
    void HideHint();
    TControl *HintControl() const { return FHintControl; }

    // --- events ----------------------------------------------------------------------------------
    TMessageEvent OnMessage;
    TNotifyEvent OnMinimize;
    TNotifyEvent OnRestore;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TShowHintEvent OnShowHint;
    TNotifyEvent OnHint;
    TExceptionEvent OnException;

    // Test seam: when set, ShowModal calls it with the form instead of running a modal loop; the
    // runner acts as the user would, and ShowModal returns the form's ModalResult afterwards (mrCancel
    // when the runner left the window open).
    std::function<void(TForm *form)> ModalRunner;

    // Forms, in creation order (what Screen->Forms lists).
    int FormCount() const { return static_cast<int>(FForms.size()); }
    TForm *Forms(int index) const { return FForms.at(static_cast<size_t>(index)); }

    // The layer's own bookkeeping (forms register themselves; input passes through here).
    void AddForm(TForm *form);
    void RemoveForm(TForm *form);
    void ReleaseForm(TForm *form);  // frees the form from the queue (what Release asks)
    bool HasForm(const TForm *form) const;
    bool DispatchQueued(TMsg &msg);  // OnMessage first; true when it handled the message
    void MouseMovedTo(const TPoint &screenPos);  // CM_MOUSEENTER/LEAVE by hit test, hint timing
    void ControlGone(TControl *control);

private:
    void EnsureHintWindow();
    void HintTimerFired();

    HWND FHandle = 0;
    std::string FTitle;
    TForm *FMainForm = nullptr;
    bool FTerminated = false;
    bool FRunning = false;
    bool FMinimized = false;
    std::vector<TForm *> FForms;
    std::vector<TForm *> FHiddenByMinimize;
    bool FShowHint = true;
    THintWindow *FHintWindow = nullptr;
    TControl *FMouseControl = nullptr;
    TControl *FHintControl = nullptr;
    class QTimer *FHintTimer = nullptr;
    class QTimer *FHideTimer = nullptr;
    TPoint FHintCursor;
};

extern TApplication *const Application;
