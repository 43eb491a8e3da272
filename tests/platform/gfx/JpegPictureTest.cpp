/*
 * Tests JPEG decoding and the TPicture loader. JPEG bytes come from a test encoder and pass
 * through memory streams or files in the test temp directory. Near allows a 4-level error per
 * channel for lossy compression. TPicture chooses a decoder from the file extension. On any
 * failure it keeps its current graphic and does not fire OnChange, which the tests check after the
 * successful loads. Bitmap() replaces any graphic with a TBitmap, and later changes to that bitmap
 * also count as picture changes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "GfxTestSupport.h"
#include "platform/gfx/Jpeg.h"
#include "platform/gfx/Picture.h"
#include "tests/support/JpegEncoder.h"

namespace {

bool Near(TColor c, int r, int g, int b)
{
    // Each channel is compared separately; a difference of 4 or less counts as equal.
    return std::abs(GetRValue(c) - r) <= 4 && std::abs(GetGValue(c) - g) <= 4 && std::abs(GetBValue(c) - b) <= 4;
}

std::string TempFile(const std::string &name, const std::string &bytes)
{
    // The name is appended directly to the temp directory, so each test file name must be unique
    // among these tests.
    const std::string path = ::testing::TempDir() + name;
    WriteFileAtomically(path, bytes);
    return path;
}

}  // namespace

TEST(Jpeg, DecodesColourAndGrayPicturesAndKeepsTheBytes)
{
    const std::string bytes = EncodeJpeg(17, 9, 200, 40, 10);
    TJPEGImage jpeg;
    TMemoryStream in(bytes);
    jpeg.LoadFromStream(in);
    EXPECT_EQ(jpeg.Width(), 17);
    EXPECT_EQ(jpeg.Height(), 9);
    TBitmap decoded(jpeg.Bitmap());
    EXPECT_EQ(decoded.PixelFormat(), pf24bit);
    EXPECT_TRUE(Near(At(decoded, 8, 4), 200, 40, 10));
    TMemoryStream out;
    jpeg.SaveToStream(out);
    // Saving must reproduce the loaded bytes exactly, without re-encoding the decoded pixels.
    EXPECT_EQ(out.Bytes(), bytes);

    TJPEGImage gray;
    TMemoryStream grayIn(EncodeJpeg(4, 4, 90, 0, 0, true));
    gray.LoadFromStream(grayIn);
    TBitmap g(gray.Bitmap());
    EXPECT_TRUE(Near(At(g, 1, 1), 90, 90, 90));
}

TEST(Jpeg, UndecodableBytesFailWithLibjpegsMessage)
{
    std::string broken = EncodeJpeg(8, 8, 1, 2, 3);
    broken.resize(40);
    broken += std::string(40, '\x13');
    // The cases cover an empty stream, text, a start-of-image marker with nothing after it, and a
    // real JPEG cut to 40 bytes with filler bytes appended.
    const std::string cases[] = {"", "not a jpeg at all", std::string("\xFF\xD8\xFF", 3), broken};
    TJPEGImage jpeg;
    TMemoryStream good(EncodeJpeg(3, 3, 0, 0, 255));
    jpeg.LoadFromStream(good);
    for (const std::string &bytes : cases) {
        TMemoryStream s(bytes);
        try {
            jpeg.LoadFromStream(s);
            ADD_FAILURE() << "accepted " << bytes.size() << " bytes";
        } catch (const EInvalidGraphic &e) {
            // rfind at position 0 tests only whether the message starts with "JPEG error".
            EXPECT_EQ(e.Message().rfind("JPEG error", 0), 0u) << e.Message();
        }
        // The 3 x 3 image loaded before the loop must survive every failed load.
        EXPECT_EQ(jpeg.Width(), 3);  // the picture stays as it was
    }
}

TEST(Jpeg, DrawsScaledIntoTheRectangle)
{
    TJPEGImage jpeg;
    TMemoryStream in(EncodeJpeg(2, 2, 0, 0, 255));
    jpeg.LoadFromStream(in);
    TBitmap target = WhiteBitmap(10, 10);
    target.Canvas().StretchDraw(Rect(2, 2, 8, 8), jpeg);
    EXPECT_TRUE(Near(At(target, 7, 7), 0, 0, 255));
    // The destination rectangle's right and bottom are exclusive, so pixel (8, 8) stays white.
    EXPECT_EQ(At(target, 8, 8), clWhite);
}

TEST(Picture, LoadsByExtensionAndKeepsItsPictureOnFailure)
{
    TBitmap b = WhiteBitmap(3, 2);
    b.Canvas().SetPixels(0, 0, clRed);
    TMemoryStream bmp;
    b.SaveToStream(bmp);
    // The upper-case .BMP and the .jpeg spelling test that extensions match regardless of case and
    // in both JPEG forms.
    const std::string bmpPath = TempFile("login.BMP", bmp.Bytes());
    const std::string jpgPath = TempFile("login.jpeg", EncodeJpeg(5, 4, 0, 255, 0));
    const std::string badJpg = TempFile("bad.jpg", "garbage");
    const std::string unknown = TempFile("notes.xyz", "whatever");

    TPicture picture;
    int changes = 0;
    picture.OnChange = [&] { ++changes; };
    picture.LoadFromFile(jpgPath);
    EXPECT_NE(dynamic_cast<TJPEGImage *>(picture.Graphic()), nullptr);
    EXPECT_EQ(picture.Width(), 5);
    picture.LoadFromFile(bmpPath);
    EXPECT_NE(dynamic_cast<TBitmap *>(picture.Graphic()), nullptr);
    EXPECT_EQ(picture.Height(), 2);
    // Two successful loads give exactly two change notifications.
    EXPECT_EQ(changes, 2);

    // A refusal says what failed and why in the user's words, naming the file; the decoder's own
    // text comes last.
    const std::string badPng = TempFile("bad.png", "garbage");
    const std::string absent = ::testing::TempDir() + "absent.gif";
    const std::string unreadable = "]：文件已损坏，或不是它的扩展名所说的图片格式。\n详细信息：";
    const struct {
        std::string path;
        std::string said;
    } refusals[] = {
        {badJpg, "无法读取图片 [" + badJpg + unreadable + "JPEG error: not a JPEG file (no start-of-image marker)"},
        {badPng, "无法读取图片 [" + badPng + unreadable + "Unsupported image format"},
        {unknown, "无法读取图片 [" + unknown + "]：不支持扩展名为 .xyz 的图片。"},
        {absent, "无法打开文件 [" + absent + "]：文件或它所在的文件夹不存在。\n详细信息：No such file or directory"},
    };
    for (const auto &refusal : refusals) {
        try {
            picture.LoadFromFile(refusal.path);
            ADD_FAILURE() << refusal.path << " was taken";
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), refusal.said);
        }
    }
    // A missing file with a known extension raises a stream error, not a graphic error.
    EXPECT_THROW(picture.LoadFromFile(::testing::TempDir() + "absent.jpg"), EStreamError);
    EXPECT_EQ(picture.Width(), 3);
    // After every failure the bitmap loaded last, which is 3 pixels wide, is still the picture,
    // and no further change was reported.
    EXPECT_EQ(changes, 2);
}

TEST(Picture, BitmapTurnsAnyPictureIntoPixels)
{
    TPicture picture;
    EXPECT_TRUE(picture.Empty());
    TJPEGImage jpeg;
    TMemoryStream in(EncodeJpeg(4, 3, 255, 0, 0));
    jpeg.LoadFromStream(in);
    picture.SetGraphic(&jpeg);
    // Calling Bitmap() on a picture holding a JPEG decodes it into a bitmap of the same size.
    TBitmap &bitmap = picture.Bitmap();
    EXPECT_EQ(bitmap.Width(), 4);
    EXPECT_TRUE(Near(At(bitmap, 2, 1), 255, 0, 0));
    // The picture's graphic is now that bitmap itself, so later edits to it change the picture.
    EXPECT_EQ(picture.Graphic(), &bitmap);
    // Drawing on the picture's bitmap is seen as a change of the picture.
    int changes = 0;
    picture.OnChange = [&] { ++changes; };
    // Resizing the bitmap is a change of the picture and fires its OnChange once.
    bitmap.SetSize(8, 8);
    EXPECT_EQ(changes, 1);
}
