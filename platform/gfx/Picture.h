// A picture holder of any supported format, chosen by the file's extension as the framework does
// (".bmp" bitmap, ".jpg"/".jpeg"/".jpe"/".jfif" JPEG); ".gif", ".png" and ".ico" files become
// bitmaps through Qt's image readers. Other files raise EInvalidGraphic naming the extension.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Graphic.h"

// Holds one graphic (or none) and forwards its changes.
class TPicture {
public:
    TPicture();
    ~TPicture();
    TPicture(const TPicture &) = delete;
    TPicture &operator=(const TPicture &) = delete;

    TGraphic *Graphic() const { return FGraphic.get(); }
    void SetGraphic(const TGraphic *graphic);  // a copy; nullptr clears
    // The graphic as a bitmap: a non-bitmap graphic is replaced by a bitmap of its pixels, and an
    // empty picture gets an empty bitmap.
    TBitmap &Bitmap();

    int Width() const { return FGraphic ? FGraphic->Width() : 0; }
    int Height() const { return FGraphic ? FGraphic->Height() : 0; }
    bool Empty() const { return !FGraphic || FGraphic->Empty(); }

    void LoadFromFile(const std::string &path);  // on failure the picture stays as it was
    void SaveToFile(const std::string &path) const;
    void Assign(const TPicture &other);
    void Clear();

    std::function<void()> OnChange;  // after the graphic was replaced or changed

private:
    void Take(std::unique_ptr<TGraphic> graphic);
    void Changed();

    std::unique_ptr<TGraphic> FGraphic;
};

// A new, empty graphic of the kind the file's extension names; nullptr for an unknown one.
std::unique_ptr<TGraphic> GraphicForExtension(const std::string &extension);
