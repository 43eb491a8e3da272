/*
 * Decodes JPEG bytes with libjpeg into a 24-bit bitmap and wraps the result in a picture that
 * keeps the encoded bytes. DecodeJpeg rejects data without a start marker, then DecodeInto runs
 * libjpeg with an error manager that turns fatal errors into a longjmp back to it, reporting
 * failure as a message that DecodeJpeg raises as EInvalidGraphic. TJPEGImage decodes before
 * storing anything and saves the kept bytes.
 */
#include "platform/gfx/Jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>

#include "platform/gfx/Canvas.h"

namespace {

// Example: 16384 x 16384 is exactly 2^28 pixels and passes, since only larger counts are refused;
// at 3 bytes a pixel that is about 805 MB.
constexpr int64_t kMaxPixels = int64_t(1) << 28;  // refuse pictures that would need gigabytes

// libjpeg's error manager extended with the place to jump back to and the message.
struct ErrorManager {
    jpeg_error_mgr base;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnFatalError(j_common_ptr info)
{
    // info->err points at errors.base, the first member, so it also addresses the whole
    // ErrorManager.
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    (*info->err->format_message)(info, errors->message);
    // libjpeg needs error_exit not to return; the jump lands at the setjmp in DecodeInto.
    longjmp(errors->jump, 1);
}

void OnMessage(j_common_ptr, int) {}  // warnings of damaged but readable data are not shown

// Decodes into `target` (already a null image), with `cmykRow` as scratch; only plain data lives
// in this frame because a libjpeg failure leaves it by longjmp. Returns false with `message` filled on failure.
bool DecodeInto(const std::string &bytes, QImage *target, std::vector<unsigned char> *cmykRow, char *message)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnFatalError;
    errors.base.emit_message = OnMessage;
    // setjmp answers 0 on the first pass and non-zero when OnFatalError jumps back, after which
    // libjpeg's memory is freed.
    if (setjmp(errors.jump)) {
        std::strncpy(message, errors.message, JMSG_LENGTH_MAX);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size());
    jpeg_read_header(&info, TRUE);
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    // JCS_EXT_BGR matches the byte order of Format_BGR888, so non-CMYK pictures decode straight
    // into the image rows.
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
    // Checked before jpeg_start_decompress so nothing is allocated for an oversized picture.
    if (int64_t(info.image_width) * info.image_height > kMaxPixels) {
        std::snprintf(message, JMSG_LENGTH_MAX, "the size %u x %u is too large", info.image_width,
                      info.image_height);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    *target = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                     QImage::Format_BGR888);
    if (target->isNull()) {
        std::snprintf(message, JMSG_LENGTH_MAX, "out of memory");
        jpeg_destroy_decompress(&info);
        return false;
    }
    cmykRow->resize(cmyk ? info.output_width * 4 : 0);
    while (info.output_scanline < info.output_height) {
        uint8_t *row = target->scanLine(static_cast<int>(info.output_scanline));
        JSAMPROW rows[1] = {cmyk ? cmykRow->data() : row};
        jpeg_read_scanlines(&info, rows, 1);
        if (cmyk) {
            // Adobe writes CMYK inverted: each value is already 255 - ink.
            for (JDIMENSION x = 0; x < info.output_width; ++x) {
                const unsigned k = (*cmykRow)[x * 4 + 3];
                // Example: stored C 255 and K 255 (no ink) give 255; with K stored as 128 the
                // channel becomes 128. Blue comes from yellow, green from magenta, red from cyan.
                row[x * 3] = static_cast<uint8_t>((*cmykRow)[x * 4 + 2] * k / 255);
                row[x * 3 + 1] = static_cast<uint8_t>((*cmykRow)[x * 4 + 1] * k / 255);
                row[x * 3 + 2] = static_cast<uint8_t>((*cmykRow)[x * 4] * k / 255);
            }
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

bool LooksLikeJpeg(const std::string &bytes)
{
    return bytes.size() >= 3 && static_cast<uint8_t>(bytes[0]) == 0xFF &&
           static_cast<uint8_t>(bytes[1]) == 0xD8 && static_cast<uint8_t>(bytes[2]) == 0xFF;
}

void DecodeJpeg(const std::string &bytes, TBitmap &target)
{
    // Checked first so non-JPEG data gets this message rather than libjpeg's.
    if (!LooksLikeJpeg(bytes))
        throw EInvalidGraphic("JPEG error: not a JPEG file (no start-of-image marker)");
    QImage image;
    std::vector<unsigned char> scratch;
    char message[JMSG_LENGTH_MAX] = {};
    if (!DecodeInto(bytes, &image, &scratch, message))
        throw EInvalidGraphic(std::string("JPEG error: ") + message);
    target.SetPixelFormat(pf24bit);
    target.SetImage(image);
}

TJPEGImage::TJPEGImage() = default;

// The base is default-constructed: the copy has no OnChange handler and its transparency switch
// off.
TJPEGImage::TJPEGImage(const TJPEGImage &other) : TGraphic(), FData(other.FData), FBitmap(other.FBitmap) {}

TJPEGImage::~TJPEGImage() = default;

void TJPEGImage::Draw(TCanvas &canvas, const TRect &rect)
{
    FBitmap.Draw(canvas, rect);
}

void TJPEGImage::LoadFromStream(TStream &stream)
{
    std::string bytes = stream.ReadAll();
    TBitmap decoded;
    // Decoded before anything is stored, so a failing load leaves the picture unchanged.
    DecodeJpeg(bytes, decoded);
    FData = std::move(bytes);
    FBitmap = decoded;
    Changed();
}

void TJPEGImage::SaveToStream(TStream &stream) const
{
    stream.WriteString(FData);
}

void TJPEGImage::Assign(const TGraphic *source)
{
    if (source == this)
        return;
    if (source == nullptr) {
        FData.clear();
        FBitmap.SetSize(0, 0);
        Changed();
        return;
    }
    if (const auto *jpeg = dynamic_cast<const TJPEGImage *>(source)) {
        FData = jpeg->FData;
        FBitmap = jpeg->FBitmap;
        Changed();
        return;
    }
    throw EInvalidGraphic("Cannot assign this picture to a JPEG image");
}

std::unique_ptr<TGraphic> TJPEGImage::Clone() const
{
    return std::make_unique<TJPEGImage>(*this);
}
