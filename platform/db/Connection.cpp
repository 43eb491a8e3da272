#include "platform/db/Connection.h"

#include "platform/core/FileFaults.h"
#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"
#include "platform/core/Text.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/DatabaseHold.h"
#include "platform/db/DbErrors.h"
#include "platform/db/DerivedKey.h"
#include "platform/db/JetSql.h"
#include "platform/db/Sqlite_p.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t MaxCachedStatements = 32;  // distinct statements kept prepared per connection
constexpr int ReadPieceBytes = 1 << 18;      // what a blob is read from the file in at a time

// Files SQLite would open without complaint and then fail on or damage, refused first: a zero-byte
// file (SQLite writes a new empty database into it) and, for a connection that holds the file to
// change it, a file that takes no changes or a folder that cannot take the journal every change needs.
void RefuseUnusableFile(const std::string &path, bool forChanges)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size == 0)
        throw EOleException(FileFailureText("无法打开数据库文件", path, "这是空文件（0 字节），不是数据库", ""),
                            DB_E_EMPTY_FILE);
    if (!forChanges)
        return;
    // SQLite would open a file it cannot write for reading alone, and fail at the first change.
    if (::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        throw EOleException(FileFailureText("无法写入数据库文件", path, errno), SQLITE_READONLY);
    std::string folder = ExtractFilePath(path);
    if (::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0 && (errno == EACCES || errno == EROFS))
        throw EOleException(FileFailureText("无法在数据库文件所在的文件夹中写入", folder, errno), SQLITE_READONLY);
}

// A journal left by a program that ended without closing the file (killed, or an older version
// that kept its journal) may still hold pages in the clear. Once the file is held alone and any
// unfinished transaction was rolled back by the first read, the journal holds nothing needed.
void RemoveStaleJournal(const std::string &databasePath)
{
    DeleteFile(databasePath + "-journal");
}

}  // namespace

void RemoveRekeyLeftovers(const std::string &path)
{
    for (const char *suffix : {RekeySuffix, RekeyJournalSuffix})
        DeleteFile(path + suffix);
}

std::string PasswordKeyBytes(const std::string &password) { return ToAnsi(password); }

TADOConnection::TADOConnection() = default;

TADOConnection::~TADOConnection() { Close(); }

void TADOConnection::Open()
{
    if (FDb)
        return;
    TConnectionParams params = ParseConnectionString(ConnectionString);
    FExclusive = params.Exclusive;
    OpenFile(params.DataSource, Password);
}

void TADOConnection::OpenFile(const std::string &path, const std::string &password)
{
    std::string key = PasswordKeyBytes(password);
    if (std::optional<std::string> rawKey = DerivedRawKey(path, key)) {
        try {
            OpenFileWithKey(path, *rawKey);
            return;
        } catch (const EOleException &failure) {
            if (failure.ErrorCode != OLE_E_WRONG_PASSWORD)
                throw;
            // Derived with settings other than the file's, or the password is wrong: the password
            // itself decides.
            ForgetDerivedKey();
        }
    }
    OpenFileWithKey(path, key);
}

void TADOConnection::OpenFileWithKey(const std::string &path, const std::string &key)
{
    if (path.empty())
        throw EOleException("连接字符串中没有给出数据库文件", SQLITE_CANTOPEN);
    RefuseUnusableFile(path, FExclusive);
    if (FExclusive && !AcquireDatabaseHold(path))
        throw EOleException(FileFailureText("无法打开数据库文件", path, "文件正被另一个运行中的 Mossbrook 使用，请先关闭它", ""),
                            OLE_E_FILE_IN_USE);
    sqlite3 *db = nullptr;
    // A connection serves one thread: no lock around every call into it (each read column took two).
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    auto fail = [&](int code, const std::string &doing) {
        try {
            ThrowSqlite(db, code, doing, path);
        } catch (...) {
            sqlite3_close(db);
            if (FExclusive)
                ReleaseDatabaseHold(path);
            throw;
        }
    };
    if (rc != SQLITE_OK)
        fail(rc, "无法打开数据库文件");
    sqlite3_extended_result_codes(db, 1);
    if (!key.empty() && (rc = sqlite3_key(db, key.data(), static_cast<int>(key.size()))) != SQLITE_OK)
        fail(rc, "无法用这个密码打开数据库文件");
    if (FExclusive && (rc = sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr)) != SQLITE_OK)
        fail(rc, "无法独占数据库文件");
    // Held exclusively, the default journal is kept between transactions with the pages it saved,
    // in the clear when there is no password: truncated instead, it keeps nothing once a
    // transaction ends. Sorting and temporary tables stay in memory, never in a file. Every page
    // read is checked whole: a damaged one is then a failure, where a look-up in it could find
    // nothing and the row be taken for deleted.
    if ((rc = sqlite3_exec(db, "PRAGMA journal_mode=TRUNCATE; PRAGMA temp_store=MEMORY; PRAGMA cell_size_check=ON",
                           nullptr, nullptr, nullptr)) != SQLITE_OK)
        fail(rc, "无法打开数据库文件");
    // Reading the schema checks the key; taking a write lock and keeping it holds the file alone.
    if ((rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr)) != SQLITE_OK)
        fail(rc, "无法读取数据库文件");
    if (FExclusive && (rc = sqlite3_exec(db, "BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr)) != SQLITE_OK) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        fail(rc, "无法独占数据库文件");
    }
    FDb = db;
    FPath = path;
    if (FExclusive)
        RemoveStaleJournal(path);
}

void TADOConnection::Close()
{
    FStatements.clear();
    if (FDb) {
        sqlite3_close(FDb);
        if (FExclusive)
            ReleaseDatabaseHold(FPath);
    }
    FDb = nullptr;
}

TSqliteStatement &TADOConnection::Prepared(const std::string &sql)
{
    if (!FDb)
        throw EDatabaseError("数据库没有打开");
    auto found = FStatements.find(sql);
    if (found != FStatements.end()) {
        found->second->Reset();
        return *found->second;
    }
    if (FStatements.size() >= MaxCachedStatements)  // a statement a query is still reading stays
        std::erase_if(FStatements, [](const auto &entry) { return !sqlite3_stmt_busy(entry.second->Handle()); });
    auto statement = std::make_unique<TSqliteStatement>(FDb, sql);
    return *FStatements.emplace(sql, std::move(statement)).first->second;
}

void TADOConnection::Execute(const std::string &sql)
{
    TSqliteStatement &statement = Prepared(TranslateJetSql(sql));
    while (statement.Step()) {
    }
    statement.Reset();
}

void TADOConnection::UpdateBlob(const std::string &table, const std::string &column, const std::string &keyColumn,
                                int64_t key, std::string_view bytes)
{
    TSqliteStatement &statement = Prepared("UPDATE " + QuoteName(table) + " SET " + QuoteName(column) + "=?1 WHERE " +
                                           QuoteName(keyColumn) + "=?2");
    // No bytes at all are an empty blob, not a null.
    sqlite3_bind_blob64(statement.Handle(), 1, bytes.empty() ? "" : bytes.data(), bytes.size(), SQLITE_STATIC);
    sqlite3_bind_int64(statement.Handle(), 2, key);
    RunHeld(statement);
    if (sqlite3_changes(FDb) != 1)
        throw EOleException("要修改的记录在数据库中不存在", OLE_E_ROW_NOT_LOCATED);
}

bool TADOConnection::ReadBlob(const std::string &table, const std::string &column, int64_t rowid, TStream &target)
{
    const std::string from = " FROM " + QuoteName(table) + " WHERE rowid=?1";
    // The value's kind, which SQLite tells without reading the value itself.
    TSqliteStatement &kind = Prepared("SELECT typeof(" + QuoteName(column) + ")" + from);
    sqlite3_bind_int64(kind.Handle(), 1, rowid);
    bool found = false;
    std::string type;
    try {
        if ((found = kind.Step()))
            type = reinterpret_cast<const char *>(sqlite3_column_text(kind.Handle(), 0));
    } catch (...) {
        kind.Reset();
        throw;
    }
    kind.Reset();
    if (!found || type == "null")
        return found;
    if (type != "blob" && type != "text") {
        TSqliteStatement &number = Prepared("SELECT " + QuoteName(column) + from);
        sqlite3_bind_int64(number.Handle(), 1, rowid);
        try {
            if (number.Step())
                target.WriteBuffer(sqlite3_column_text(number.Handle(), 0), sqlite3_column_bytes(number.Handle(), 0));
        } catch (...) {
            number.Reset();
            throw;
        }
        number.Reset();
        return true;
    }
    sqlite3_blob *blob = nullptr;
    if (const int rc = sqlite3_blob_open(FDb, "main", table.c_str(), column.c_str(), rowid, 0, &blob); rc != SQLITE_OK)
        ThrowSqlite(FDb, rc, "无法读取数据库文件");
    const std::unique_ptr<sqlite3_blob, int (*)(sqlite3_blob *)> closing(blob, sqlite3_blob_close);
    const int size = sqlite3_blob_bytes(blob);
    // The stream's room made at once: growing a piece at a time would copy a big blob as it grows.
    target.SetSize(std::max(target.Size(), target.Position() + size));
    std::string piece(std::min(size, ReadPieceBytes), '\0');
    for (int at = 0; at < size;) {
        const int count = std::min(size - at, ReadPieceBytes);
        if (const int rc = sqlite3_blob_read(blob, piece.data(), count, at); rc != SQLITE_OK)
            ThrowSqlite(FDb, rc, "无法读取数据库文件");
        target.WriteBuffer(piece.data(), count);
        at += count;
    }
    return true;
}

std::string TADOConnection::ExecuteScalar(const std::string &sql)
{
    TSqliteStatement &statement = Prepared(TranslateJetSql(sql));
    std::string value;
    try {
        if (statement.Step())
            if (const unsigned char *text = sqlite3_column_text(statement.Handle(), 0))
                value = reinterpret_cast<const char *>(text);
    } catch (...) {
        statement.Reset();
        throw;
    }
    statement.Reset();
    return value;
}

void TADOConnection::BeginTrans() { Execute("BEGIN"); }

void TADOConnection::CommitTrans() { Execute("COMMIT"); }

void TADOConnection::RollbackTrans()
{
    if (InTransaction())
        Execute("ROLLBACK");
}

bool TADOConnection::InTransaction() const { return FDb && !sqlite3_get_autocommit(FDb); }

void TADOConnection::ChangePassword(const std::string &newPassword, const std::string &oldPassword)
{
    if (!FDb)
        throw EDatabaseError("数据库没有打开");
    if (oldPassword != Password)
        throw EOleException("The old password is not the database password", OLE_E_WRONG_PASSWORD);
    if (PasswordKeyBytes(newPassword) == PasswordKeyBytes(oldPassword)) {
        Password = newPassword;
        return;
    }
    // Always through a copy renamed into place: SQLCipher's in-place rekey does nothing to or from
    // no key, and reports success even when its writes fail (a full disk), leaving the old key.
    std::string temporary = FPath + RekeySuffix;
    ExportTo(temporary, newPassword);
    if (FExclusive)
        KeepDatabaseHeld(FPath);  // no other copy of the program takes the file while it is replaced
    Close();
    if (!RenameFile(temporary, FPath)) {
        const int error = errno;
        DeleteFile(temporary);
        OpenFile(FPath, oldPassword);
        throw EOleException(FileFailureText("无法用新密码的副本替换数据库文件", FPath, error), SQLITE_IOERR);
    }
    // The file has the new password from here on, even if opening it again fails. The old file's
    // journal and the copy's are empty; neither belongs to the file now in place.
    Password = newPassword;
    RemoveRekeyLeftovers(FPath);
    RemoveStaleJournal(FPath);
    OpenFile(FPath, newPassword);
}

void TADOConnection::ExportTo(const std::string &path, const std::string &newPassword)
{
    DeleteFile(path);
    // An empty file is an empty database; the connection was opened without the right to create.
    int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        throw EOleException(FileFailureText("无法创建文件", path, errno), SQLITE_CANTOPEN);
    // The copy replaces the database: it gets the database's own permissions, whatever the umask.
    struct stat database {};
    if (::stat(FPath.c_str(), &database) == 0)
        ::fchmod(fd, database.st_mode & 07777);
    ::close(fd);
    FStatements.clear();
    std::string key = PasswordKeyBytes(newPassword);
    try {
        TSqliteStatement attach(FDb, "ATTACH DATABASE ?1 AS rekeyed KEY ?2");
        sqlite3_bind_text(attach.Handle(), 1, path.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_blob(attach.Handle(), 2, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        attach.Step();
        int rc = sqlite3_exec(FDb, "SELECT sqlcipher_export('rekeyed')", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            // The cause is taken before the detach, which would leave "not an error" in its place.
            try {
                ThrowSqlite(FDb, rc, "无法为修改密码复制数据库文件", FPath);
            } catch (...) {
                sqlite3_exec(FDb, "DETACH DATABASE rekeyed", nullptr, nullptr, nullptr);
                throw;
            }
        }
        rc = sqlite3_exec(FDb, "DETACH DATABASE rekeyed", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            ThrowSqlite(FDb, rc, "无法为修改密码复制数据库文件", FPath);
    } catch (...) {
        DeleteFile(path);
        throw;
    }
}
