// TADOConnection: one open SQLCipher database file, opened from an ADO connection string and a
// password given apart as key bytes (never inside SQL or the connection string). An exclusive
// connection holds the file alone until it closes, as Jet's "Share Deny Read|Share Deny Write" did.
// Also changes the database password: an export into a new file renamed into place.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
class TSqliteStatement;
class TStream;

// An open database; every failure is an EOleException carrying its code.
class TADOConnection {
public:
    TADOConnection();
    ~TADOConnection();
    TADOConnection(const TADOConnection &) = delete;
    TADOConnection &operator=(const TADOConnection &) = delete;

    std::string ConnectionString;  // "Data Source=...;Mode=..."
    std::string Password;          // the database password as typed (UTF-8); empty for none

    // Opens the file (never creates it), applies the key, checks the key by reading the schema and,
    // when exclusive, takes the file's lock at once. A wrong key is 0x80040E4D, a file held by
    // another connection 0x80004005, a zero-byte file DB_E_EMPTY_FILE (left untouched) and, when
    // exclusive, a folder that cannot be written SQLite's read-only code.
    void Open();
    void Close();

    void Execute(const std::string &sql);  // one statement in the Jet dialect
    // Stores `bytes` as the blob in `column` of the row of `table` whose integer key in `keyColumn`
    // is `key`, read where they are held: a big blob is not copied on its way to the file.
    // EOleException OLE_E_ROW_NOT_LOCATED when no row has the key.
    void UpdateBlob(const std::string &table, const std::string &column, const std::string &keyColumn, int64_t key,
                    std::string_view bytes);
    // Writes the blob or text in `column` of the row of `table` whose rowid is `rowid` to `target`
    // at its position, read from the file a piece at a time: a big blob is not held whole anywhere
    // but in the stream. Nothing for a null, a number as its text; false when there is no such row.
    bool ReadBlob(const std::string &table, const std::string &column, int64_t rowid, TStream &target);
    // The first column of the first row a query in the Jet dialect gives, as text; empty when it
    // gives no row. Leaves every query's current row where it was.
    std::string ExecuteScalar(const std::string &sql);
    // Many changes as one: written to the disk once, at CommitTrans.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool InTransaction() const;
    // Changes the password of the open database; oldPassword must be the one it was opened with.
    // The connection stays open with the new password. On failure the file keeps the old one,
    // unless Password already names the new one (the change was made, but reopening failed).
    void ChangePassword(const std::string &newPassword, const std::string &oldPassword);

    sqlite3 *Handle() const { return FDb; }
    // A prepared statement for SQL already in SQLite's dialect, kept for reuse by later calls.
    TSqliteStatement &Prepared(const std::string &sql);

private:
    void OpenFile(const std::string &path, const std::string &password);
    void OpenFileWithKey(const std::string &path, const std::string &key);  // key bytes or raw key data
    void ExportTo(const std::string &path, const std::string &newPassword);

    sqlite3 *FDb = nullptr;
    std::string FPath;
    bool FExclusive = false;
    std::map<std::string, std::unique_ptr<TSqliteStatement>> FStatements;
};

// A password change to or from no password copies the database into the file of the database's
// name with this suffix (with SQLite's journal beside it) and renames the copy into place.
inline constexpr const char *RekeySuffix = ".rekey";
inline constexpr const char *RekeyJournalSuffix = ".rekey-journal";
// Removes a copy (and its journal) that a change cut short by a crash left behind: it may be the
// database without its password.
void RemoveRekeyLeftovers(const std::string &databasePath);

// The bytes a password reaches SQLCipher as: its 8-bit (code page 936) form.
std::string PasswordKeyBytes(const std::string &password);
