/*
 * Keeps a list's pictures as premultiplied ARGB images of one logical size, each carrying its
 * device pixel ratio so Draw maps it onto the list's size in logical units. Bitmaps are cut into
 * cells, optionally masked, and alpha images are scaled to fit. Holders register a callback by
 * client pointer that the destructor runs, and TGuardedImageList pairs that registration with its
 * own removal so neither side keeps a dangling pointer.
 */
#include "platform/gfx/ImageList.h"

#include <QPainter>

namespace {

// A static null image, so Image can return a reference for a bad index that stays valid.
const QImage kNoImage;

// The shape of `image` (its alpha) filled with one colour.
QImage Silhouette(const QImage &image, TColor color)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&out);
    // Source-in keeps each destination pixel's alpha and takes the fill's colour, so only the
    // shape remains.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRect(QPoint(0, 0), out.deviceIndependentSize().toSize()), ToQColor(color));
    return out;
}

}  // namespace

QImage GrayedImage(const QImage &image)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int g = qGray(row[x]);
            // Maps gray 0..255 to 128..255: black becomes 128 and white 255 (128 + 127); alpha is
            // kept.
            const int light = 128 + g / 2;
            row[x] = qRgba(light, light, light, qAlpha(row[x]));
        }
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// At least 1 so Add never divides by a zero cell width.
TImageList::TImageList(int width, int height) : FWidth(std::max(1, width)), FHeight(std::max(1, height)) {}

TImageList::~TImageList()
{
    // Taken out first: a holder's callback may ask to be removed, or free another holder.
    auto notifies = std::move(FFreeNotifies);
    // Cleared explicitly because a moved-from vector's contents are unspecified; a callback
    // calling RemoveFreeNotification then finds an empty list.
    FFreeNotifies.clear();
    for (auto &[client, freed] : notifies)
        if (freed) freed();
}

TImageList::TImageList(const TImageList &other) : FWidth(other.FWidth), FHeight(other.FHeight), FImages(other.FImages) {}

// The holders are kept: they registered with this object, not with the source.
TImageList &TImageList::operator=(const TImageList &other)
{
    FWidth = other.FWidth;
    FHeight = other.FHeight;
    FImages = other.FImages;
    return *this;
}

void TImageList::FreeNotification(const void *client, std::function<void()> freed) const
{
    for (auto &entry : FFreeNotifies)
        if (entry.first == client) {
            entry.second = std::move(freed);
            return;
        }
    FFreeNotifies.emplace_back(client, std::move(freed));
}

void TImageList::RemoveFreeNotification(const void *client) const
{
    std::erase_if(FFreeNotifies, [client](const auto &entry) { return entry.first == client; });
}

TGuardedImageList::~TGuardedImageList()
{
    // Removed so a list outliving the guard never calls back into a destroyed object.
    if (FList) FList->RemoveFreeNotification(this);
}

TGuardedImageList &TGuardedImageList::operator=(const TImageList *list)
{
    if (list == FList) return *this;
    if (FList) FList->RemoveFreeNotification(this);
    FList = list;
    if (FList)
        FList->FreeNotification(this, [this] {
            FList = nullptr;
            if (FOnFreed) FOnFreed();
        });
    return *this;
}

void TImageList::SetSize(int width, int height)
{
    FWidth = std::max(1, width);
    FHeight = std::max(1, height);
    FImages.clear();
}

int TImageList::Add(const TBitmap &image, const TBitmap *mask)
{
    const int first = Count();
    // An empty bitmap adds nothing and returns Count(), one past the last image.
    if (image.Empty())
        return first;
    // Cells are cut in device pixels and keep the bitmap's scale.
    const int scale = image.Scale();
    // Example: a 16 x 16 list and a bitmap at scale 2 give 32 x 32 device-pixel cells, so a
    // 96-pixel-wide bitmap yields three images.
    const int cellWidth = FWidth * scale, cellHeight = FHeight * scale;
    const QImage pixels = image.Image().convertToFormat(QImage::Format_ARGB32);
    QImage maskPixels;
    if (mask && !mask->Empty()) {
        TBitmap scaledMask(*mask);
        scaledMask.SetScale(scale);
        maskPixels = scaledMask.Image().convertToFormat(QImage::Format_RGB32);
    }
    // A bitmap narrower than one cell still gives one image; QImage::copy fills the part outside
    // the source with zero, which is transparent.
    const int cells = std::max(1, pixels.width() / cellWidth);
    for (int c = 0; c < cells; ++c) {
        QImage cell = pixels.copy(c * cellWidth, 0, cellWidth, cellHeight);
        if (!maskPixels.isNull()) {
            for (int y = 0; y < cellHeight; ++y) {
                auto *row = reinterpret_cast<QRgb *>(cell.scanLine(y));
                for (int x = 0; x < cellWidth; ++x) {
                    const QPoint m(c * cellWidth + x, y);
                    // Any non-black mask pixel (alpha byte ignored) clears the cell pixel to
                    // transparent; cell pixels beyond the mask stay shown.
                    if (maskPixels.rect().contains(m) && (maskPixels.pixel(m) & 0x00FFFFFF) != 0)
                        row[x] = 0;
                }
            }
        }
        cell = cell.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        cell.setDevicePixelRatio(scale);
        FImages.push_back(cell);
    }
    return first;
}

int TImageList::AddMasked(const TBitmap &image, TColor transparent)
{
    TBitmap copy(image);
    copy.SetTransparentColor(transparent);
    copy.SetTransparent(true);
    const int first = Count();
    if (copy.Empty())
        return first;
    const int scale = copy.Scale();
    const QImage masked = copy.MaskedImage();
    const int cells = std::max(1, masked.width() / (FWidth * scale));
    for (int c = 0; c < cells; ++c) {
        QImage cell = masked.copy(c * FWidth * scale, 0, FWidth * scale, FHeight * scale)
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        cell.setDevicePixelRatio(scale);
        FImages.push_back(cell);
    }
    return first;
}

int TImageList::AddImage(const QImage &image)
{
    QImage cell = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qreal ratio = image.devicePixelRatio();
    // Example: a 16 x 16 list and an image at ratio 2 need 32 x 32 pixels; a 24 x 24 image at
    // ratio 1 is stretched to 16 x 16, ignoring its aspect.
    const QSize pixels(qRound(FWidth * ratio), qRound(FHeight * ratio));
    if (cell.size() != pixels) {
        cell = cell.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        cell.setDevicePixelRatio(ratio);
    }
    FImages.push_back(cell);
    return Count() - 1;
}

void TImageList::Delete(int index)
{
    if (index >= 0 && index < Count())
        FImages.erase(FImages.begin() + index);
}

void TImageList::Clear()
{
    FImages.clear();
}

void TImageList::Draw(TCanvas &canvas, int x, int y, int index, bool enabled) const
{
    if (index < 0 || index >= Count())
        return;
    const QImage &image = FImages[index];
    const QSize logical = image.deviceIndependentSize().toSize();
    const TRect from = Rect(0, 0, logical.width(), logical.height());
    if (enabled) {
        canvas.DrawImage(Bounds(x, y, FWidth, FHeight), image, from);
        return;
    }
    // Pressed into the face, as the system draws a disabled picture: its shape in the shadow colour
    // over a highlight copy one pixel lower right; in the face's own shades it recedes on any face.
    canvas.DrawImage(Bounds(x + 1, y + 1, FWidth, FHeight), Silhouette(image, clBtnHighlight), from);
    canvas.DrawImage(Bounds(x, y, FWidth, FHeight), Silhouette(image, clBtnShadow), from);
}

bool TImageList::GetBitmap(int index, TBitmap &target) const
{
    if (index < 0 || index >= Count())
        return false;
    target.SetSize(FWidth, FHeight);
    target.Canvas().Brush.Color = clBtnFace;
    target.Canvas().Brush.Style = bsSolid;
    target.Canvas().FillRect(Rect(0, 0, FWidth, FHeight));
    Draw(target.Canvas(), 0, 0, index);
    return true;
}

const QImage &TImageList::Image(int index) const
{
    if (index < 0 || index >= Count())
        return kNoImage;
    return FImages[index];
}
