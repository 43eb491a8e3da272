#include "platform/db/Sqlite_p.h"

#include "platform/core/FileFaults.h"
#include "platform/core/SysUtils.h"
#include "platform/db/DbErrors.h"

#include <cerrno>

namespace {

// A failure inside an SQL function (the export a password change makes) arrives as a plain error
// that carries the text of the real one.
int CodeOfFailure(int code, const std::string &detail)
{
    if ((code & 0xFF) != SQLITE_ERROR)
        return code;
    for (int real : {SQLITE_FULL, SQLITE_IOERR, SQLITE_CANTOPEN, SQLITE_READONLY, SQLITE_BUSY, SQLITE_LOCKED})
        if (detail == sqlite3_errstr(real))
            return real;
    return code;
}

// The cause of an SQLite failure in the words a file's failure uses: the system's own error when
// SQLite kept one, else what the code itself means. Never empty: SQLite's own text is only detail.
std::string SqliteCauseInWords(sqlite3 *db, int code)
{
    const int systemError = db ? sqlite3_system_errno(db) : 0;
    switch (code & 0xFF) {
    case SQLITE_FULL:
        return CauseInWords(ENOSPC);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return CauseInWords(EBUSY);
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return CauseInWords(systemError ? systemError : EACCES);
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR: {
        const std::string words = CauseInWords(systemError);
        return !words.empty() ? words : CauseInWords((code & 0xFF) == SQLITE_IOERR ? EIO : ENOENT);
    }
    case SQLITE_NOMEM:
        return CauseInWords(ENOMEM);
    case SQLITE_CORRUPT:
        return "文件已损坏（不完整或内容被改动）";
    case SQLITE_NOTADB:
        return "这不是数据库文件，或者密码不对";
    case SQLITE_ERROR:
        // The program's statements are fixed: what fails to run names a table or column it lacks.
        return "数据库中没有程序要用的表或列，它可能不是本程序的数据库";
    case SQLITE_CONSTRAINT:
        return "要写入的数据与数据库中已有的冲突（例如编号重复）";
    case SQLITE_TOOBIG:
        return "内容太大，超出了数据库能保存的大小";
    case SQLITE_MISMATCH:
        return "数据与数据库中这一列的类型不符";
    case SQLITE_SCHEMA:
        return "数据库的结构在操作期间被改变";
    case SQLITE_INTERRUPT:
    case SQLITE_ABORT:
        return "操作被中断";
    case SQLITE_NOLFS:
        return "系统不支持这么大的文件";
    default:
        return "数据库程序库报告了错误";
    }
}

}  // namespace

void ThrowSqlite(sqlite3 *db, int rc, const std::string &doing, const std::string &path, const std::string &statement)
{
    std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    int code = db ? sqlite3_extended_errcode(db) : rc;
    if ((code & 0xFF) != (rc & 0xFF)) {
        code = rc;  // the connection's last error is not this one
        detail = sqlite3_errstr(rc);
    }
    const std::string cause = SqliteCauseInWords(db, CodeOfFailure(code, detail));
    if (!statement.empty())
        detail += " (" + TrimRight(statement) + ")";  // without the line break the SQL text ends in
    const char *file = db && path.empty() ? sqlite3_db_filename(db, "main") : nullptr;
    const std::string named = file ? file : path;
    throw EOleException(FileFailureText(doing, named, cause, detail), OleCodeOfSqlite(code));
}

TSqliteStatement::TSqliteStatement(sqlite3 *db, const std::string &sql) : FDb(db)
{
    int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &FStmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(FStmt);
        FStmt = nullptr;
        ThrowSqlite(db, rc, "无法读取数据库文件", {}, sql);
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
    const bool reading = sqlite3_stmt_readonly(FStmt);
    sqlite3_reset(FStmt);
    ThrowSqlite(FDb, rc, reading ? "无法读取数据库文件" : "无法写入数据库文件", {}, sqlite3_sql(FStmt));
}

void TSqliteStatement::Reset()
{
    sqlite3_reset(FStmt);
    sqlite3_clear_bindings(FStmt);
}

void RunHeld(TSqliteStatement &statement)
{
    try {
        statement.Step();
    } catch (...) {
        statement.Reset();
        throw;
    }
    statement.Reset();
}

std::string QuoteName(const std::string &name) { return "\"" + StringReplaceAll(name, "\"", "\"\"") + "\""; }
