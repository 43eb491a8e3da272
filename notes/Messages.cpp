/*
 * Hands kind and text to the hook when set; the standard-error fallback prints the text alone,
 * without its kind.
 */
#include "notes/Messages.h"

#include <cstdio>

std::function<void(TNoteMessageKind kind, const std::string &text)> ShowNoteMessageHook;

void ShowNoteMessage(TNoteMessageKind kind, const std::string &text)
{
    if (ShowNoteMessageHook)
        ShowNoteMessageHook(kind, text);
    else
        std::fprintf(stderr, "Mossbrook: %s\n", text.c_str());
}
