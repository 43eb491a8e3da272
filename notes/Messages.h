// How the note store shows its messages (log-in and password-change results): one replaceable
// function that the application points at its modal message boxes. Tests replace it to read the
// texts. While unset, a message goes to standard error.
#pragma once

#include <functional>
#include <string>

enum class TNoteMessageKind {
    Information,  // information box, OK
    Warning,      // warning box, OK
    Error,        // error box, OK
};

extern std::function<void(TNoteMessageKind kind, const std::string &text)> ShowNoteMessageHook;

void ShowNoteMessage(TNoteMessageKind kind, const std::string &text);
