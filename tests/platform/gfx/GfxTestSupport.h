// Small helpers of the graphics tests: a white bitmap to draw on, pixel reads, a row of pixels as
// text, and BMP file bytes built field by field.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"

inline TBitmap WhiteBitmap(int width, int height, TPixelFormat format = pf24bit)
{
    TBitmap b;
    b.SetPixelFormat(format);
    b.SetSize(width, height);
    b.Canvas().Brush.Color = clWhite;
    b.Canvas().FillRect(Rect(0, 0, width, height));
    return b;
}

inline TColor At(TBitmap &b, int x, int y)
{
    return b.Canvas().Pixels(x, y);
}

// Row y as a string: '#' where the pixel has colour `ink`, '.' elsewhere.
inline std::string Row(TBitmap &b, int y, TColor ink = clBlack)
{
    std::string s;
    for (int x = 0; x < b.Width(); ++x)
        s += At(b, x, y) == ink ? '#' : '.';
    return s;
}

inline void PutLE(std::string &out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A BMP file with a 40-byte header; `palette` holds BGRA entries; `pixels` the raw rows.
inline std::string MakeBmp(int32_t width, int32_t height, uint16_t bits, const std::string &pixels,
                           const std::vector<uint32_t> &palette = {}, uint32_t compression = 0)
{
    std::string header;
    PutLE(header, 40, 4);
    PutLE(header, static_cast<uint32_t>(width), 4);
    PutLE(header, static_cast<uint32_t>(height), 4);
    PutLE(header, 1, 2);
    PutLE(header, bits, 2);
    PutLE(header, compression, 4);
    PutLE(header, static_cast<uint32_t>(pixels.size()), 4);
    PutLE(header, 3780, 4);
    PutLE(header, 3780, 4);
    PutLE(header, static_cast<uint32_t>(palette.size()), 4);
    PutLE(header, 0, 4);
    std::string table;
    for (uint32_t c : palette)
        PutLE(table, c, 4);
    std::string out = "BM";
    const uint32_t offset = 14 + static_cast<uint32_t>(header.size() + table.size());
    PutLE(out, offset + static_cast<uint32_t>(pixels.size()), 4);
    PutLE(out, 0, 4);
    PutLE(out, offset, 4);
    return out + header + table + pixels;
}
