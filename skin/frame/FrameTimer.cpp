#include "skin/frame/FrameTimer.h"

#include "platform/ui/Timer.h"

TTimer *MakeStoppedTimer(TComponent *owner, unsigned interval, std::function<void()> tick)
{
    auto *timer = new TTimer(owner);
    timer->SetEnabled(false);
    timer->SetInterval(interval);
    timer->SetOnTimer([tick = std::move(tick)](TObject *) { tick(); });
    return timer;
}
