// SQLCipher's C interface with its key functions switched on, and the small pieces the connection
// and the query share: a statement handle that finalises itself and the one place that turns an
// SQLite failure into an EOleException.
#pragma once

#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1  // declares sqlite3_key and sqlite3_rekey
#endif
#include <sqlite3.h>

#include <string>

// A table's or a column's name as SQL takes it, quoted.
std::string QuoteName(const std::string &name);

// Raises EOleException with the code's OLE mapping and a message in the program's words: what was
// being done, the database file (`path`, else the connection's own), the cause, then SQLite's text
// and the statement that failed.
[[noreturn]] void ThrowSqlite(sqlite3 *db, int rc, const std::string &doing, const std::string &path = {},
                              const std::string &statement = {});

// A prepared statement owned by one holder.
class TSqliteStatement {
public:
    TSqliteStatement() = default;
    TSqliteStatement(sqlite3 *db, const std::string &sql);  // EOleException when it does not prepare
    ~TSqliteStatement();
    TSqliteStatement(const TSqliteStatement &) = delete;
    TSqliteStatement &operator=(const TSqliteStatement &) = delete;

    sqlite3_stmt *Handle() const { return FStmt; }
    // Steps to the end; EOleException on failure. Returns false when there is no further row.
    bool Step();
    void Reset();

private:
    sqlite3 *FDb = nullptr;
    sqlite3_stmt *FStmt = nullptr;
};

// Steps a statement whose values are bound where they are held, then resets it (which clears the
// bindings) whether the step succeeds or throws, so it keeps no pointer into them.
void RunHeld(TSqliteStatement &statement);
