/*
 * Serialises a QImage as a 24-bit BMP in memory, then writes it in one go. The picture is first
 * converted to 32-bit RGB so that each scan line can be read as QRgb values. Rows are then emitted
 * last one first, with each pixel as blue, green and red bytes and each row padded with zeros to a
 * multiple of 4. Put16 and Put32 write little-endian values, and Put32 writes the low half first.
 */
#include "BmpFile.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

void Put16(std::vector<uint8_t> &out, uint32_t v)
{
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}

void Put32(std::vector<uint8_t> &out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

}  // namespace

void SaveBmp24(const QImage &source, const std::string &path)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width(), height = image.height();
    // Three bytes per pixel are rounded up to a multiple of 4. Width 10 gives 30 bytes, a stride
    // of 32, and two padding bytes per row.
    const uint32_t stride = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    const uint32_t pixels = stride * static_cast<uint32_t>(height);
    std::vector<uint8_t> out;
    // 54 is the 14-byte file header plus the 40-byte info header.
    out.reserve(54 + pixels);
    out.push_back('B');
    out.push_back('M');
    Put32(out, 54 + pixels);  // file size
    Put32(out, 0);            // reserved
    Put32(out, 54);           // offset of the pixels
    Put32(out, 40);           // info header size
    Put32(out, static_cast<uint32_t>(width));
    Put32(out, static_cast<uint32_t>(height));  // positive: bottom-up rows
    Put16(out, 1);            // planes
    Put16(out, 24);           // bits per pixel
    Put32(out, 0);            // BI_RGB
    Put32(out, pixels);
    Put32(out, 2835);         // 72 dpi
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    for (int y = height - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            out.push_back(qBlue(row[x]));
            out.push_back(qGreen(row[x]));
            out.push_back(qRed(row[x]));
        }
        for (uint32_t pad = static_cast<uint32_t>(width) * 3; pad < stride; ++pad)
            out.push_back(0);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(out.data()), static_cast<std::streamsize>(out.size()));
    // Only the stream state after the write is checked, and any failure reaches the caller as
    // std::runtime_error.
    if (!file)
        throw std::runtime_error("cannot write " + path);
}
