#include "platform/db/Query.h"

#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"
#include "platform/db/Connection.h"
#include "platform/db/DbErrors.h"
#include "platform/db/JetSql.h"
#include "platform/db/Sqlite_p.h"

namespace {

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
        return TValue::FromBlob(std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(statement, column))));
    }
    default:
        return TValue();
    }
}

void BindValue(sqlite3_stmt *statement, int index, const TValue &value)
{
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
        std::string text = value.AsString();
        sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        break;
    }
    case TValue::Kind::Blob: {
        std::string bytes = value.AsString();
        sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

std::string QuoteName(const std::string &name) { return "\"" + StringReplaceAll(name, "\"", "\"\"") + "\""; }

}  // namespace

TADOQuery::TADOQuery() = default;

TADOQuery::~TADOQuery() = default;

void TADOQuery::Connect()
{
    if (connection_ && (connectedString_ != ConnectionString || connectedPassword_ != Password)) {
        Close();  // its rows belong to the old connection
        connection_.reset();
        layouts_.clear();
    }
    if (connection_)
        return;
    auto connection = std::make_unique<TADOConnection>();
    connection->ConnectionString = ConnectionString;
    connection->Password = Password;
    connection->Open();
    connection_ = std::move(connection);
    connectedString_ = ConnectionString;
    connectedPassword_ = Password;
}

TADOConnection &TADOQuery::Connection()
{
    Connect();
    return *connection_;
}

const TADOQuery::Layout &TADOQuery::LayoutOf(const std::string &sql, sqlite3_stmt *statement)
{
    auto found = layouts_.find(sql);
    if (found != layouts_.end())
        return found->second;
    Layout layout;
    int count = sqlite3_column_count(statement);
    for (int i = 0; i < count; ++i) {
        layout.names.emplace_back(sqlite3_column_name(statement, i));
        const char *table = sqlite3_column_table_name(statement, i);
        const char *database = sqlite3_column_database_name(statement, i);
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
        if (origin && sqlite3_table_column_metadata(connection_->Handle(), database, table, origin, &type, nullptr,
                                                    nullptr, &primaryKey, nullptr) == SQLITE_OK &&
            primaryKey && type && SameText(type, "INTEGER"))
            layout.keyColumn = i;
    }
    return layouts_.emplace(sql, std::move(layout)).first->second;
}

void TADOQuery::Open()
{
    if (Active())
        return;
    Connect();
    std::string sql = TranslateJetSql(SQL.Text());
    TSqliteStatement &statement = connection_->Prepared(sql);
    sqlite3_stmt *handle = statement.Handle();
    std::vector<TValue> bindings;
    int parameterCount = sqlite3_bind_parameter_count(handle);
    for (int i = 1; i <= parameterCount; ++i) {
        const char *name = sqlite3_bind_parameter_name(handle, i);
        TParameter *parameter = name ? Parameters.FindParam(name + 1) : nullptr;
        bindings.push_back(parameter ? parameter->Value : TValue());
    }
    sql_ = std::move(sql);
    bindings_ = std::move(bindings);
    layout_ = &LayoutOf(sql_, handle);
    try {
        Run();
    } catch (...) {
        Close();
        throw;
    }
    fields_.clear();
    for (size_t c = 0; c < layout_->names.size(); ++c)
        fields_.emplace_back(*this, static_cast<int>(c), layout_->names[c]);
    state_ = TDataSetState::dsBrowse;
}

void TADOQuery::Bind(sqlite3_stmt *statement) const
{
    for (size_t i = 0; i < bindings_.size(); ++i)
        BindValue(statement, static_cast<int>(i + 1), bindings_[i]);
}

void TADOQuery::Run()
{
    EndStatement();
    ahead_.clear();
    counted_ = -1;
    statement_ = &connection_->Prepared(sql_);
    Bind(statement_->Handle());
    hasRow_ = Fetch(row_);
    recNo_ = 0;
    FetchAhead();
    bof_ = true;
    eof_ = !hasRow_;
}

bool TADOQuery::Fetch(Row &row)
{
    if (!statement_)
        return false;
    try {
        if (!statement_->Step()) {
            EndStatement();
            return false;
        }
    } catch (...) {
        EndStatement();
        throw;
    }
    sqlite3_stmt *handle = statement_->Handle();
    size_t columns = layout_->names.size();
    row.clear();
    row.reserve(columns);
    for (size_t c = 0; c < columns; ++c)
        row.push_back(ReadColumn(handle, static_cast<int>(c)));
    return true;
}

void TADOQuery::FetchAhead()
{
    // Reading one row ahead answers Eof at once, and a one-row result (a find by id) ends its
    // statement on opening, before the change that usually follows.
    Row row;
    if (ahead_.empty() && Fetch(row))
        ahead_.push_back(std::move(row));
}

void TADOQuery::FetchRest()
{
    // A change to the table while the statement still reads could move rows under it (a changed
    // key met again further on): the rest of the result is taken as it stands first.
    Row row;
    while (Fetch(row))
        ahead_.push_back(std::move(row));
}

void TADOQuery::EndStatement()
{
    if (statement_)
        statement_->Reset();
    statement_ = nullptr;
}

void TADOQuery::Close()
{
    EndStatement();
    state_ = TDataSetState::dsInactive;
    row_.clear();
    hasRow_ = false;
    ahead_.clear();
    recNo_ = 0;
    counted_ = -1;
    bindings_.clear();
    fields_.clear();
    buffer_.clear();
    modified_.clear();
    layout_ = nullptr;
    eof_ = bof_ = true;
}

void TADOQuery::RequireActive() const
{
    if (!Active())
        throw EDatabaseError("Cannot perform this operation on a closed dataset");
}

void TADOQuery::RequireUpdatable() const
{
    if (layout_->table.empty() || layout_->keyColumn < 0)
        throw EDatabaseError("The rows of this query cannot be changed: they need one table and its integer key");
}

int TADOQuery::RecordCount()
{
    RequireActive();
    if (!statement_)
        return recNo_ + (hasRow_ ? 1 : 0) + static_cast<int>(ahead_.size());
    // Rows remain unread and nothing was written since Open (a change reads them all first): the
    // database counts the same result without handing over its rows.
    if (counted_ < 0) {
        TSqliteStatement &count = connection_->Prepared("SELECT count(*) FROM (" + sql_ + ")");
        Bind(count.Handle());
        try {
            count.Step();
        } catch (...) {
            count.Reset();
            throw;
        }
        counted_ = sqlite3_column_int(count.Handle(), 0);
        count.Reset();
    }
    return counted_;
}

void TADOQuery::First()
{
    RequireActive();
    Cancel();
    if (recNo_ > 0) {
        Run();
        return;
    }
    bof_ = true;
    eof_ = !hasRow_;
}

void TADOQuery::Next()
{
    RequireActive();
    Cancel();
    FetchAhead();
    if (ahead_.empty()) {
        eof_ = true;
        return;
    }
    row_ = std::move(ahead_.front());
    ahead_.pop_front();
    hasRow_ = true;
    ++recNo_;
    bof_ = false;
    FetchAhead();
}

bool TADOQuery::Eof() const { return !Active() || eof_; }

bool TADOQuery::Bof() const { return !Active() || bof_; }

TField *TADOQuery::FindField(const std::string &name)
{
    for (TField &field : fields_)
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

TValue TADOQuery::FieldValue(int index) const
{
    size_t column = static_cast<size_t>(index);
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert)
        return buffer_[column];
    if (!Active() || !hasRow_)
        return TValue();
    return row_[column];
}

void TADOQuery::SetFieldValue(int index, const TValue &value)
{
    if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert)
        throw EDatabaseError("Dataset not in edit or insert mode");
    buffer_[static_cast<size_t>(index)] = value;
    modified_[static_cast<size_t>(index)] = true;
}

void TADOQuery::Edit()
{
    RequireActive();
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert)
        return;
    if (!hasRow_)
        throw EDatabaseError("Cannot edit: the query has no current row");
    RequireUpdatable();
    buffer_ = row_;
    modified_.assign(buffer_.size(), false);
    state_ = TDataSetState::dsEdit;
}

void TADOQuery::Insert()
{
    RequireActive();
    Cancel();
    RequireUpdatable();
    buffer_.assign(layout_->names.size(), TValue());
    modified_.assign(buffer_.size(), false);
    state_ = TDataSetState::dsInsert;
}

void TADOQuery::Cancel()
{
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert)
        state_ = TDataSetState::dsBrowse;
    buffer_.clear();
    modified_.clear();
}

void TADOQuery::Post()
{
    if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert)
        throw EDatabaseError("Dataset not in edit or insert mode");
    FetchRest();
    sqlite3 *db = connection_->Handle();
    const std::string table = QuoteName(layout_->table);
    const size_t key = static_cast<size_t>(layout_->keyColumn);
    std::vector<size_t> written;
    for (size_t c = 0; c < buffer_.size(); ++c)
        if (modified_[c])
            written.push_back(c);

    if (state_ == TDataSetState::dsInsert) {
        std::string sql;
        if (written.empty()) {
            sql = "INSERT INTO " + table + " DEFAULT VALUES";
        } else {
            std::string names, marks;
            for (size_t c : written) {
                names += (names.empty() ? "" : ",") + QuoteName(layout_->names[c]);
                marks += marks.empty() ? "?" : ",?";
            }
            sql = "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
        }
        TSqliteStatement &statement = connection_->Prepared(sql);
        for (size_t i = 0; i < written.size(); ++i)
            BindValue(statement.Handle(), static_cast<int>(i + 1), buffer_[written[i]]);
        statement.Step();
        statement.Reset();
        if (!modified_[key])
            buffer_[key] = TValue(static_cast<int64_t>(sqlite3_last_insert_rowid(db)));
        if (hasRow_)
            ++recNo_;  // the row that was current is behind the new one
        row_ = buffer_;
        hasRow_ = true;
    } else if (!written.empty()) {
        std::string assignments;
        for (size_t c : written)
            assignments += (assignments.empty() ? "" : ",") + QuoteName(layout_->names[c]) + "=?";
        TSqliteStatement &statement = connection_->Prepared("UPDATE " + table + " SET " + assignments + " WHERE " +
                                                            QuoteName(layout_->names[key]) + "=?");
        for (size_t i = 0; i < written.size(); ++i)
            BindValue(statement.Handle(), static_cast<int>(i + 1), buffer_[written[i]]);
        BindValue(statement.Handle(), static_cast<int>(written.size() + 1), row_[key]);
        statement.Step();
        statement.Reset();
        if (sqlite3_changes(db) != 1)
            throw EOleException("Row cannot be located for updating", OLE_E_ROW_NOT_LOCATED);
        row_ = buffer_;
    }
    state_ = TDataSetState::dsBrowse;
    buffer_.clear();
    modified_.clear();
    eof_ = bof_ = false;
}

void TADOQuery::Delete()
{
    RequireActive();
    Cancel();
    if (!hasRow_)
        throw EDatabaseError("Cannot delete: the query has no current row");
    RequireUpdatable();
    FetchRest();
    const size_t key = static_cast<size_t>(layout_->keyColumn);
    TSqliteStatement &statement = connection_->Prepared("DELETE FROM " + QuoteName(layout_->table) + " WHERE " +
                                                        QuoteName(layout_->names[key]) + "=?");
    BindValue(statement.Handle(), 1, row_[key]);
    statement.Step();
    statement.Reset();
    if (sqlite3_changes(connection_->Handle()) != 1)
        throw EOleException("Row cannot be located for deleting", OLE_E_ROW_NOT_LOCATED);
    if (ahead_.empty()) {
        row_.clear();
        hasRow_ = false;
        eof_ = true;
        bof_ = recNo_ == 0;
        return;
    }
    row_ = std::move(ahead_.front());
    ahead_.pop_front();
}
