/*
 * Wraps a QTimer that the TTimer owns. Each setter stores its value and calls UpdateTimer, which
 * stops the QTimer and starts it again only when the timer is enabled, the interval is above 0 and
 * a handler is set.
 */
#include "platform/ui/kernel/Timer.h"

#include "platform/ui/kernel/ControlBridge_p.h"

#include <QTimer>

TTimer::TTimer(TComponent *owner) : TComponent(owner), FTimer(new QTimer())
{
    // The lambda captures this. The QTimer is deleted in the destructor, so it cannot fire for a
    // timer that is gone.
    QObject::connect(FTimer, &QTimer::timeout, [this] {
        if (OnTimer) bridge::Guarded([this] { OnTimer(this); });
    });
}

TTimer::~TTimer()
{
    delete FTimer;
}

void TTimer::SetEnabled(bool enabled)
{
    FEnabled = enabled;
    UpdateTimer();
}

void TTimer::SetInterval(unsigned ms)
{
    FInterval = ms;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent handler)
{
    OnTimer = std::move(handler);
    UpdateTimer();
}

bool TTimer::Running() const
{
    return FTimer->isActive();
}

void TTimer::UpdateTimer()
{
    FTimer->stop();
    if (FEnabled && FInterval > 0 && OnTimer) FTimer->start(static_cast<int>(FInterval));
}
