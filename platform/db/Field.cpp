/*
 * Each field keeps only its query and column index and passes every read and write to the query,
 * so a field shows whatever row or edit buffer the query currently exposes.
 */
#include "platform/db/Field.h"

#include "platform/core/Stream.h"
#include "platform/db/Query.h"

const TValue &TField::Value() const { return FQuery->FieldValue(FIndex); }

void TField::SetValue(TValue value) { FQuery->SetFieldValue(FIndex, std::move(value)); }

void TField::LoadFromStream(TStream &stream)
{
    // Rewinding first stores the whole stream, whatever position the caller left it at.
    stream.SetPosition(0);
    SetValue(TValue::FromBlob(stream.ReadAll()));
}

void TField::SaveToStream(TStream &stream) const
{
    const TValue &value = Value();
    if (value.GetKind() == TValue::Kind::Text || value.GetKind() == TValue::Kind::Blob)
        stream.WriteBuffer(value.Bytes().data(), static_cast<int64_t>(value.Bytes().size()));
    else
        stream.WriteString(value.AsString());
}
