/*
 * Checks the bitmap class against the layout of Windows device-independent bitmaps: scan-line byte
 * order and padding, resizing and pixel-format changes, the transparent colour, copying, and BMP
 * saving and loading. Loading is exercised with files built by MakeBmp, with single-field
 * corruptions and with seeded random mutations. Each refused load must raise EInvalidGraphic with
 * a readable cause and leave the target bitmap unchanged. Pixels are checked through the At and
 * Row helpers and directly through ScanLine.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include <QByteArray>

#include "GfxTestSupport.h"
#include "platform/core/Stream.h"
#include "platform/gfx/Bitmap.h"

TEST(Bitmap, ScanLinesHaveTheLayoutOfA24BitDib)
{
    TBitmap b = WhiteBitmap(5, 2, pf24bit);
    EXPECT_EQ(b.BytesPerScanLine(), 16);  // 15 bytes padded to a multiple of 4
    b.Canvas().SetPixels(1, 1, RGB(0x10, 0x20, 0x30));
    const uint8_t *row = b.ScanLine(1);
    // Pixel 1 starts at byte 3 (1 × 3 bytes), and the channels are stored blue, green, red.
    EXPECT_EQ(row[3], 0x30);  // blue
    EXPECT_EQ(row[4], 0x20);  // green
    EXPECT_EQ(row[5], 0x10);  // red
    // Rows lie top to bottom in memory, one padded line apart, unlike the bottom-up order of the
    // file.
    EXPECT_EQ(b.ScanLine(1) - b.ScanLine(0), 16);

    uint8_t *w = b.ScanLine(0);
    w[0] = 0xFF;  // blue
    w[1] = 0;
    w[2] = 0;
    EXPECT_EQ(At(b, 0, 0), clBlue);
    // Only rows 0 to Height() - 1 exist, and an index past them is refused rather than read.
    EXPECT_THROW(b.ScanLine(2), EInvalidGraphic);
}

TEST(Bitmap, ThirtyTwoBitScanLinesAreBlueGreenRedUnused)
{
    TBitmap b = WhiteBitmap(3, 1, pf32bit);
    b.Canvas().SetPixels(2, 0, clRed);
    const uint8_t *row = b.ScanLine(0);
    EXPECT_EQ(row[8], 0);
    // Pixel 2 occupies bytes 8 to 11: blue at 8, red at 10, and a fourth unused byte. 3 pixels × 4
    // bytes needs no padding.
    EXPECT_EQ(row[10], 0xFF);
    EXPECT_EQ(b.BytesPerScanLine(), 12);
}

TEST(Bitmap, ResizingKeepsPixelsAndNewPixelsAreWhite)
{
    TBitmap b;
    EXPECT_TRUE(b.Empty());
    b.SetSize(2, 2);
    b.Canvas().Brush.Color = clRed;
    b.Canvas().FillRect(Rect(0, 0, 2, 2));
    b.SetSize(3, 3);
    EXPECT_EQ(At(b, 1, 1), clRed);
    EXPECT_EQ(At(b, 2, 2), clWhite);
    // Changing the pixel format converts the existing pixels instead of clearing them.
    b.SetPixelFormat(pf32bit);
    EXPECT_EQ(At(b, 1, 1), clRed);
    b.SetWidth(0);
    EXPECT_TRUE(b.Empty());
}

TEST(Bitmap, TransparentColourIsTheBottomLeftPixelUnlessFixed)
{
    TBitmap b = WhiteBitmap(2, 2);
    b.Canvas().SetPixels(0, 1, clLime);
    EXPECT_EQ(b.TransparentMode(), tmAuto);
    // In auto mode the colour is read from pixel (0, Height() - 1), the bottom-left corner.
    EXPECT_EQ(b.TransparentColor(), clLime);
    b.SetTransparentColor(clFuchsia);
    EXPECT_EQ(b.TransparentMode(), tmFixed);
    EXPECT_EQ(b.TransparentColor(), clFuchsia);
    b.SetTransparentMode(tmAuto);
    // Returning to auto drops the fixed colour and reads the corner pixel again.
    EXPECT_EQ(b.TransparentColor(), clLime);
}

TEST(Bitmap, CopiesAreIndependent)
{
    TBitmap a = WhiteBitmap(2, 2);
    TBitmap b(a);
    b.Canvas().SetPixels(0, 0, clRed);
    EXPECT_EQ(At(a, 0, 0), clWhite);
    // Assignment also copies the pixels, so the later write to `a` must not show in `b`.
    a = b;
    EXPECT_EQ(At(a, 0, 0), clRed);
    a.Canvas().SetPixels(0, 0, clBlue);
    EXPECT_EQ(At(b, 0, 0), clRed);
}

TEST(BitmapFile, SavesAndLoadsTwentyFourBitBmp)
{
    TBitmap b = WhiteBitmap(3, 2);
    b.Canvas().SetPixels(0, 0, clRed);
    b.Canvas().SetPixels(2, 1, RGB(1, 2, 3));
    TMemoryStream s;
    b.SaveToStream(s);
    const std::string bytes = s.Bytes();
    // The size is a 14-byte file header, a 40-byte info header and 2 rows of 3 × 3 = 9 bytes, each
    // padded to 12.
    ASSERT_EQ(bytes.size(), 14u + 40u + 2u * 12u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    // Byte 28 is the bit-count field: 14 bytes of file header plus 14 into the info header.
    EXPECT_EQ(static_cast<uint8_t>(bytes[28]), 24);  // bits per pixel
    // Bottom-up: the first stored row is the bottom one, blue first.
    EXPECT_EQ(static_cast<uint8_t>(bytes[54 + 6]), 3);
    EXPECT_EQ(static_cast<uint8_t>(bytes[54 + 8]), 1);

    s.SetPosition(0);
    TBitmap loaded;
    loaded.LoadFromStream(s);
    EXPECT_EQ(loaded.PixelFormat(), pf24bit);
    EXPECT_EQ(loaded.Width(), 3);
    EXPECT_EQ(loaded.Height(), 2);
    EXPECT_EQ(At(loaded, 0, 0), clRed);
    EXPECT_EQ(At(loaded, 2, 1), RGB(1, 2, 3));
    EXPECT_EQ(At(loaded, 1, 1), clWhite);
}

TEST(BitmapFile, ReadsPaletteThirtyTwoBitAndTopDownFiles)
{
    // 1 bit, 3 x 2, bottom-up: bottom row 1 0 1, top row 0 1 0; palette black, red.
    const std::string oneBit = MakeBmp(3, 2, 1, std::string("\xA0\0\0\0\x40\0\0\0", 8), {0x000000, 0x00FF0000});
    // 8 bit, 2 x 1, index 1 names an entry past the table: drawn black, no crash.
    const std::string eightBit = MakeBmp(2, 1, 8, std::string("\x00\x05\0\0", 4), {0x00FF0000});
    // 32 bit top-down 1 x 2: blue above green.
    const std::string thirtyTwo = MakeBmp(1, -2, 32, std::string("\xFF\0\0\0\0\xFF\0\0", 8));
    TBitmap b;
    TMemoryStream s1(oneBit);
    b.LoadFromStream(s1);
    EXPECT_EQ(Row(b, 0, clRed), ".#.");
    EXPECT_EQ(Row(b, 1, clRed), "#.#");
    TMemoryStream s2(eightBit);
    b.LoadFromStream(s2);
    EXPECT_EQ(At(b, 0, 0), clRed);
    EXPECT_EQ(At(b, 1, 0), clBlack);
    TMemoryStream s3(thirtyTwo);
    b.LoadFromStream(s3);
    EXPECT_EQ(b.PixelFormat(), pf32bit);
    EXPECT_EQ(At(b, 0, 0), clBlue);
    EXPECT_EQ(At(b, 0, 1), clLime);
}

TEST(BitmapFile, ReadsSixteenBitChannelMasksAfterTheHeader)
{
    // 5-6-5 masks right after the 40-byte header; one red pixel.
    const std::string redPixel = MakeBmp(1, 1, 16, std::string("\0\xF8\0\0", 4), {0xF800, 0x07E0, 0x001F}, 3);
    TMemoryStream s(redPixel);
    TBitmap b;
    b.LoadFromStream(s);
    EXPECT_EQ(At(b, 0, 0), clRed);
}

TEST(BitmapFile, MalformedFilesFailClearlyAndLeaveTheBitmapAsItWas)
{
    const std::string good = MakeBmp(1, 1, 24, std::string("\0\0\xFF\0", 4));
    std::string badMagic = good;
    badMagic[0] = 'X';
    std::string shortPixels = good.substr(0, good.size() - 2);
    std::string hugeOffset = good;
    // The pixel-data offset field starts at byte 10. Setting its low and high bytes gives an
    // offset far past the end of the file.
    hugeOffset[10] = '\x7F';
    hugeOffset[13] = '\x7F';
    std::string zeroOffset = good;
    zeroOffset[10] = '\0';
    // A 42-byte header claiming channel masks: they would lie past the file's 56 bytes.
    const std::string masksPastTheEnd = QByteArray::fromHex(
        "424d3800000000000000000000002a0000000100000001000000010020000300000000000000000000000000000000000000"
        "000000000000").toStdString();
    const struct {
        const char *name;
        std::string bytes;
        const char *cause;
    } cases[] = {
        {"empty", "", "too short"},
        {"bad magic", badMagic, "\"BM\""},
        {"short pixels", shortPixels, "pixel data is cut short"},
        {"pixel offset past the end", hugeOffset, "pixel data is cut short"},
        {"pixel offset 0", zeroOffset, "offset 0 lies inside the header"},
        {"channel masks past the end", masksPastTheEnd, "channel masks are cut short"},
        {"header past the end", good.substr(0, 30), "header is cut short"},
        {"zero width", MakeBmp(0, 1, 24, ""), "empty"},
        {"huge size", MakeBmp(100000, 100000, 24, ""), "too large"},
        {"odd bit count", MakeBmp(1, 1, 7, std::string(4, '\0')), "bit count 7"},
        {"run-length compressed", MakeBmp(1, 1, 8, std::string(4, '\0'), {}, 1), "compression 1"},
        {"palette cut short", MakeBmp(1, 1, 8, "", {}).substr(0, 54) + std::string(8, '\0'), "cut short"},
        {"header size", good.substr(0, 14) + std::string("\x05\0\0\0", 4) + good.substr(18), "header size"},
    };
    // The same bitmap is reused for every case, so a load that changed it before failing would
    // show up in the cases that follow.
    TBitmap b = WhiteBitmap(2, 2);
    b.Canvas().SetPixels(0, 0, clRed);
    for (const auto &c : cases) {
        TMemoryStream s(c.bytes);
        try {
            b.LoadFromStream(s);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const EInvalidGraphic &e) {
            EXPECT_NE(e.Message().find("Bitmap image is not valid"), std::string::npos) << c.name;
            EXPECT_NE(e.Message().find(c.cause), std::string::npos) << c.name << ": " << e.Message();
        }
        EXPECT_EQ(b.Width(), 2) << c.name;
        EXPECT_EQ(At(b, 0, 0), clRed) << c.name;
    }
}

// Any bytes either load as the picture their header describes or leave the bitmap as it was.
TEST(BitmapFile, ArbitraryBytesLoadWholeOrLeaveTheBitmapAlone)
{
    const std::string good = MakeBmp(4, 3, 24, std::string(48, '\x55'));
    auto int32At = [](const std::string &bytes, size_t at) {
        int32_t v = 0;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    // A fixed seed and a linear congruential step make every run mutate the same bytes, so a
    // failing round number can be replayed.
    uint32_t seed = 12345;
    int loaded = 0, refused = 0;
    for (int round = 0; round < 400; ++round) {
        std::string bytes = good;
        for (int k = 0; k < 6; ++k) {
            seed = seed * 1103515245u + 12345u;
            bytes[(seed >> 8) % bytes.size()] = static_cast<char>(seed >> 24);
        }
        // The length is truncated to somewhere between 0 and the full size, so both cut-short and
        // whole files occur.
        bytes.resize((seed >> 4) % (bytes.size() + 1));
        TBitmap b = WhiteBitmap(2, 2);
        b.Canvas().SetPixels(1, 1, clRed);
        TMemoryStream s(bytes);
        try {
            b.LoadFromStream(s);
            ++loaded;
            // Width and height are read back from offsets 18 and 22, so an accepted file must hold
            // at least 26 bytes.
            ASSERT_GE(bytes.size(), 26u) << "round " << round;
            EXPECT_EQ(b.Width(), int32At(bytes, 18)) << "round " << round;
            EXPECT_EQ(b.Height(), std::abs(int32At(bytes, 22))) << "round " << round;
        } catch (const EInvalidGraphic &) {
            ++refused;
            EXPECT_EQ(b.Width(), 2) << "round " << round;
            EXPECT_EQ(b.Height(), 2) << "round " << round;
            EXPECT_EQ(At(b, 1, 1), clRed) << "round " << round;
            EXPECT_EQ(At(b, 0, 0), clWhite) << "round " << round;
        }
    }
    EXPECT_GT(loaded, 0);  // the rounds reach both outcomes
    EXPECT_GT(refused, 0);
}

TEST(BitmapFile, LoadFromFileNamesTheFileInItsError)
{
    const std::string path = ::testing::TempDir() + "broken.bmp";
    // "BM" passes the magic check, so the refusal comes from the short header. The message must
    // still name the file.
    WriteFileAtomically(path, "BMnonsense");
    TBitmap b;
    try {
        b.LoadFromFile(path);
        FAIL();
    } catch (const EInvalidGraphic &e) {
        EXPECT_NE(e.Message().find("broken.bmp"), std::string::npos);
    }
    // A missing file fails as a stream error, not as an invalid graphic.
    EXPECT_THROW(b.LoadFromFile(::testing::TempDir() + "missing.bmp"), EStreamError);
}
