/*
 * Shared behaviour of every picture format: file loading and saving go through the format's own
 * stream methods, and a transparency switch that really changes raises the change event.
 */
#include "platform/gfx/Graphic.h"

#include "platform/core/FileFaults.h"

std::string UnreadablePictureText(const std::string &path, const std::string &detail)
{
    return FileFailureText("无法读取图片", path, "文件已损坏，或不是它的扩展名所说的图片格式", detail);
}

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
        // Rethrown so the message names the file; errors from opening the stream are raised
        // outside the try and pass through unchanged.
        throw EInvalidGraphic(UnreadablePictureText(path, e.Message()));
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
