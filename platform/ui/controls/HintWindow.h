// THintWindow: the small top-most window that shows a control's hint. The application makes it
// through its replaceable hint window class; a subclass may size it (CalcHintRect), place and shape
// it (ActivateHint) and draw it (Paint), and adjust its creation parameters (CreateParams), which
// make it a pop-up of the program's own once, at its first show.
#pragma once

#include "platform/gfx/Geometry.h"
#include "platform/ui/kernel/WinControl.h"

#include <string>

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

protected:
    void CreateParams(TCreateParams &params) override;
    void Paint() override;
};
