#include "platform/db/Sqlite_p.h"

#include "platform/db/DbErrors.h"

void ThrowSqlite(sqlite3 *db, int rc, const std::string &doing)
{
    std::string cause = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    int code = db ? sqlite3_extended_errcode(db) : rc;
    if ((code & 0xFF) != (rc & 0xFF))
        code = rc;  // the connection's last error is not this one
    throw EOleException(doing + ": " + cause, OleCodeOfSqlite(code));
}

TSqliteStatement::TSqliteStatement(sqlite3 *db, const std::string &sql) : FDb(db)
{
    int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &FStmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(FStmt);
        FStmt = nullptr;
        ThrowSqlite(db, rc, "Cannot prepare \"" + sql + "\"");
    }
}

TSqliteStatement::~TSqliteStatement() { sqlite3_finalize(FStmt); }

bool TSqliteStatement::Step()
{
    int rc = sqlite3_step(FStmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    sqlite3_reset(FStmt);
    ThrowSqlite(FDb, rc, "Cannot run \"" + std::string(sqlite3_sql(FStmt)) + "\"");
}

void TSqliteStatement::Reset()
{
    sqlite3_reset(FStmt);
    sqlite3_clear_bindings(FStmt);
}
