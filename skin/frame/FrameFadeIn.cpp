/*
 * Raises a frame's form opacity step by step from a stopped timer until it reaches the target,
 * then drops layering once the form is fully opaque. Start runs at each showing and sets the
 * starting alpha. Step is the timer's callback.
 */
#include "skin/frame/FrameFadeIn.h"

#include <algorithm>

#include "platform/ui/kernel/Timer.h"
#include "skin/data/WinProbes.h"
#include "skin/frame/FrameTimer.h"
#include "skin/frame/SkinFrame.h"

namespace {

constexpr unsigned kFadeInterval = 5;
// From 0 to a target of 255 this takes 26 ticks; the last tick is clamped from 260 down to 255.
constexpr int kFadeStep = 10;

}  // namespace

TbsFrameFadeIn::TbsFrameFadeIn(TbsSkinFrame &frame)
    : FFrame(frame), FTimer(MakeStoppedTimer(&frame, kFadeInterval, [this] { Step(); }))
{
}

int TbsFrameFadeIn::Target() const { return FFrame.AlphaBlend() ? FFrame.AlphaBlendValue() : 255; }

void TbsFrameFadeIn::Start()
{
    // A frame that neither blends nor animates is left unlayered and untouched.
    if (!FFrame.AlphaBlend() && !FFrame.AlphaBlendAnimation) return;
    SetWindowLayered(FFrame.Form().Handle(), true);
    // Without animation the alpha jumps straight to the target, the timer stays off and Finish
    // runs at once.
    FAlpha = FFrame.AlphaBlendAnimation ? 0 : Target();
    SetAlphaBlendTransparent(FFrame.Form().Handle(), FAlpha);
    FTimer->SetEnabled(FFrame.AlphaBlendAnimation);
    if (!FFrame.AlphaBlendAnimation) Finish();
}

void TbsFrameFadeIn::Step()
{
    FAlpha = std::min(Target(), FAlpha + kFadeStep);
    SetAlphaBlendTransparent(FFrame.Form().Handle(), FAlpha);
    if (FAlpha >= Target()) {
        FTimer->SetEnabled(false);
        Finish();
    }
}

void TbsFrameFadeIn::Finish()
{
    // Faded in to full opacity the window needs no layering any more.
    if (Target() == 255) SetWindowLayered(FFrame.Form().Handle(), false);
}
