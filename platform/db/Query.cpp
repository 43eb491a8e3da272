/*
 * Runs SQLite statements behind the data-set interface. Open translates and prepares the SQL,
 * copies parameter values by position and caches the column layout; Run steps onto the first row
 * and reads one row ahead into FAhead, and Next moves rows out of FAhead while Fetch refills it.
 * Edits go into FBuffer, with FModified marking the written columns. Post and Delete first read
 * the rest of the result, ending the open statement before the table is written, then build an
 * INSERT, UPDATE or DELETE keyed on the layout's integer key column.
 */
#include "platform/db/Query.h"

#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"
#include "platform/db/Connection.h"
#include "platform/db/DbErrors.h"
#include "platform/db/JetSql.h"
#include "platform/db/Sqlite_p.h"

namespace {

// Each storage class maps to one TValue kind: integers as int64, text with its byte length so
// embedded zero bytes survive, and NULL or any other type as a null value.
TValue ReadColumn(sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return TValue(static_cast<int64_t>(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return TValue(sqlite3_column_double(statement, column));
    case SQLITE_TEXT:
        return TValue(std::string(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                                  static_cast<size_t>(sqlite3_column_bytes(statement, column))));
    case SQLITE_BLOB: {
        const char *bytes = static_cast<const char *>(sqlite3_column_blob(statement, column));
        // A zero-length blob can come back as a null pointer; the empty literal keeps the string
        // constructor valid with length 0.
        return TValue::FromBlob(std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(statement, column))));
    }
    default:
        return TValue();
    }
}

// Binds a copy of the value, or with `held` the value itself, which must then stay unchanged until
// the statement has run and its bindings are cleared.
void BindValue(sqlite3_stmt *statement, int index, const TValue &value, bool held = false)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes at bind time; SQLITE_STATIC makes it read the
    // caller's buffer when the statement runs.
    const sqlite3_destructor_type lifetime = held ? SQLITE_STATIC : SQLITE_TRANSIENT;
    switch (value.GetKind()) {
    case TValue::Kind::Null:
        sqlite3_bind_null(statement, index);
        break;
    case TValue::Kind::Integer:
        sqlite3_bind_int64(statement, index, value.AsInt64());
        break;
    case TValue::Kind::Float:
        sqlite3_bind_double(statement, index, value.AsFloat());
        break;
    case TValue::Kind::Text: {
        const std::string_view text = value.Bytes();
        sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), lifetime);
        break;
    }
    case TValue::Kind::Blob: {
        const std::string_view bytes = value.Bytes();
        sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()), lifetime);
        break;
    }
    }
}

}  // namespace

TADOQuery::TADOQuery() = default;

TADOQuery::~TADOQuery() = default;

void TADOQuery::Connect()
{
    // A changed connection string or password needs a new connection, and the cached layouts go
    // with the old one.
    if (FConnection && (FConnectedString != ConnectionString || FConnectedPassword != Password)) {
        Close();  // its rows belong to the old connection
        FConnection.reset();
        FLayouts.clear();
    }
    if (FConnection)
        return;
    auto connection = std::make_unique<TADOConnection>();
    connection->ConnectionString = ConnectionString;
    connection->Password = Password;
    connection->Open();
    // The connection is kept only once Open has returned, so a failed open leaves none and the
    // next call tries again.
    FConnection = std::move(connection);
    FConnectedString = ConnectionString;
    FConnectedPassword = Password;
}

TADOConnection &TADOQuery::Connection()
{
    Connect();
    return *FConnection;
}

const TADOQuery::Layout &TADOQuery::LayoutOf(const std::string &sql, sqlite3_stmt *statement)
{
    // Layouts are cached by SQL text, so a statement's columns are described once per connection.
    auto found = FLayouts.find(sql);
    if (found != FLayouts.end())
        return found->second;
    Layout layout;
    int count = sqlite3_column_count(statement);
    for (int i = 0; i < count; ++i) {
        layout.names.emplace_back(sqlite3_column_name(statement, i));
        const char *table = sqlite3_column_table_name(statement, i);
        const char *database = sqlite3_column_database_name(statement, i);
        // A computed column (no table) or one from a table other than column 0's makes the whole
        // result read-only: the key is dropped and the inner loop only collects the remaining
        // names. For example, SELECT a.id, b.name FROM a JOIN b stops at column 1.
        if (!table || !database || (i > 0 && layout.table != table)) {
            layout.table.clear();
            layout.keyColumn = -1;
            for (++i; i < count; ++i)
                layout.names.emplace_back(sqlite3_column_name(statement, i));
            break;
        }
        layout.table = table;
        const char *origin = sqlite3_column_origin_name(statement, i);
        const char *type = nullptr;
        int primaryKey = 0;
        // Only a column whose declared type is INTEGER and that belongs to the primary key is
        // taken as the key; when several qualify, the last one is kept.
        if (origin && sqlite3_table_column_metadata(FConnection->Handle(), database, table, origin, &type, nullptr,
                                                    nullptr, &primaryKey, nullptr) == SQLITE_OK &&
            primaryKey && type && SameText(type, "INTEGER"))
            layout.keyColumn = i;
    }
    return FLayouts.emplace(sql, std::move(layout)).first->second;
}

void TADOQuery::Open()
{
    // Because an open query ignores Open, changed SQL or parameters take effect only after Close.
    if (Active())
        return;
    Connect();
    std::string sql = TranslateJetSql(SQL.Text());
    TSqliteStatement &statement = FConnection->Prepared(sql);
    sqlite3_stmt *handle = statement.Handle();
    std::vector<TValue> bindings;
    int parameterCount = sqlite3_bind_parameter_count(handle);
    // SQLite numbers parameters from 1 and reports each name with its colon, which name + 1 drops
    // before the lookup; an unnamed or unknown parameter binds null.
    for (int i = 1; i <= parameterCount; ++i) {
        const char *name = sqlite3_bind_parameter_name(handle, i);
        TParameter *parameter = name ? Parameters.FindParam(name + 1) : nullptr;
        // Values are copied here, so later parameter changes do not reach this result, not even
        // when First reruns it.
        bindings.push_back(parameter ? parameter->Value : TValue());
    }
    FSql = std::move(sql);
    FBindings = std::move(bindings);
    // This pointer into FLayouts stays valid because Connect clears the map only after Close has
    // reset it.
    FLayout = &LayoutOf(FSql, handle);
    try {
        Run();
    } catch (...) {
        // A failing first step leaves the query closed rather than half open.
        Close();
        throw;
    }
    // Fields are rebuilt on every Open, and Close clears them, so TField pointers handed out
    // earlier do not outlive either.
    FFields.clear();
    for (size_t c = 0; c < FLayout->names.size(); ++c)
        FFields.emplace_back(*this, static_cast<int>(c), FLayout->names[c]);
    FState = TDataSetState::dsBrowse;
}

void TADOQuery::Bind(sqlite3_stmt *statement) const
{
    for (size_t i = 0; i < FBindings.size(); ++i)
        BindValue(statement, static_cast<int>(i + 1), FBindings[i]);
}

void TADOQuery::Run()
{
    // The previous run's statement is reset first, so stepping starts at the result's beginning
    // with fresh bindings.
    EndStatement();
    FAhead.clear();
    // -1 marks the database count as not yet asked for during this run.
    FCounted = -1;
    FStatement = &FConnection->Prepared(FSql);
    Bind(FStatement->Handle());
    FHasRow = Fetch(FRow);
    // After Run, row 0 is current and at most one row waits in FAhead; Eof is set only for an
    // empty result.
    FRecNo = 0;
    FetchAhead();
    FBof = true;
    FEof = !FHasRow;
}

bool TADOQuery::Fetch(Row &row)
{
    if (!FStatement)
        return false;
    try {
        // At the end of the result the statement is reset at once, so a null FStatement means
        // every row has been read; a failing step resets it too before rethrowing.
        if (!FStatement->Step()) {
            EndStatement();
            return false;
        }
    } catch (...) {
        EndStatement();
        throw;
    }
    sqlite3_stmt *handle = FStatement->Handle();
    size_t columns = FLayout->names.size();
    row.clear();
    row.reserve(columns);
    // Only the layout's columns are read, in order, so row indices match the TField indices.
    for (size_t c = 0; c < columns; ++c)
        row.push_back(ReadColumn(handle, static_cast<int>(c)));
    return true;
}

void TADOQuery::FetchAhead()
{
    // Reading one row ahead answers Eof at once, and a one-row result (a find by id) ends its
    // statement on opening, before the change that usually follows.
    Row row;
    // The guard refills only an empty queue, so browsing holds at most one row ahead.
    if (FAhead.empty() && Fetch(row))
        FAhead.push_back(std::move(row));
}

void TADOQuery::FetchRest()
{
    // A change to the table while the statement still reads could move rows under it (a changed
    // key met again further on): the rest of the result is taken as it stands first.
    Row row;
    while (Fetch(row))
        FAhead.push_back(std::move(row));
}

void TADOQuery::EndStatement()
{
    // Reset also clears the bindings, so the next Run binds its values afresh.
    if (FStatement)
        FStatement->Reset();
    FStatement = nullptr;
}

void TADOQuery::Close()
{
    EndStatement();
    FState = TDataSetState::dsInactive;
    FRow.clear();
    FHasRow = false;
    FAhead.clear();
    FRecNo = 0;
    FCounted = -1;
    FBindings.clear();
    FFields.clear();
    FBuffer.clear();
    FModified.clear();
    FLayout = nullptr;
    FEof = FBof = true;
}

void TADOQuery::RequireActive() const
{
    if (!Active())
        throw EDatabaseError("数据库查询没有打开，无法进行这个操作");
}

void TADOQuery::RequireUpdatable() const
{
    // Edit, Insert and Delete need one source table and its integer key, because Post and Delete
    // address rows by that key.
    if (FLayout->table.empty() || FLayout->keyColumn < 0)
        throw EDatabaseError("The rows of this query cannot be changed: they need one table and its integer key");
}

int TADOQuery::RecordCount()
{
    RequireActive();
    // Once the statement has ended, every row is in memory: rows passed + current + read ahead. On
    // row 2 with one row ahead, that gives 2 + 1 + 1 = 4.
    if (!FStatement)
        return FRecNo + (FHasRow ? 1 : 0) + static_cast<int>(FAhead.size());
    // Rows remain unread and nothing was written since Open (a change reads them all first): the
    // database counts the same result without handing over its rows.
    if (FCounted < 0) {
        // The count wraps the same SQL with the Open-time bindings, so it counts the same result,
        // and FCounted keeps it until the next Run.
        TSqliteStatement &count = FConnection->Prepared("SELECT count(*) FROM (" + FSql + ")");
        Bind(count.Handle());
        try {
            count.Step();
        } catch (...) {
            count.Reset();
            throw;
        }
        FCounted = sqlite3_column_int(count.Handle(), 0);
        count.Reset();
    }
    return FCounted;
}

void TADOQuery::First()
{
    RequireActive();
    // Moving the cursor drops an unposted edit or insert without writing it.
    Cancel();
    // The statement needs rerunning only once the cursor has left row 0; on row 0 the held first
    // row is still current.
    if (FRecNo > 0) {
        Run();
        return;
    }
    FBof = true;
    FEof = !FHasRow;
}

void TADOQuery::Next()
{
    RequireActive();
    Cancel();
    // When a row is already waiting, this call does nothing; the second call keeps one row ahead
    // of the new current row.
    FetchAhead();
    if (FAhead.empty()) {
        // On the last row, Next sets Eof but leaves that row current.
        FEof = true;
        return;
    }
    FRow = std::move(FAhead.front());
    FAhead.pop_front();
    FHasRow = true;
    ++FRecNo;
    FBof = false;
    FetchAhead();
}

bool TADOQuery::Eof() const { return !Active() || FEof; }

bool TADOQuery::Bof() const { return !Active() || FBof; }

TField *TADOQuery::FindField(const std::string &name)
{
    for (TField &field : FFields)
        if (SameText(field.FieldName(), name))
            return &field;
    return nullptr;
}

TField &TADOQuery::FieldByName(const std::string &name)
{
    if (TField *field = FindField(name))
        return *field;
    throw EDatabaseError("Field '" + name + "' not found");
}

const TValue &TADOQuery::FieldValue(int index) const
{
    // A shared static null is returned when there is no row, so the returned reference stays
    // valid.
    static const TValue none;
    size_t column = static_cast<size_t>(index);
    // During an edit or insert, the buffer is read, so a field shows the values set so far.
    if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert)
        return FBuffer[column];
    if (!Active() || !FHasRow)
        return none;
    return FRow[column];
}

void TADOQuery::SetFieldValue(int index, TValue value)
{
    if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert)
        throw EDatabaseError("Dataset not in edit or insert mode");
    FBuffer[static_cast<size_t>(index)] = std::move(value);
    // Only columns marked here go into Post's statement; unwritten columns keep their stored
    // values or the table's defaults.
    FModified[static_cast<size_t>(index)] = true;
}

void TADOQuery::Edit()
{
    RequireActive();
    // Calling Edit while already editing or inserting keeps the pending changes.
    if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert)
        return;
    if (!FHasRow)
        throw EDatabaseError("要修改的记录在数据库中不存在");
    RequireUpdatable();
    // The buffer starts as a copy of the current row, so untouched columns read back their stored
    // values.
    FBuffer = FRow;
    FModified.assign(FBuffer.size(), false);
    FState = TDataSetState::dsEdit;
}

void TADOQuery::Insert()
{
    RequireActive();
    Cancel();
    RequireUpdatable();
    // An inserted row starts as all nulls, while FRow stays the previous current row until Post.
    FBuffer.assign(FLayout->names.size(), TValue());
    FModified.assign(FBuffer.size(), false);
    FState = TDataSetState::dsInsert;
}

void TADOQuery::Cancel()
{
    if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert)
        FState = TDataSetState::dsBrowse;
    FBuffer.clear();
    FModified.clear();
}

void TADOQuery::Post()
{
    if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert)
        throw EDatabaseError("Dataset not in edit or insert mode");
    // Reading the rest of the result ends the running statement, so this write cannot shift rows
    // it has yet to return.
    FetchRest();
    sqlite3 *db = FConnection->Handle();
    const std::string table = QuoteName(FLayout->table);
    const size_t key = static_cast<size_t>(FLayout->keyColumn);
    std::vector<size_t> written;
    for (size_t c = 0; c < FBuffer.size(); ++c)
        if (FModified[c])
            written.push_back(c);

    if (FState == TDataSetState::dsInsert) {
        std::string sql;
        // With no column written, the row takes every column's default and still gets a key.
        if (written.empty()) {
            sql = "INSERT INTO " + table + " DEFAULT VALUES";
        } else {
            std::string names, marks;
            for (size_t c : written) {
                names += (names.empty() ? "" : ",") + QuoteName(FLayout->names[c]);
                marks += marks.empty() ? "?" : ",?";
            }
            sql = "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
        }
        TSqliteStatement &statement = FConnection->Prepared(sql);
        // The edited values are bound where they are, not copied: a big body is held once less.
        for (size_t i = 0; i < written.size(); ++i)
            BindValue(statement.Handle(), static_cast<int>(i + 1), FBuffer[written[i]], true);
        // RunHeld resets the statement and clears its bindings after the step, failing or not,
        // before FBuffer is moved below.
        RunHeld(statement);
        // Unless the key was set explicitly, the new row's key is the rowid SQLite just assigned
        // on this connection.
        if (!FModified[key])
            FBuffer[key] = TValue(static_cast<int64_t>(sqlite3_last_insert_rowid(db)));
        if (FHasRow)
            ++FRecNo;  // the row that was current is behind the new one
        // The new row becomes current; rows already read ahead stay in FAhead and follow it.
        FRow = std::move(FBuffer);
        FHasRow = true;
    } else if (!written.empty()) {
        std::string assignments;
        for (size_t c : written)
            assignments += (assignments.empty() ? "" : ",") + QuoteName(FLayout->names[c]) + "=?";
        TSqliteStatement &statement = FConnection->Prepared("UPDATE " + table + " SET " + assignments + " WHERE " +
                                                            QuoteName(FLayout->names[key]) + "=?");
        for (size_t i = 0; i < written.size(); ++i)
            BindValue(statement.Handle(), static_cast<int>(i + 1), FBuffer[written[i]], true);
        // The WHERE clause uses the row's stored key, not the buffer's, so an edit that changes
        // the key still finds its row.
        BindValue(statement.Handle(), static_cast<int>(written.size() + 1), FRow[key], true);
        RunHeld(statement);
        // Any count other than exactly one changed row is reported as a row that could not be
        // located.
        if (sqlite3_changes(db) != 1)
            throw EOleException("要修改的记录在数据库中不存在", OLE_E_ROW_NOT_LOCATED);
        FRow = std::move(FBuffer);
    }
    FState = TDataSetState::dsBrowse;
    FBuffer.clear();
    FModified.clear();
    // The posted row is current, so the cursor is neither before the first row nor past the last.
    FEof = FBof = false;
}

void TADOQuery::Delete()
{
    RequireActive();
    Cancel();
    if (!FHasRow)
        throw EDatabaseError("要删除的记录在数据库中不存在");
    RequireUpdatable();
    FetchRest();
    const size_t key = static_cast<size_t>(FLayout->keyColumn);
    TSqliteStatement &statement = FConnection->Prepared("DELETE FROM " + QuoteName(FLayout->table) + " WHERE " +
                                                        QuoteName(FLayout->names[key]) + "=?");
    // The key is bound as a copy because FRow is replaced below.
    BindValue(statement.Handle(), 1, FRow[key]);
    statement.Step();
    statement.Reset();
    if (sqlite3_changes(FConnection->Handle()) != 1)
        throw EOleException("要删除的记录在数据库中不存在", OLE_E_ROW_NOT_LOCATED);
    // With no row left after the deleted one there is no current row; Bof holds only if the
    // deleted row was the first, as in a one-row result.
    if (FAhead.empty()) {
        FRow.clear();
        FHasRow = false;
        FEof = true;
        FBof = FRecNo == 0;
        return;
    }
    // Otherwise the next row read takes the deleted row's place at the same FRecNo, matching the
    // shortened result.
    FRow = std::move(FAhead.front());
    FAhead.pop_front();
}
