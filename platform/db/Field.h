// TField: one column of a query's current row, read and written through the framework's typed
// accessors (AsInteger, AsString, AsBoolean, AsDateTime, blobs to and from streams). Writing needs
// the query in edit or insert state.
#pragma once

#include "platform/core/DateTime.h"
#include "platform/db/Value.h"

#include <string>

class TADOQuery;
class TStream;

// A column of a TADOQuery; valid until the query closes.
class TField {
public:
    TField(TADOQuery &query, int index, std::string name) : FQuery(&query), FIndex(index), FName(std::move(name)) {}

    const std::string &FieldName() const { return FName; }
    int Index() const { return FIndex; }

    const TValue &Value() const;  // null when the query has no current row; valid until the row changes
    void SetValue(TValue value);
    bool IsNull() const { return Value().IsNull(); }
    void Clear() { SetValue(TValue()); }

    int AsInteger() const { return static_cast<int>(Value().AsInt64()); }
    void SetAsInteger(int value) { SetValue(TValue(value)); }
    std::string AsString() const { return Value().AsString(); }
    void SetAsString(const std::string &value) { SetValue(TValue(value)); }
    bool AsBoolean() const { return Value().AsBoolean(); }
    void SetAsBoolean(bool value) { SetValue(TValue(value)); }
    double AsFloat() const { return Value().AsFloat(); }
    TDateTime AsDateTime() const { return Value().AsFloat(); }
    void SetAsDateTime(TDateTime value) { SetValue(TValue(value)); }

    // Blob access: LoadFromStream stores the whole stream, SaveToStream writes the value at the
    // stream's position (a text or blob straight from where the row holds it).
    void LoadFromStream(TStream &stream);
    void SaveToStream(TStream &stream) const;

private:
    TADOQuery *FQuery;
    int FIndex;
    std::string FName;
};
