/*
 * Holds one picture of a format chosen by file extension and forwards its change events.
 * LoadFromFile builds the graphic for the extension and loads it before Take installs it; GIF, PNG
 * and ICO files go through Qt's readers into a bitmap flattened over white. Take is where FGraphic
 * is replaced, and it hooks the new graphic's OnChange to the picture's own.
 */
#include "platform/gfx/Picture.h"

#include <QImageReader>
#include <QPainter>

#include <cerrno>

#include "platform/core/FileFaults.h"
#include "platform/core/SysUtils.h"
#include "platform/gfx/Jpeg.h"

namespace {

// Extensions read through Qt's image readers into a bitmap.
bool IsQtReadable(const std::string &ext)
{
    return ext == ".gif" || ext == ".png" || ext == ".ico";
}

std::unique_ptr<TGraphic> ReadThroughQt(const std::string &path)
{
    QImageReader reader(QString::fromStdString(path));
    QImage image = reader.read();
    if (image.isNull())
        throw EInvalidGraphic(UnreadablePictureText(path, reader.errorString().toStdString()));
    // Transparent parts are shown over white, as a window background would show them.
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    // The temporary painter ends painting at the end of the statement, before the image is handed
    // to the bitmap.
    QPainter(&opaque).drawImage(0, 0, image);
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(pf24bit);
    bitmap->SetImage(opaque);
    return bitmap;
}

}  // namespace

std::unique_ptr<TGraphic> GraphicForExtension(const std::string &extension)
{
    // Lower-cased so ".JPG" matches ".jpg".
    const std::string ext = LowerCase(extension);
    if (ext == ".bmp")
        return std::make_unique<TBitmap>();
    if (ext == ".jpg" || ext == ".jpeg" || ext == ".jpe" || ext == ".jfif")
        return std::make_unique<TJPEGImage>();
    return nullptr;
}

TPicture::TPicture() = default;

TPicture::~TPicture() = default;

void TPicture::Changed()
{
    if (OnChange)
        OnChange();
}

void TPicture::Take(std::unique_ptr<TGraphic> graphic)
{
    FGraphic = std::move(graphic);
    if (FGraphic)
        FGraphic->OnChange = [this] { Changed(); };
    Changed();
}

void TPicture::SetGraphic(const TGraphic *graphic)
{
    Take(graphic ? graphic->Clone() : nullptr);
}

TBitmap &TPicture::Bitmap()
{
    if (auto *bitmap = dynamic_cast<TBitmap *>(FGraphic.get()))
        return *bitmap;
    // The reference is taken before ownership moves into Take; the bitmap stays alive as FGraphic.
    auto bitmap = std::make_unique<TBitmap>();
    if (FGraphic)
        bitmap->Assign(FGraphic.get());
    TBitmap &result = *bitmap;
    Take(std::move(bitmap));
    return result;
}

void TPicture::LoadFromFile(const std::string &path)
{
    const std::string ext = LowerCase(ExtractFileExt(path));
    std::unique_ptr<TGraphic> graphic = GraphicForExtension(ext);
    if (!graphic) {
        // An unknown extension fails before the file is looked at; a missing file then raises an
        // ENOENT stream error.
        if (!IsQtReadable(ext))
            throw EInvalidGraphic(FileFailureText("无法读取图片", path, "不支持扩展名为 " + ext + " 的图片", ""));
        if (!FileExists(path))
            throw EStreamError(FileFailureText("无法打开文件", path, ENOENT), ENOENT);
        Take(ReadThroughQt(path));
        return;
    }
    // Loaded before Take, so a failing load keeps the current graphic.
    graphic->LoadFromFile(path);
    Take(std::move(graphic));
}

void TPicture::SaveToFile(const std::string &path) const
{
    if (FGraphic)
        FGraphic->SaveToFile(path);
}

void TPicture::Assign(const TPicture &other)
{
    if (&other != this)
        SetGraphic(other.FGraphic.get());
}

void TPicture::Clear()
{
    Take(nullptr);
}
