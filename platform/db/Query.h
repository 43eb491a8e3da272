// TADOQuery: the framework's ADO query over SQLCipher. SQL text in the Jet dialect with named
// parameters, Open/Close, a cursor (First/Next/Eof/RecordCount), fields by name, and row changes
// (Edit/Insert/Post/Delete) written straight back to the one table the rows come from, keyed by its
// integer primary key. The query opens its own connection from ConnectionString and Password at the
// first Open and keeps it, so an exclusive connection string holds the file while the query lives.
#pragma once

#include "platform/core/StringList.h"
#include "platform/db/Field.h"
#include "platform/db/Parameters.h"
#include "platform/db/Value.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TADOConnection;
struct sqlite3_stmt;

enum class TDataSetState {
    dsInactive,  // closed
    dsBrowse,    // open, reading
    dsEdit,      // changing the current row until Post or Cancel
    dsInsert,    // filling a new row until Post or Cancel
};

// A query with its result rows held in memory; failures of the database are EOleException, misuse
// of the data set EDatabaseError.
class TADOQuery {
public:
    TADOQuery();
    ~TADOQuery();
    TADOQuery(const TADOQuery &) = delete;
    TADOQuery &operator=(const TADOQuery &) = delete;

    std::string ConnectionString;  // ADO form: "Provider=...;Data Source=...;Mode=..."
    std::string Password;          // the database password, applied as key bytes
    TStringList SQL;               // the statement, one or more lines
    TParameters Parameters{SQL};   // the SQL's named parameters

    TADOConnection &Connection();  // the query's own connection, opened when needed

    void Open();   // runs the statement and reads all its rows; nothing when already open
    void Close();  // drops the rows (the connection stays)
    bool Active() const { return state_ != TDataSetState::dsInactive; }
    TDataSetState State() const { return state_; }

    int RecordCount() const;
    void First();
    void Next();
    bool Eof() const;
    bool Bof() const;

    TField &FieldByName(const std::string &name);  // EDatabaseError when absent
    TField *FindField(const std::string &name);    // nullptr when absent
    int FieldCount() const { return static_cast<int>(fields_.size()); }

    void Edit();    // EDatabaseError without a current row
    void Insert();  // a new empty row becomes current
    void Post();    // writes the edited or inserted row; an inserted row gets its new key
    void Cancel();
    void Delete();  // deletes the current row from the table and the result

    // Used by TField.
    TValue FieldValue(int index) const;
    void SetFieldValue(int index, const TValue &value);

private:
    struct Layout {            // what a statement's columns are
        std::vector<std::string> names;
        std::string table;     // the one table every column comes from; empty when not updatable
        int keyColumn = -1;    // the column holding the table's integer primary key
    };
    void Connect();
    const Layout &LayoutOf(const std::string &sql, sqlite3_stmt *statement);
    void RequireActive() const;
    void RequireUpdatable() const;

    std::unique_ptr<TADOConnection> connection_;
    std::string connectedString_;
    std::string connectedPassword_;
    std::map<std::string, Layout> layouts_;

    const Layout *layout_ = nullptr;
    std::deque<TField> fields_;
    std::vector<std::vector<TValue>> rows_;
    size_t current_ = 0;
    bool eof_ = true;
    bool bof_ = true;
    TDataSetState state_ = TDataSetState::dsInactive;
    std::vector<TValue> buffer_;    // the row being edited or inserted
    std::vector<bool> modified_;    // which columns of buffer_ were written
};
