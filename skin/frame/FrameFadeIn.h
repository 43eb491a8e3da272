// The skinned frame's fade-in: a form shown with alpha blending or its animation starts
// transparent (or at its blend value) and steps up to its opacity on a timer.
#pragma once

class TbsSkinFrame;
class TTimer;

// One per frame, owned by it; the timer is a component of the frame.
class TbsFrameFadeIn {
public:
    explicit TbsFrameFadeIn(TbsSkinFrame &frame);

    // At each showing: nothing unless the frame blends or animates.
    void Start();
    void Step();

private:
    int Target() const;  // the opacity the fade ends at
    void Finish();       // the target reached

    TbsSkinFrame &FFrame;
    TTimer *FTimer;
    int FAlpha = 0;
};
