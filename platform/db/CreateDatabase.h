// Making a new database file: an unencrypted SQLite file holding the given schema. An existing file
// is never touched.
#pragma once

#include <string>

// Creates `path` and runs `schemaSql` (one or more statements) in one transaction. Returns false,
// changing nothing, when the file already exists; EOleException when it cannot be made (then no
// half-made file is left behind).
bool CreateDatabase(const std::string &path, const std::string &schemaSql);
