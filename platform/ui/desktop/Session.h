// The end of the user's session. A log-out or a shutdown ends the program through the session
// manager (Qt's commit-data request) or with SIGTERM or SIGHUP (logind, systemd, a closed
// terminal); SIGINT and SIGQUIT (Ctrl+C, Ctrl+\ in the terminal) end it the same way. Each
// reaches the main form as WM_ENDSESSION on the GUI thread, once, and the application then ends. Nothing can be asked of the user at that moment.
#pragma once

// Installs the signal handlers and listens to the session manager; once per program.
void WatchSessionEnd();
// What the watchers call: WM_ENDSESSION (wParam 1) to the main form, then the application ends.
// Open dialogs are dismissed, so none holds the program. Nothing once the application has been told
// to end.
void EndSession();
