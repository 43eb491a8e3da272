/*
 * Defines the single global hand-off, empty until the application assigns it.
 */
#include "notes/AlarmHook.h"

std::function<void()> ShowAlarmHook;
