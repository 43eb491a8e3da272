// TSplitter: a bar between an aligned control and the rest; dragging it resizes that control
// (never below MinSize, never pushing the rest below MinSize) and OnMoved reports the end; Esc
// during the drag gives the control back its size at the press.
#pragma once

#include "platform/ui/kernel/Control.h"

#include <memory>

class EscapeWatch;

// A splitter bar.
class TSplitter : public TGraphicControl {
public:
    explicit TSplitter(TComponent *owner);
    ~TSplitter() override;

    int MinSize = 30;  // the smallest size either side keeps
    TNotifyEvent OnMoved;
    // The control this splitter resizes: the one aligned to the same side just before it.
    TControl *ResizedControl() const;
    // Moves the splitter by `delta` pixels as a drag would, and reports OnMoved.
    void MoveBy(int delta);

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void Dispatch(TMessage &m) override;

private:
    void ResizeBy(int delta);
    void StopSizing();
    void CancelSizing();  // Esc: the control goes back to its size at the press
    int ResizedSize() const;

    bool FDragging = false;
    TPoint FDownAt;
    int FSizeAtPress = -1;  // -1: no control to give its size back to
    std::unique_ptr<EscapeWatch> FEscapeWatch;  // on the application during a drag: Esc, whatever has the focus
};
