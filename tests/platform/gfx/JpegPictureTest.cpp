#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "GfxTestSupport.h"
#include "platform/gfx/Jpeg.h"
#include "platform/gfx/Picture.h"

namespace {

// A JPEG of width x height in one colour, written with libjpeg itself.
std::string EncodeJpeg(int width, int height, int r, int g, int b, bool gray = false)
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
    info.input_components = gray ? 1 : 3;
    info.in_color_space = gray ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row;
    for (int x = 0; x < width; ++x) {
        if (gray) {
            row.push_back(static_cast<unsigned char>(r));
        } else {
            row.push_back(static_cast<unsigned char>(r));
            row.push_back(static_cast<unsigned char>(g));
            row.push_back(static_cast<unsigned char>(b));
        }
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<char *>(buffer), size);
    free(buffer);
    jpeg_destroy_compress(&info);
    return bytes;
}

bool Near(TColor c, int r, int g, int b)
{
    return std::abs(GetRValue(c) - r) <= 4 && std::abs(GetGValue(c) - g) <= 4 && std::abs(GetBValue(c) - b) <= 4;
}

std::string TempFile(const std::string &name, const std::string &bytes)
{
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
            EXPECT_EQ(e.Message().rfind("JPEG error", 0), 0u) << e.Message();
        }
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
    EXPECT_EQ(At(target, 8, 8), clWhite);
}

TEST(Picture, LoadsByExtensionAndKeepsItsPictureOnFailure)
{
    TBitmap b = WhiteBitmap(3, 2);
    b.Canvas().SetPixels(0, 0, clRed);
    TMemoryStream bmp;
    b.SaveToStream(bmp);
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
    EXPECT_EQ(changes, 2);

    EXPECT_THROW(picture.LoadFromFile(badJpg), EInvalidGraphic);
    try {
        picture.LoadFromFile(unknown);
        FAIL();
    } catch (const EInvalidGraphic &e) {
        EXPECT_EQ(e.Message(), "Unknown picture file extension (.xyz)");
    }
    EXPECT_THROW(picture.LoadFromFile(::testing::TempDir() + "absent.jpg"), EStreamError);
    EXPECT_EQ(picture.Width(), 3);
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
    TBitmap &bitmap = picture.Bitmap();
    EXPECT_EQ(bitmap.Width(), 4);
    EXPECT_TRUE(Near(At(bitmap, 2, 1), 255, 0, 0));
    EXPECT_EQ(picture.Graphic(), &bitmap);
    // Drawing on the picture's bitmap is seen as a change of the picture.
    int changes = 0;
    picture.OnChange = [&] { ++changes; };
    bitmap.SetSize(8, 8);
    EXPECT_EQ(changes, 1);
}
