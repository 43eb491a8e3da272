// The program's start block: the application keeps its main window hidden, the main window is
// created (paths, settings, theme), then the log-in window, whose creation runs the whole log-in
// before the message loop. A failure on the way, such as a settings file that cannot be written,
// goes to the application's default handler with its cause, and the program ends instead of
// running on without its main window.
#pragma once

// False when the start failed (the program has been told to end); the message loop runs next.
bool StartProgram();
