#include "platform/db/Field.h"

#include "platform/core/Stream.h"
#include "platform/db/Query.h"

TValue TField::Value() const { return FQuery->FieldValue(FIndex); }

void TField::SetValue(const TValue &value) { FQuery->SetFieldValue(FIndex, value); }

void TField::LoadFromStream(TStream &stream)
{
    stream.SetPosition(0);
    SetValue(TValue::FromBlob(stream.ReadAll()));
}

void TField::SaveToStream(TStream &stream) const { stream.WriteString(Value().AsString()); }
