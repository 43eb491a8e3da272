// TSplitter: a bar between an aligned control and the rest; dragging it resizes that control
// (never below MinSize, never pushing the rest below MinSize) and OnMoved reports the end.
#pragma once

#include "platform/ui/kernel/Control.h"

// A splitter bar.
class TSplitter : public TGraphicControl {
public:
    explicit TSplitter(TComponent *owner);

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

    bool FDragging = false;
    TPoint FDownAt;
};
