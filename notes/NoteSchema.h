// The note database's one table `main` and the making of an empty database file with it (no
// password, so the first log-in is an empty password). An existing file is never touched.
#pragma once

#include <string>

extern const char *const NoteSchemaSql;  // table `main` and the index the child lookups use

// Creates the database at `path` (its folder is made when missing). False when the file exists;
// EOleException or EStreamError with the cause when it cannot be made.
bool CreateNoteDatabase(const std::string &path);
