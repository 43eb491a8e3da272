// A list of equally sized small pictures (tool-bar, tree and menu images), each with an optional
// mask of transparent pixels, drawn by index.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QImage>

#include "platform/gfx/AlphaImage.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"

// A grayed, lightened copy of `image`: how a disabled menu picture is drawn.
QImage GrayedImage(const QImage &image);

// Images of one size, addressed by index from 0.
class TImageList {
public:
    TImageList(int width = 16, int height = 16);
    ~TImageList();  // tells every holder that asked (FreeNotification)
    // A copy has the images, not the holders: they hold the original.
    TImageList(const TImageList &other);
    TImageList &operator=(const TImageList &other);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetSize(int width, int height);  // clears the list
    int Count() const { return static_cast<int>(FImages.size()); }

    // Cuts `image` into cells of the list's size, left to right; black pixels of `mask` (when given)
    // are shown, white ones transparent. Returns the index of the first new image.
    int Add(const TBitmap &image, const TBitmap *mask = nullptr);
    // The same with the pixels of `transparent` colour made transparent.
    int AddMasked(const TBitmap &image, TColor transparent);
    // One image with alpha, scaled to the list's size when needed. An image drawn for a device pixel
    // ratio (2 at a 2x scale) keeps its finer pixels and is drawn with them, crisp on such a screen.
    int AddImage(const QImage &image);
    int AddImage(const TAlphaImage &image) { return AddImage(image.Native()); }
    void Delete(int index);
    void Clear();

    // Draws image `index` at (x, y); a disabled image is drawn pressed into the face (its shape in
    // clBtnShadow over a clBtnHighlight copy one pixel lower right). Nothing for a bad index.
    void Draw(TCanvas &canvas, int x, int y, int index, bool enabled = true) const;
    bool GetBitmap(int index, TBitmap &target) const;  // the image over clBtnFace; false for a bad index
    const QImage &Image(int index) const;               // with alpha; a null image for a bad index

    // `client` (any object holding this list) hears when the list is freed: `freed` runs from the
    // destructor. A client asking again replaces its callback; a client freed first must remove
    // itself. Holders usually keep the list in a TGuardedImageList, which does both.
    void FreeNotification(const void *client, std::function<void()> freed) const;
    void RemoveFreeNotification(const void *client) const;

private:
    int FWidth;
    int FHeight;
    std::vector<QImage> FImages;  // ARGB32 premultiplied
    mutable std::vector<std::pair<const void *, std::function<void()>>> FFreeNotifies;
};

// An image list held but not owned (a control's ImageList): it reads nullptr once the list is
// freed, and then runs `onFreed` when one was given.
class TGuardedImageList {
public:
    TGuardedImageList() = default;
    explicit TGuardedImageList(std::function<void()> onFreed) : FOnFreed(std::move(onFreed)) {}
    ~TGuardedImageList();
    TGuardedImageList(const TGuardedImageList &) = delete;
    TGuardedImageList &operator=(const TGuardedImageList &) = delete;

    TGuardedImageList &operator=(const TImageList *list);
    const TImageList *Get() const { return FList; }
    operator const TImageList *() const { return FList; }
    const TImageList *operator->() const { return FList; }

private:
    const TImageList *FList = nullptr;
    std::function<void()> FOnFreed;
};
