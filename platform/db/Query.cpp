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
    int parameterCount = sqlite3_bind_parameter_count(handle);
    for (int i = 1; i <= parameterCount; ++i) {
        const char *name = sqlite3_bind_parameter_name(handle, i);
        TParameter *parameter = name ? Parameters.FindParam(name + 1) : nullptr;
        BindValue(handle, i, parameter ? parameter->Value : TValue());
    }
    const Layout &layout = LayoutOf(sql, handle);
    std::vector<std::vector<TValue>> rows;
    try {
        int columns = static_cast<int>(layout.names.size());
        while (statement.Step()) {
            std::vector<TValue> row;
            row.reserve(static_cast<size_t>(columns));
            for (int c = 0; c < columns; ++c)
                row.push_back(ReadColumn(handle, c));
            rows.push_back(std::move(row));
        }
    } catch (...) {
        statement.Reset();
        throw;
    }
    statement.Reset();
    layout_ = &layout;
    rows_ = std::move(rows);
    fields_.clear();
    for (size_t c = 0; c < layout.names.size(); ++c)
        fields_.emplace_back(*this, static_cast<int>(c), layout.names[c]);
    state_ = TDataSetState::dsBrowse;
    First();
}

void TADOQuery::Close()
{
    state_ = TDataSetState::dsInactive;
    rows_.clear();
    fields_.clear();
    buffer_.clear();
    modified_.clear();
    layout_ = nullptr;
    current_ = 0;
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

int TADOQuery::RecordCount() const
{
    RequireActive();
    return static_cast<int>(rows_.size());
}

void TADOQuery::First()
{
    RequireActive();
    Cancel();
    current_ = 0;
    bof_ = true;
    eof_ = rows_.empty();
}

void TADOQuery::Next()
{
    RequireActive();
    Cancel();
    if (current_ + 1 < rows_.size()) {
        ++current_;
        bof_ = false;
    } else {
        eof_ = true;
    }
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
    if (!Active() || rows_.empty())
        return TValue();
    return rows_[current_][column];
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
    if (rows_.empty())
        throw EDatabaseError("Cannot edit: the query has no current row");
    RequireUpdatable();
    buffer_ = rows_[current_];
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
        size_t at = rows_.empty() ? 0 : std::min(current_, rows_.size());
        rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), buffer_);
        current_ = at;
    } else if (!written.empty()) {
        std::string assignments;
        for (size_t c : written)
            assignments += (assignments.empty() ? "" : ",") + QuoteName(layout_->names[c]) + "=?";
        TSqliteStatement &statement = connection_->Prepared("UPDATE " + table + " SET " + assignments + " WHERE " +
                                                            QuoteName(layout_->names[key]) + "=?");
        for (size_t i = 0; i < written.size(); ++i)
            BindValue(statement.Handle(), static_cast<int>(i + 1), buffer_[written[i]]);
        BindValue(statement.Handle(), static_cast<int>(written.size() + 1), rows_[current_][key]);
        statement.Step();
        statement.Reset();
        if (sqlite3_changes(db) != 1)
            throw EOleException("Row cannot be located for updating", OLE_E_ROW_NOT_LOCATED);
        rows_[current_] = buffer_;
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
    if (rows_.empty())
        throw EDatabaseError("Cannot delete: the query has no current row");
    RequireUpdatable();
    const size_t key = static_cast<size_t>(layout_->keyColumn);
    TSqliteStatement &statement = connection_->Prepared("DELETE FROM " + QuoteName(layout_->table) + " WHERE " +
                                                        QuoteName(layout_->names[key]) + "=?");
    BindValue(statement.Handle(), 1, rows_[current_][key]);
    statement.Step();
    statement.Reset();
    if (sqlite3_changes(connection_->Handle()) != 1)
        throw EOleException("Row cannot be located for deleting", OLE_E_ROW_NOT_LOCATED);
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(current_));
    if (current_ >= rows_.size()) {
        current_ = rows_.empty() ? 0 : rows_.size() - 1;
        eof_ = true;
    }
    if (rows_.empty())
        bof_ = eof_ = true;
}
