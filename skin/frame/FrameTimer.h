// The timers of the frame and its menus: made stopped, with their interval and tick.
#pragma once

#include <functional>

class TComponent;
class TTimer;

TTimer *MakeStoppedTimer(TComponent *owner, unsigned interval, std::function<void()> tick);
