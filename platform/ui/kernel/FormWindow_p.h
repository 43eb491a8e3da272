// Private: a form's top-level widget, the whole window rectangle. It reports what the window
// manager did (moves, resizes, state changes, close requests, activation) and, for a frameless
// form, emulates the non-client area: it paints it through WM_NCPAINT on a window-sized canvas
// (clipped to the part being redrawn) and turns mouse input on the window into WM_NCHITTEST and
// the non-client messages, activation first on a press into an inactive window. While the form
// holds the capture, input over its client area arrives as client messages in client
// coordinates, over its frame as non-client ones.
#pragma once

#include "platform/ui/kernel/ControlBridge_p.h"

class QMouseEvent;
class TForm;

class FormWindow : public ControlSurface {
public:
    explicit FormWindow(TForm *form);

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *) override;

private:
    bool NonClientMouse(QMouseEvent *e);

    TForm *FForm;
};
