// ShowAlarm: the hand-off from the due check to the reminder window. It takes the most recently
// queued reminder, composes its title and its type-and-time line, plays the reminder sound (unless
// sound is off or the file is missing) and opens the reminder window. The queued id stays queued
// until the window is acknowledged.
#pragma once

#include <functional>
#include <string>

// The reminder window as the note store reaches it; the application fills both at start.
struct TAlarmWindowPort {
    std::function<bool()> IsOpen;  // a reminder window exists
    // Opens the window with the event's title and the type-and-time line and starts its slide-in.
    std::function<void(const std::string &title, const std::string &text)> Open;
};
extern TAlarmWindowPort AlarmWindowPort;

// Shows the last queued reminder when no reminder window is open; sets CurrentAlarmID.
void ShowAlarm();
