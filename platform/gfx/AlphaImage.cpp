/*
 * Builds TAlphaImage values from encoded bytes or a TBitmap and draws them through a TCanvas's
 * QPainter; each image made here is converted to premultiplied ARGB32.
 */
#include "platform/gfx/AlphaImage.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace {

// A null input stays null rather than being converted, so a failed decode yields an Empty image.
TAlphaImage Premultiplied(const QImage &image)
{
    return TAlphaImage(image.isNull() ? QImage() : image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

}  // namespace

TAlphaImage TAlphaImage::Decode(const std::string &bytes)
{
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    // QImageReader picks the format from the bytes themselves; read() gives a null image when none
    // decodes.
    QImageReader reader(&buffer);
    return Premultiplied(reader.read());
}

TAlphaImage TAlphaImage::FromBitmap(const TBitmap &bitmap)
{
    return Premultiplied(bitmap.Image());
}

bool TAlphaImage::StretchDraw(TCanvas &canvas, const TRect &dest) const
{
    QPainter *painter = FImage.isNull() ? nullptr : canvas.Painter();
    if (!painter) return false;
    // save and restore keep the smooth-scaling hint from staying set on the canvas's painter after
    // this draw.
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(QRect(dest.Left, dest.Top, dest.Width(), dest.Height()), FImage);
    painter->restore();
    return true;
}
