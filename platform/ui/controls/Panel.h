// TPanel: a container with a raised or lowered bevel and a centred caption; TGroupBox: a container
// with an etched frame and its caption in the top edge. Children align inside the frames.
#pragma once

#include "platform/ui/controls/Label.h"
#include "platform/ui/kernel/WinControl.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// A panel.
class TPanel : public TCustomControl {
public:
    explicit TPanel(TComponent *owner);

    void SetBevelOuter(TBevelCut cut);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);

protected:
    void Paint() override;
    void AdjustClientRect(TRect &rect) const override;

private:
    TBevelCut FBevelOuter = bvRaised;
    TAlignment FAlignment = taCenter;
};

// A group box.
class TGroupBox : public TCustomControl {
public:
    explicit TGroupBox(TComponent *owner);

protected:
    void Paint() override;
    void AdjustClientRect(TRect &rect) const override;
};
