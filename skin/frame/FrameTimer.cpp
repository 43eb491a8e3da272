/*
 * Creates a TTimer owned by owner, disabled, with the given interval, whose tick calls tick and
 * ignores the sender.
 */
#include "skin/frame/FrameTimer.h"

#include "platform/ui/kernel/Timer.h"

TTimer *MakeStoppedTimer(TComponent *owner, unsigned interval, std::function<void()> tick)
{
    auto *timer = new TTimer(owner);
    timer->SetEnabled(false);
    timer->SetInterval(interval);
    timer->SetOnTimer([tick = std::move(tick)](TObject *) { tick(); });
    return timer;
}
