// The due check's one hand-off to the reminder window: called after a check that leaves reminders
// queued. The application fills it with ShowAlarm, which shows the most recently queued reminder
// unless a reminder window is already open. Unset, nothing is shown.
#pragma once

#include <functional>

extern std::function<void()> ShowAlarmHook;
