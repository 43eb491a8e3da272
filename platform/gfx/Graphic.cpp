#include "platform/gfx/Graphic.h"

void TGraphic::SetTransparent(bool transparent)
{
    if (transparent == FTransparent)
        return;
    FTransparent = transparent;
    Changed();
}

void TGraphic::LoadFromFile(const std::string &path)
{
    TFileStream stream(path, fmOpenRead);
    try {
        LoadFromStream(stream);
    } catch (const EInvalidGraphic &e) {
        throw EInvalidGraphic(e.Message() + " (\"" + path + "\")");
    }
}

void TGraphic::SaveToFile(const std::string &path) const
{
    TMemoryStream bytes;
    SaveToStream(bytes);
    WriteFileAtomically(path, bytes.Bytes());
}

void TGraphic::Changed()
{
    if (OnChange)
        OnChange();
}
