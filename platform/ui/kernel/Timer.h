// TTimer: runs OnTimer every Interval milliseconds while Enabled. An interval of 0 does not run;
// every change of Enabled, Interval or OnTimer starts the wait afresh.
#pragma once

#include "platform/ui/kernel/Component.h"

class QTimer;

// A repeating timer on the message loop.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent *owner);
    ~TTimer() override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    unsigned Interval() const { return FInterval; }
    void SetInterval(unsigned ms);
    bool Running() const;  // the timer is actually counting (enabled, interval above 0, a handler)

    TNotifyEvent OnTimer;
    void SetOnTimer(TNotifyEvent handler);

private:
    void UpdateTimer();

    bool FEnabled = true;
    unsigned FInterval = 1000;
    QTimer *FTimer;
};
