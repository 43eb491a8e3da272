#include "platform/gfx/BmpFormat_p.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/gfx/Graphic.h"

namespace {

constexpr uint32_t kFileHeaderSize = 14;       // "BM", file size, reserved, pixel offset
constexpr uint32_t kCoreHeaderSize = 12;       // the old OS/2 header with 16-bit sizes
constexpr uint32_t kInfoHeaderSize = 40;       // the common header
constexpr uint32_t BI_RGB = 0;                 // uncompressed
constexpr uint32_t BI_BITFIELDS = 3;           // uncompressed with channel masks
constexpr uint32_t BI_ALPHABITFIELDS = 6;      // the same with an alpha mask
constexpr int64_t kMaxPixels = int64_t(1) << 28;  // refuse pictures that would need gigabytes
constexpr int kMaxSide = 1 << 16;                 // largest width or height accepted
constexpr int32_t kPixelsPerMeter = 3780;         // 96 pixels per inch

[[noreturn]] void Fail(const std::string &cause)
{
    throw EInvalidGraphic("Bitmap image is not valid: " + cause);
}

uint16_t U16(const std::string &b, size_t at)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

uint32_t U32(const std::string &b, size_t at)
{
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

// One colour channel given by a bit mask, scaled to 0..255.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint32_t max = 0;

    explicit Channel(uint32_t m = 0) : mask(m)
    {
        if (m != 0) {
            shift = std::countr_zero(m);
            max = m >> shift;
        }
    }
    int Value(uint32_t pixel) const
    {
        if (max == 0)
            return 0;
        return static_cast<int>(((pixel & mask) >> shift) * 255 / max);
    }
};

void Put(std::string &out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

QImage ReadBmp(const std::string &bytes, bool &was32bit)
{
    if (bytes.size() < kFileHeaderSize + 4)
        Fail("the file is too short");
    if (bytes[0] != 'B' || bytes[1] != 'M')
        Fail("the file does not start with \"BM\"");
    const uint32_t pixelOffset = U32(bytes, 10);
    const uint32_t headerSize = U32(bytes, kFileHeaderSize);
    const bool core = headerSize == kCoreHeaderSize;
    if (!core && headerSize < kInfoHeaderSize)
        Fail("unknown header size " + std::to_string(headerSize));
    if (headerSize > bytes.size() - kFileHeaderSize)
        Fail("the header is cut short");

    const size_t h = kFileHeaderSize;
    int64_t width, height;
    uint16_t planes, bitCount;
    uint32_t compression = BI_RGB, colorsUsed = 0;
    if (core) {
        width = U16(bytes, h + 4);
        height = static_cast<int16_t>(U16(bytes, h + 6));
        planes = U16(bytes, h + 8);
        bitCount = U16(bytes, h + 10);
    } else {
        width = static_cast<int32_t>(U32(bytes, h + 4));
        height = static_cast<int32_t>(U32(bytes, h + 8));
        planes = U16(bytes, h + 12);
        bitCount = U16(bytes, h + 14);
        compression = U32(bytes, h + 16);
        colorsUsed = U32(bytes, h + 32);
    }
    const bool topDown = height < 0;
    if (topDown)
        height = -height;
    if (width <= 0 || height <= 0)
        Fail("the size " + std::to_string(width) + " x " + std::to_string(height) + " is empty or negative");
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

    // Channel masks: in the header from size 52 on, else right after the 40-byte header.
    Channel red, green, blue;
    size_t tableAt = h + headerSize;
    if (compression != BI_RGB) {
        size_t maskAt = h + kInfoHeaderSize;
        if (headerSize == kInfoHeaderSize) {
            tableAt += compression == BI_ALPHABITFIELDS ? 16 : 12;
            if (tableAt > bytes.size())
                Fail("the channel masks are cut short");
        }
        red = Channel(U32(bytes, maskAt));
        green = Channel(U32(bytes, maskAt + 4));
        blue = Channel(U32(bytes, maskAt + 8));
    } else if (bitCount == 16) {
        red = Channel(0x7C00);
        green = Channel(0x03E0);
        blue = Channel(0x001F);
    }

    std::vector<QRgb> palette;
    if (bitCount <= 8) {
        const uint32_t most = 1u << bitCount;
        uint32_t count = colorsUsed == 0 || colorsUsed > most ? most : colorsUsed;
        const int entry = core ? 3 : 4;
        if (tableAt + size_t(count) * entry > bytes.size())
            Fail("the colour table is cut short");
        for (uint32_t i = 0; i < count; ++i) {
            const size_t at = tableAt + size_t(i) * entry;
            palette.push_back(qRgb(static_cast<uint8_t>(bytes[at + 2]), static_cast<uint8_t>(bytes[at + 1]),
                                   static_cast<uint8_t>(bytes[at])));
        }
    }

    const int64_t stride = ((width * bitCount + 31) / 32) * 4;
    if (pixelOffset > bytes.size() || stride * height > static_cast<int64_t>(bytes.size() - pixelOffset))
        Fail("the pixel data is cut short");

    was32bit = bitCount == 32;
    QImage image(static_cast<int>(width), static_cast<int>(height),
                 was32bit ? QImage::Format_RGB32 : QImage::Format_BGR888);
    if (image.isNull())
        Fail("out of memory for " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
    const auto *data = reinterpret_cast<const uint8_t *>(bytes.data()) + pixelOffset;
    for (int64_t row = 0; row < height; ++row) {
        const uint8_t *src = data + (topDown ? row : height - 1 - row) * stride;
        uint8_t *dst = image.scanLine(static_cast<int>(row));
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
                if (compression == BI_RGB) {
                    store(x, src[x * 4 + 2], src[x * 4 + 1], src[x * 4]);
                } else {
                    uint32_t v;
                    std::memcpy(&v, src + x * 4, 4);
                    store(x, red.Value(v), green.Value(v), blue.Value(v));
                }
                break;
            case 16: {
                const uint32_t v = src[x * 2] | src[x * 2 + 1] << 8;
                store(x, red.Value(v), green.Value(v), blue.Value(v));
                break;
            }
            default: {
                const int perByte = 8 / bitCount;
                const int shift = 8 - bitCount * (1 + static_cast<int>(x % perByte));
                const uint32_t index = (src[x / perByte] >> shift) & ((1u << bitCount) - 1);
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
    const QImage image = source.format() == QImage::Format_BGR888 ? source
                                                                  : source.convertToFormat(QImage::Format_BGR888);
    const uint32_t width = static_cast<uint32_t>(image.width());
    const uint32_t height = static_cast<uint32_t>(image.height());
    const uint32_t stride = ((width * 24 + 31) / 32) * 4;
    const uint32_t imageSize = stride * height;
    std::string out;
    out.reserve(kFileHeaderSize + kInfoHeaderSize + imageSize);
    out += "BM";
    Put(out, kFileHeaderSize + kInfoHeaderSize + imageSize, 4);
    Put(out, 0, 4);
    Put(out, kFileHeaderSize + kInfoHeaderSize, 4);
    Put(out, kInfoHeaderSize, 4);
    Put(out, width, 4);
    Put(out, height, 4);
    Put(out, 1, 2);
    Put(out, 24, 2);
    Put(out, BI_RGB, 4);
    Put(out, imageSize, 4);
    Put(out, kPixelsPerMeter, 4);
    Put(out, kPixelsPerMeter, 4);
    Put(out, 0, 4);
    Put(out, 0, 4);
    const std::string padding(stride - width * 3, '\0');
    for (uint32_t row = height; row-- > 0;) {
        out.append(reinterpret_cast<const char *>(image.constScanLine(static_cast<int>(row))), width * 3);
        out += padding;
    }
    return out;
}
