// Small picture files made in the test: BMP through the bitmap class, PNG and icon through Qt's
// writers, JPEG through libjpeg, and a one-pixel GIF.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <jpeglib.h>

#include "platform/core/Stream.h"
#include "platform/gfx/Bitmap.h"

// A width x height BMP in `color` with its bottom-left pixel `corner`.
inline std::string BmpFile(int width, int height, TColor color, TColor corner)
{
    TBitmap b(width, height);
    b.SetPixelFormat(pf24bit);
    b.Canvas().Brush.Color = color;
    b.Canvas().FillRect(Rect(0, 0, width, height));
    b.Canvas().SetPixels(0, height - 1, corner);
    TMemoryStream s;
    b.SaveToStream(s);
    return s.Bytes();
}

inline std::string QtFile(int width, int height, QColor color, const char *format)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes.toStdString();
}

inline std::string JpegFile(int width, int height, int r, int g, int b)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
    for (size_t x = 0; x < row.size(); x += 3) {
        row[x] = static_cast<unsigned char>(r);
        row[x + 1] = static_cast<unsigned char>(g);
        row[x + 2] = static_cast<unsigned char>(b);
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<char *>(buffer), size);
    std::free(buffer);
    jpeg_destroy_compress(&info);
    return bytes;
}

// A 1 x 1 GIF whose only colour is white.
inline std::string GifFile()
{
    return std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\xFF\xFF\x00\x00\x00"
                       ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                       35);
}
