// TADOConnection: one open SQLCipher database file, opened from an ADO connection string and a
// password given apart as key bytes (never inside SQL or the connection string). An exclusive
// connection holds the file alone until it closes, as Jet's "Share Deny Read|Share Deny Write" did.
// Also changes the database password: rekey between two non-empty passwords, an export into a new
// file renamed into place when either side is empty.
#pragma once

#include <map>
#include <memory>
#include <string>

struct sqlite3;
class TSqliteStatement;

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
    // another connection 0x80004005.
    void Open();
    void Close();
    bool Connected() const { return db_ != nullptr; }

    void Execute(const std::string &sql);  // one statement in the Jet dialect
    // Many changes as one: written to the disk once, at CommitTrans.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool InTransaction() const;
    // Changes the password of the open database; oldPassword must be the one it was opened with.
    // The connection stays open with the new password.
    void ChangePassword(const std::string &newPassword, const std::string &oldPassword);

    sqlite3 *Handle() const { return db_; }
    // A prepared statement for SQL already in SQLite's dialect, kept for reuse by later calls.
    TSqliteStatement &Prepared(const std::string &sql);

private:
    void OpenFile(const std::string &path, const std::string &password);
    void ExportTo(const std::string &path, const std::string &newPassword);

    sqlite3 *db_ = nullptr;
    std::string path_;
    bool exclusive_ = false;
    std::map<std::string, std::unique_ptr<TSqliteStatement>> statements_;
};

// The bytes a password reaches SQLCipher as: its 8-bit (code page 936) form.
std::string PasswordKeyBytes(const std::string &password);
