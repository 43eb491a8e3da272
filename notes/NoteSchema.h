// The note database's one table `main` with its indexes and the stamp that proves the structure
// files agree with it, and the making of an empty database file with them (no password, so the
// first log-in is an empty password). An existing file is never replaced.
#pragma once

#include <string>

class TADOConnection;
class TADOQuery;

extern const char *const NoteSchemaSql;  // table `main`

// Creates the database at `path` (its folder is made when missing). False when the file exists;
// EOleException or EStreamError with the cause when it cannot be made.
bool CreateNoteDatabase(const std::string &path);
// Adds the indexes the store's lookups use, and the structure stamp, to a database made without
// them; EOleException when the file cannot take them. A stamp found without every one of its
// triggers is made anew with them, in one transaction.
void EnsureNoteSchema(TADOConnection &connection);
// The first column of table `main` the store works with that `query`, open on all of that table's
// columns, lacks (another program's table of that name); empty when it has them all.
std::string MissingNoteColumn(TADOQuery &query);
// The stamp has its one value and every trigger that replaces it; EOleException when the file
// cannot be read.
bool StructureStampComplete(TADOConnection &connection);
// The stamp's value, empty where a trigger that replaces it is missing; EOleException when the file
// or the stamp's table cannot be read.
std::string StructureStampValue(TADOConnection &connection);
