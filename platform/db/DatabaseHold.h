// Keeps a database this process's own across the moment between two of its connections. The
// log-in check closes its connection before the note store opens the next one; a second copy of
// the program started at the same moment would pass its own check in that gap and then find the
// file locked under it. Every exclusive connection holds its database's folder with an advisory
// lock (which SQLite's own locks on the file never meet); the hold ends when the last of this
// process's connections to it closes, unless it is kept for the next one.
#pragma once

#include <string>

// Takes or shares this process's hold on the database at `path` for one exclusive connection;
// false when another process holds it. Nothing blocks.
bool AcquireDatabaseHold(const std::string &path);
// One connection is done with it; the last one lets it go, unless it was kept.
void ReleaseDatabaseHold(const std::string &path);
// The hold outlives this process's connections until the next one to the database opens.
void KeepDatabaseHeld(const std::string &path);
