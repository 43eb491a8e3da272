// THintWindow: the small top-most window that shows a control's hint. The application makes it
// through its replaceable hint window class; a subclass may size it (CalcHintRect), place and shape
// it (ActivateHint) and draw it (Paint), and adjust its creation parameters (CreateParams).
#pragma once

#include "platform/gfx/Geometry.h"
#include "platform/ui/WinControl.h"

#include <string>

// Window styles a hint window's creation parameters carry.
constexpr unsigned WS_POPUP = 0x80000000u;      // a pop-up window
constexpr unsigned WS_BORDER = 0x00800000u;     // a one-pixel black border
constexpr unsigned WS_CAPTION = 0x00C00000u;    // a title bar
constexpr unsigned WS_EX_TOPMOST = 0x00000008u; // above ordinary windows
constexpr unsigned WS_EX_TOOLWINDOW = 0x00000080u;  // no task-bar entry
constexpr unsigned WS_EX_LAYERED = 0x00080000u; // per-window opacity
constexpr unsigned CS_SAVEBITS = 0x0800u;       // keeps what it covers (no effect here)
constexpr unsigned CS_DROPSHADOW = 0x00020000u; // a drop shadow

// What a window is created with.
struct TCreateParams {
    unsigned Style = 0;
    unsigned ExStyle = 0;
    unsigned WindowClassStyle = 0;
};

// A hint window.
class THintWindow : public TCustomControl {
public:
    explicit THintWindow(TComponent *owner);

    // The rectangle (from 0, 0) the hint needs: the text wrapped to `maxWidth`, with margins.
    virtual TRect CalcHintRect(int maxWidth, const std::string &hint, void *data);
    // Takes the hint's text, places the window at `rect` (screen) and shows it without activating.
    virtual void ActivateHint(const TRect &rect, const std::string &hint);
    virtual void ActivateHintData(const TRect &rect, const std::string &hint, void *data);
    void ReleaseHandle();  // hides the window
    bool IsShowing() const;
    // The parameters the window was created with (CreateParams ran once, at the first show).
    const TCreateParams &Params() const { return FParams; }

protected:
    virtual void CreateParams(TCreateParams &params);
    void Paint() override;
    void ApplyParams();

private:
    TCreateParams FParams;
    bool FParamsApplied = false;
};
