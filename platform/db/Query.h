// TADOQuery: the framework's ADO query over SQLCipher. SQL text in the Jet dialect with named
// parameters, Open/Close, a forward cursor (First/Next/Eof/RecordCount), fields by name, and row
// changes (Edit/Insert/Post/Delete) written straight back to the one table the rows come from, keyed
// by its integer primary key. The query opens its own connection from ConnectionString and Password
// at the first Open and keeps it, so an exclusive connection string holds the file while the query
// lives.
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
class TSqliteStatement;
struct sqlite3_stmt;

enum class TDataSetState {
    dsInactive,  // closed
    dsBrowse,    // open, reading
    dsEdit,      // changing the current row until Post or Cancel
    dsInsert,    // filling a new row until Post or Cancel
};

// A query whose rows are read from the statement as the caller moves through them: opening reads
// the first row and one more, so a result of any size costs the same to open and holds two rows in
// memory. Failures of the database are EOleException, misuse of the data set EDatabaseError.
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

    void Open();   // runs the statement onto its first row; nothing when already open
    void Close();  // ends the statement and drops its rows (the connection stays)
    bool Active() const { return FState != TDataSetState::dsInactive; }
    TDataSetState State() const { return FState; }

    int RecordCount();  // counted by the database while rows remain unread, without reading them
    void First();       // back to the first row; runs the statement again once the cursor has moved
    void Next();
    bool Eof() const;
    bool Bof() const;

    TField &FieldByName(const std::string &name);  // EDatabaseError when absent
    TField *FindField(const std::string &name);    // nullptr when absent

    void Edit();    // EDatabaseError without a current row
    void Insert();  // a new empty row becomes current
    // Writes the edited or inserted row; an inserted row gets its new key and becomes current,
    // directly after the row that was.
    void Post();
    void Cancel();
    void Delete();  // deletes the current row from the table and the result; the next row becomes current

    // Used by TField.
    const TValue &FieldValue(int index) const;  // valid until the row or the state changes
    void SetFieldValue(int index, TValue value);

private:
    using Row = std::vector<TValue>;
    struct Layout {            // what a statement's columns are
        std::vector<std::string> names;
        std::string table;     // the one table every column comes from; empty when not updatable
        int keyColumn = -1;    // the column holding the table's integer primary key
    };
    void Connect();
    const Layout &LayoutOf(const std::string &sql, sqlite3_stmt *statement);
    void Bind(sqlite3_stmt *statement) const;  // the values taken at Open, by position
    void Run();                                // the statement from its start onto its first row
    bool Fetch(Row &row);                      // the statement's next row; false at its end
    void FetchAhead();                         // one row past the current one, when there is one
    void FetchRest();  // every unread row, ending the statement before the table is written
    void EndStatement();
    void RequireActive() const;
    void RequireUpdatable() const;

    std::unique_ptr<TADOConnection> FConnection;
    std::string FConnectedString;
    std::string FConnectedPassword;
    std::map<std::string, Layout> FLayouts;

    const Layout *FLayout = nullptr;
    std::deque<TField> FFields;
    std::string FSql;                  // the open statement in SQLite's dialect
    std::vector<TValue> FBindings;     // its parameter values as they were at Open
    TSqliteStatement *FStatement = nullptr;  // while it has rows left to read
    Row FRow;                          // the current row
    bool FHasRow = false;
    std::deque<Row> FAhead;            // rows read past the current one
    int FRecNo = 0;                    // the current row's position in the result
    int FCounted = -1;                 // the database's count while rows remain unread; -1 until asked
    bool FEof = true;
    bool FBof = true;
    TDataSetState FState = TDataSetState::dsInactive;
    std::vector<TValue> FBuffer;    // the row being edited or inserted
    std::vector<bool> FModified;    // which columns of FBuffer were written
};
