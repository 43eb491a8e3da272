#include "platform/db/Field.h"

#include "platform/core/Stream.h"
#include "platform/db/Query.h"

TValue TField::Value() const { return query_->FieldValue(index_); }

void TField::SetValue(const TValue &value) { query_->SetFieldValue(index_, value); }

void TField::LoadFromStream(TStream &stream)
{
    stream.SetPosition(0);
    SetValue(TValue::FromBlob(stream.ReadAll()));
}

void TField::SaveToStream(TStream &stream) const { stream.WriteString(Value().AsString()); }
