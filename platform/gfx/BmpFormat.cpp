/*
 * Parses BMP files into QImages and writes 24-bit BMP files. ReadBmp checks the file header, then
 * the 12-byte core header or a 40-byte-or-larger info header, along with the size limits, bit
 * count and compression. It then locates any channel masks and colour table and confirms every row
 * of pixel data is present, converting rows only after that. Header fields are read through Bytes,
 * which throws EInvalidGraphic instead of reading past the end. WriteBmp24 emits the two headers
 * followed by bottom-up rows padded to 4 bytes.
 */
#include "platform/gfx/BmpFormat_p.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/gfx/Graphic.h"

namespace {

constexpr uint32_t kFileHeaderSize = 14;       // "BM", file size, reserved, pixel offset
constexpr uint32_t kCoreHeaderSize = 12;       // the old OS/2 header with 16-bit sizes
constexpr uint32_t kInfoHeaderSize = 40;       // the common header
constexpr uint32_t kMasksInHeaderSize = 52;    // the smallest header that holds the channel masks
constexpr uint32_t BI_RGB = 0;                 // uncompressed
constexpr uint32_t BI_BITFIELDS = 3;           // uncompressed with channel masks
constexpr uint32_t BI_ALPHABITFIELDS = 6;      // the same with an alpha mask
// 2^28 is 268,435,456 pixels, about 1 GiB at 4 bytes each.
constexpr int64_t kMaxPixels = int64_t(1) << 28;  // refuse pictures that would need gigabytes
constexpr int kMaxSide = 1 << 16;                 // largest width or height accepted
constexpr int32_t kPixelsPerMeter = 3780;         // 96 pixels per inch

[[noreturn]] void Fail(const std::string &cause)
{
    throw EInvalidGraphic("Bitmap image is not valid: " + cause);
}

// The file's bytes, read only where they exist: a field that would reach past the end fails
// naming what it is, so no header value is ever taken from beyond the file.
class Bytes {
public:
    explicit Bytes(const std::string &bytes) : FBytes(bytes) {}
    size_t Size() const { return FBytes.size(); }
    uint16_t U16(size_t at, const char *failure) const
    {
        Need(at, 2, failure);
        return static_cast<uint16_t>(Byte(at) | Byte(at + 1) << 8);
    }
    uint32_t U32(size_t at, const char *failure) const
    {
        Need(at, 4, failure);
        return static_cast<uint32_t>(Byte(at)) | static_cast<uint32_t>(Byte(at + 1)) << 8 |
               static_cast<uint32_t>(Byte(at + 2)) << 16 | static_cast<uint32_t>(Byte(at + 3)) << 24;
    }
    void Need(size_t at, size_t count, const char *failure) const
    {
        // Written as two comparisons so at + count cannot wrap around: at 10 with count 4 on a
        // 12-byte file fails, because 4 > 2.
        if (at > FBytes.size() || count > FBytes.size() - at)
            Fail(failure);
    }

private:
    uint8_t Byte(size_t at) const { return static_cast<uint8_t>(FBytes[at]); }
    // Held by reference, so the string must outlive the reader, as it does inside ReadBmp.
    const std::string &FBytes;
};

// One colour channel given by a bit mask, scaled to 0..255.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint32_t max = 0;

    explicit Channel(uint32_t m = 0) : mask(m)
    {
        if (m != 0) {
            // shift moves the mask's lowest set bit to bit 0, and max is the channel's largest raw
            // value: mask 0x03E0 gives shift 5 and max 31.
            shift = std::countr_zero(m);
            max = m >> shift;
        }
    }
    int Value(uint32_t pixel) const
    {
        // A zero mask leaves the channel at 0 rather than dividing by zero.
        if (max == 0)
            return 0;
        // Scales linearly with truncation: with max 31, a raw 31 gives 255 and a raw 16 gives 131.
        return static_cast<int>(((pixel & mask) >> shift) * 255 / max);
    }
};

void Put(std::string &out, uint32_t value, int bytes)
{
    // Least significant byte first, as BMP fields are stored: Put(out, 40, 4) appends the bytes 28
    // 00 00 00 in hex.
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

QImage ReadBmp(const std::string &bytes, bool &was32bit)
{
    const Bytes in(bytes);
    const char *const headerCut = "the header is cut short";
    const char *const masksCut = "the channel masks are cut short";
    // 18 bytes: the file header plus the 4-byte header-size field read next.
    if (bytes.size() < kFileHeaderSize + 4)
        Fail("the file is too short");
    if (bytes[0] != 'B' || bytes[1] != 'M')
        Fail("the file does not start with \"BM\"");
    // Offset 10 of the file header holds where the pixel data begins.
    const uint32_t pixelOffset = in.U32(10, "the file header is cut short");
    const uint32_t headerSize = in.U32(kFileHeaderSize, headerCut);
    const bool core = headerSize == kCoreHeaderSize;
    if (!core && headerSize < kInfoHeaderSize)
        Fail("unknown header size " + std::to_string(headerSize));
    // Subtracting from the size cannot underflow, because the size is at least 18 here.
    if (headerSize > bytes.size() - kFileHeaderSize)
        Fail(headerCut);

    const size_t h = kFileHeaderSize;
    int64_t width, height;
    uint16_t planes, bitCount;
    uint32_t compression = BI_RGB, colorsUsed = 0;
    if (core) {
        width = in.U16(h + 4, headerCut);
        // The core header's width is unsigned 16-bit and its height signed 16-bit; the info
        // header's fields below are both signed 32-bit.
        height = static_cast<int16_t>(in.U16(h + 6, headerCut));
        planes = in.U16(h + 8, headerCut);
        bitCount = in.U16(h + 10, headerCut);
    } else {
        width = static_cast<int32_t>(in.U32(h + 4, headerCut));
        height = static_cast<int32_t>(in.U32(h + 8, headerCut));
        planes = in.U16(h + 12, headerCut);
        bitCount = in.U16(h + 14, headerCut);
        compression = in.U32(h + 16, headerCut);
        // colorsUsed is read from offset 32 of the info header; 0 later means a full table of
        // 2^bitCount entries.
        colorsUsed = in.U32(h + 32, headerCut);
    }
    // A negative height marks rows stored top row first; otherwise the last row comes first.
    const bool topDown = height < 0;
    if (topDown)
        height = -height;
    if (width <= 0 || height <= 0)
        Fail("the size " + std::to_string(width) + " x " + std::to_string(height) + " is empty or negative");
    // The sides are checked first, so the product is at most 2^32 and cannot overflow int64_t;
    // kMaxPixels then refuses anything above 2^28.
    if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels)
        Fail("the size " + std::to_string(width) + " x " + std::to_string(height) + " is too large");
    if (planes != 1)
        Fail("the plane count is " + std::to_string(planes));
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        Fail("unsupported bit count " + std::to_string(bitCount));
    if (compression != BI_RGB && compression != BI_BITFIELDS && compression != BI_ALPHABITFIELDS)
        Fail("unsupported compression " + std::to_string(compression));
    if (compression != BI_RGB && bitCount != 16 && bitCount != 32)
        Fail("channel masks with bit count " + std::to_string(bitCount));

    // Channel masks: inside a header of 52 bytes or more, else right after the 40-byte part of it
    // (a header of 41 to 51 bytes holds them only in part: they then reach past its end).
    Channel red, green, blue;
    // Without masks, the colour table starts right after the header.
    size_t tableAt = h + headerSize;
    if (compression != BI_RGB) {
        const size_t maskAt = h + kInfoHeaderSize;
        const size_t masksEnd = maskAt + (compression == BI_ALPHABITFIELDS ? 16 : 12);
        // A header of 52 bytes or more is already known to lie inside the file. A shorter one has
        // its masks after the 40-byte part, so the table moves past them: BI_BITFIELDS with a
        // 40-byte header puts the table at 14 + 52 = 66.
        if (headerSize < kMasksInHeaderSize) {
            in.Need(maskAt, masksEnd - maskAt, masksCut);
            tableAt = std::max(tableAt, masksEnd);
        }
        red = Channel(in.U32(maskAt, masksCut));
        green = Channel(in.U32(maskAt + 4, masksCut));
        blue = Channel(in.U32(maskAt + 8, masksCut));
    } else if (bitCount == 16) {
        // Plain 16-bit pixels use five bits per channel, red highest.
        red = Channel(0x7C00);
        green = Channel(0x03E0);
        blue = Channel(0x001F);
    }
    // Pixels start after the headers and masks; an offset inside them (0 among others) is no
    // picture this reader would decode sensibly.
    if (pixelOffset < tableAt)
        Fail("the pixel data offset " + std::to_string(pixelOffset) + " lies inside the header");

    std::vector<QRgb> palette;
    if (bitCount <= 8) {
        // The table size is capped at 2^bitCount, which is also the size used when colorsUsed is
        // 0: an 8-bit file with colorsUsed 0 reads 256 entries.
        const uint32_t most = 1u << bitCount;
        uint32_t count = colorsUsed == 0 || colorsUsed > most ? most : colorsUsed;
        // Core entries are 3 bytes and others 4 bytes, with blue first in both, so byte 2 is red.
        const int entry = core ? 3 : 4;
        in.Need(tableAt, size_t(count) * entry, "the colour table is cut short");
        for (uint32_t i = 0; i < count; ++i) {
            const size_t at = tableAt + size_t(i) * entry;
            palette.push_back(qRgb(static_cast<uint8_t>(bytes[at + 2]), static_cast<uint8_t>(bytes[at + 1]),
                                   static_cast<uint8_t>(bytes[at])));
        }
    }

    // Rows are padded to whole 32-bit words: 3 pixels at 24 bits take 9 bytes, stored as 12.
    const int64_t stride = ((width * bitCount + 31) / 32) * 4;
    // The offset is checked before it is subtracted, and then every row must be present in full,
    // so the loop below reads only inside the file.
    if (pixelOffset > bytes.size() || stride * height > static_cast<int64_t>(bytes.size() - pixelOffset))
        Fail("the pixel data is cut short");

    was32bit = bitCount == 32;
    // Only 32-bit input keeps 4-byte pixels; every other depth, palette ones included, becomes
    // packed BGR888, as TBitmap's pf32bit and pf24bit expect.
    QImage image(static_cast<int>(width), static_cast<int>(height),
                 was32bit ? QImage::Format_RGB32 : QImage::Format_BGR888);
    // QImage is null when its pixels could not be allocated.
    if (image.isNull())
        Fail("out of memory for " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
    const auto *data = reinterpret_cast<const uint8_t *>(bytes.data()) + pixelOffset;
    for (int64_t row = 0; row < height; ++row) {
        // In a bottom-up file the last stored row is image row 0.
        const uint8_t *src = data + (topDown ? row : height - 1 - row) * stride;
        uint8_t *dst = image.scanLine(static_cast<int>(row));
        // Writes one pixel in the target layout: a QRgb for RGB32, or blue, green and red bytes
        // for BGR888.
        auto store = [&](int64_t x, int r, int g, int b) {
            if (was32bit) {
                reinterpret_cast<QRgb *>(dst)[x] = qRgb(r, g, b);
            } else {
                dst[x * 3] = static_cast<uint8_t>(b);
                dst[x * 3 + 1] = static_cast<uint8_t>(g);
                dst[x * 3 + 2] = static_cast<uint8_t>(r);
            }
        };
        for (int64_t x = 0; x < width; ++x) {
            switch (bitCount) {
            case 24: store(x, src[x * 3 + 2], src[x * 3 + 1], src[x * 3]); break;
            case 32:
                // Plain 32-bit pixels are blue, green, red and a fourth byte that is not kept.
                if (compression == BI_RGB) {
                    store(x, src[x * 4 + 2], src[x * 4 + 1], src[x * 4]);
                } else {
                    uint32_t v;
                    // memcpy reads the 4 bytes without assuming alignment.
                    std::memcpy(&v, src + x * 4, 4);
                    store(x, red.Value(v), green.Value(v), blue.Value(v));
                }
                break;
            case 16: {
                // 16-bit pixels are little-endian words.
                const uint32_t v = src[x * 2] | src[x * 2 + 1] << 8;
                store(x, red.Value(v), green.Value(v), blue.Value(v));
                break;
            }
            default: {
                const int perByte = 8 / bitCount;
                // Packed pixels fill each byte from its high bits down: at 4 bits, x = 2 is the
                // high nibble of byte 1 (shift 4) and x = 3 its low nibble (shift 0).
                const int shift = 8 - bitCount * (1 + static_cast<int>(x % perByte));
                const uint32_t index = (src[x / perByte] >> shift) & ((1u << bitCount) - 1);
                // An index beyond a shortened colour table gives black rather than reading outside
                // the palette.
                const QRgb c = index < palette.size() ? palette[index] : qRgb(0, 0, 0);
                store(x, qRed(c), qGreen(c), qBlue(c));
            }
            }
        }
    }
    return image;
}

std::string WriteBmp24(const QImage &source)
{
    // Converted once, so every row is 3 bytes per pixel, matching the bit count written below.
    const QImage image = source.format() == QImage::Format_BGR888 ? source
                                                                  : source.convertToFormat(QImage::Format_BGR888);
    const uint32_t width = static_cast<uint32_t>(image.width());
    const uint32_t height = static_cast<uint32_t>(image.height());
    // The same 4-byte padding as the reader: width 5 gives 15 bytes plus 1 pad byte, 16 in all.
    const uint32_t stride = ((width * 24 + 31) / 32) * 4;
    const uint32_t imageSize = stride * height;
    std::string out;
    out.reserve(kFileHeaderSize + kInfoHeaderSize + imageSize);
    out += "BM";
    Put(out, kFileHeaderSize + kInfoHeaderSize + imageSize, 4);
    // Both reserved 16-bit fields, written as one zero.
    Put(out, 0, 4);
    Put(out, kFileHeaderSize + kInfoHeaderSize, 4);
    Put(out, kInfoHeaderSize, 4);
    Put(out, width, 4);
    // A positive height declares bottom-up rows, which the loop below produces.
    Put(out, height, 4);
    Put(out, 1, 2);
    Put(out, 24, 2);
    Put(out, BI_RGB, 4);
    Put(out, imageSize, 4);
    Put(out, kPixelsPerMeter, 4);
    Put(out, kPixelsPerMeter, 4);
    // Colours used and important colours are both 0, since no palette follows.
    Put(out, 0, 4);
    Put(out, 0, 4);
    const std::string padding(stride - width * 3, '\0');
    // Runs from the last row down to row 0; row-- > 0 stops after row 0 without the unsigned
    // counter wrapping.
    for (uint32_t row = height; row-- > 0;) {
        out.append(reinterpret_cast<const char *>(image.constScanLine(static_cast<int>(row))), width * 3);
        out += padding;
    }
    return out;
}
