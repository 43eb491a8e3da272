/*
 * Tests a picture type that stores the bytes it loads and decodes them only when measured or
 * drawn, along with the image wrapper beneath it and its process-wide start-up count. The image
 * cases pair each input's bytes with the expected format and size. The picture tests check the
 * order of change and clear events for each way of loading. They also check that size comes only
 * from measuring or drawing, that a BMP draws unscaled with a transparent colour while other
 * formats stretch, and that saving returns the bytes as loaded. The last test runs decoding under
 * a memory cap in a forked child and compares the message it sends back.
 */
#include <gtest/gtest.h>

#include "PictureFiles.h"
#include "hints/GpApi.h"
#include "hints/GpPicture.h"
#include "platform/core/SysUtils.h"
#include "platform/gfx/Bitmap.h"

#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Loading from a memory stream leaves the picture with no file name, which the out-of-memory test
// relies on for its unnamed message.
TGpPicture FromBytes(const std::string &bytes)
{
    TGpPicture p;
    TMemoryStream s(bytes);
    p.LoadFromStream(s);
    return p;
}

// A square filled with one colour, so any pixel still that colour after a draw shows where nothing
// was painted.
TBitmap Background(TColor color, int size = 12)
{
    TBitmap b(size, size);
    b.Canvas().Brush.Color = color;
    b.Canvas().FillRect(Rect(0, 0, size, size));
    return b;
}

}  // namespace

TEST(GpImage, DecodesFormatsAndReportsTheirNumbers)
{
    EXPECT_TRUE(GdiplusStarted());
    const struct {
        const char *name;
        std::string bytes;
        int format;
        unsigned width;
        unsigned height;
    } cases[] = {
        {"bmp", BmpFile(3, 2, clRed, clRed), ifBMP, 3, 2},
        {"png", QtFile(4, 5, Qt::blue, "png"), ifPNG, 4, 5},
        {"jpeg", JpegFile(6, 3, 0, 255, 0), ifJPEG, 6, 3},
        {"gif", GifFile(), ifGIF, 1, 1},
        {"icon", QtFile(16, 16, Qt::red, "ico"), ifIcon, 16, 16},
        {"garbage", "certainly not a picture", ifUndefined, 0, 0},
        {"cut jpeg", JpegFile(6, 3, 0, 255, 0).substr(0, 20), ifUndefined, 0, 0},
        {"empty", "", ifUndefined, 0, 0},
    };
    for (const auto &c : cases) {
        TGPImage image(c.bytes);
        EXPECT_EQ(image.GetFormat(), c.format) << c.name;
        EXPECT_EQ(image.GetWidth(), c.width) << c.name;
        EXPECT_EQ(image.GetHeight(), c.height) << c.name;
        // Status is Ok exactly when the size is nonzero: garbage, a jpeg cut to 20 bytes and empty
        // input all report zero size and a non-Ok status.
        EXPECT_EQ(image.GetLastStatus() == Ok, c.width > 0) << c.name;
    }
}

TEST(GpImage, StartUpIsCountedForTheWholeProcess)
{
    // A start-up paired with a shutdown leaves the count where it was, so the program's own
    // start-up still holds; the second shutdown brings it to zero.
    GdiplusStartup();
    GdiplusShutdown();
    EXPECT_TRUE(GdiplusStarted());  // the program's own start-up still holds
    GdiplusShutdown();
    EXPECT_FALSE(GdiplusStarted());
    // With the count at zero, decoding reports GdiplusNotInitialized and a width of 0.
    TGPImage image(BmpFile(1, 1, clRed, clRed));
    EXPECT_EQ(image.GetLastStatus(), GdiplusNotInitialized);
    EXPECT_EQ(image.GetWidth(), 0u);
    // Starting up again keeps later tests in this process decoding.
    GdiplusStartup();
    EXPECT_TRUE(GdiplusStarted());
}

TEST(GpPicture, EventOrder)
{
    const std::string path = ::testing::TempDir() + "hint.png";
    WriteFileAtomically(path, QtFile(2, 2, Qt::red, "png"));
    TGpPicture p;
    std::string log;
    p.OnChange = [&] { log += "change "; };
    p.OnClear = [&] { log += "clear "; };

    p.LoadFromFile(path);
    EXPECT_EQ(log, "clear change ");
    EXPECT_FALSE(p.Empty());

    log.clear();
    // Assigning null fires change before clear, the reverse of loading from a file, and leaves no
    // stored bytes.
    p.Assign(nullptr);
    EXPECT_EQ(log, "change clear ");
    EXPECT_TRUE(p.Empty());
    EXPECT_EQ(p.Data().Size(), 0);

    log.clear();
    TMemoryStream s(QtFile(2, 2, Qt::red, "png"));
    p.LoadFromStream(s);
    EXPECT_EQ(log, "change ");

    log.clear();
    TGpPicture other = FromBytes(BmpFile(1, 1, clRed, clRed));
    p.Assign(&other);
    EXPECT_EQ(log, "change ");
    EXPECT_EQ(p.Data().Bytes(), other.Data().Bytes());
    EXPECT_FALSE(p.Empty());

    log.clear();
    TBitmap bitmap(1, 1);
    p.Assign(&bitmap);  // another kind of picture: only marked empty
    EXPECT_EQ(log, "");
    EXPECT_TRUE(p.Empty());

    log.clear();
    // A missing file throws before either event fires.
    EXPECT_THROW(p.LoadFromFile(::testing::TempDir() + "absent.png"), EStreamError);
    EXPECT_EQ(log, "");
}

TEST(GpPicture, SizeComesOnlyFromMeasuringOrDrawing)
{
    TGpPicture p = FromBytes(QtFile(7, 3, Qt::red, "png"));
    // Setting width and height has no effect: the width stays 0 until GetImageSizes decodes 7 × 3.
    p.SetWidth(50);
    p.SetHeight(50);
    EXPECT_EQ(p.Width(), 0);
    EXPECT_TRUE(p.GetImageSizes());
    EXPECT_EQ(p.Width(), 7);
    EXPECT_EQ(p.Height(), 3);

    TGpPicture broken = FromBytes("not a picture");
    // Bytes that fail to decode still count as measured and give 0 × 0; only a picture with
    // nothing loaded returns false.
    EXPECT_TRUE(broken.GetImageSizes());
    EXPECT_EQ(broken.Width(), 0);
    EXPECT_EQ(broken.Height(), 0);
    TBitmap target = Background(clLime);
    target.Canvas().StretchDraw(Rect(0, 0, 12, 12), broken);  // draws nothing
    EXPECT_EQ(target.Canvas().Pixels(5, 5), clLime);

    TGpPicture none;
    EXPECT_FALSE(none.GetImageSizes());
}

TEST(GpPicture, BmpDrawsAtItsOwnSizeWithItsTransparentColourOthersScale)
{
    // 3 x 3 red with a white bottom-left pixel, which becomes transparent.
    TGpPicture bmp = FromBytes(BmpFile(3, 3, clRed, clWhite));
    TBitmap target = Background(clLime);
    // The rectangle is 10 × 10, but the 3 × 3 bitmap covers only x and y 1 to 3, so (4, 4) stays
    // lime and its bottom-left pixel (1, 3) shows through.
    bmp.Draw(target.Canvas(), Rect(1, 1, 11, 11));
    EXPECT_EQ(target.Canvas().Pixels(1, 1), clRed);
    EXPECT_EQ(target.Canvas().Pixels(1, 3), clLime);  // the transparent corner
    EXPECT_EQ(target.Canvas().Pixels(3, 3), clRed);
    EXPECT_EQ(target.Canvas().Pixels(4, 4), clLime);  // not scaled to the rectangle

    TGpPicture png = FromBytes(QtFile(2, 2, Qt::blue, "png"));
    TBitmap scaled = Background(clLime);
    // The 2 × 2 png stretches over the 8 × 8 rectangle, filling 2 to 9, so (9, 9) is blue and (10,
    // 10), just past the edge, stays lime.
    png.Draw(scaled.Canvas(), Rect(2, 2, 10, 10));
    EXPECT_EQ(scaled.Canvas().Pixels(9, 9), clBlue);
    EXPECT_EQ(scaled.Canvas().Pixels(10, 10), clLime);
    EXPECT_EQ(png.Width(), 2);  // drawing measured it

    TGpPicture empty;
    TBitmap untouched = Background(clLime);
    empty.Draw(untouched.Canvas(), Rect(0, 0, 12, 12));
    EXPECT_EQ(untouched.Canvas().Pixels(0, 0), clLime);
}

TEST(GpPicture, SavesTheBytesAsLoaded)
{
    const std::string bytes = JpegFile(3, 3, 10, 20, 30);
    TGpPicture p = FromBytes(bytes);
    TMemoryStream out;
    p.SaveToStream(out);
    EXPECT_EQ(out.Bytes(), bytes);
    TMemoryStream stored;
    p.WriteData(&stored);
    TGpPicture read;
    // WriteData leaves the stream at its end, so it is rewound before ReadData.
    stored.SetPosition(0);
    read.ReadData(&stored);
    EXPECT_FALSE(read.Empty());
    EXPECT_EQ(read.Data().Bytes(), bytes);
    auto clone = p.Clone();
    EXPECT_FALSE(clone->Empty());
}

namespace {

// The picture is measured in a child process whose address space is capped just above what it
// holds, so copying the bytes for decoding runs out of memory; the child sends back what it was told.
std::string MessageWhenMemoryRunsOut(TGpPicture &picture)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        long pages = 0;
        FILE *statm = std::fopen("/proc/self/statm", "r");
        if (!statm || std::fscanf(statm, "%ld", &pages) != 1)
            ::_exit(2);
        // The cap is the current virtual size plus 8 MiB; for example, 100000 pages of 4096 bytes
        // give 409600000 bytes plus 8388608.
        const rlimit cap{static_cast<rlim_t>(pages * sysconf(_SC_PAGESIZE)) + (8 << 20), RLIM_INFINITY};
        std::string said = "no failure";
        if (::setrlimit(RLIMIT_AS, &cap) == 0) {
            try {
                picture.GetImageSizes();
            } catch (const Exception &failure) {
                said = failure.what();
            }
        }
        // _exit skips the process's exit handlers, so gtest's teardown does not run a second time
        // in the child.
        if (::write(pipeEnds[1], said.data(), said.size()) < 0)
            ::_exit(3);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string said;
    char buffer[256];
    // The parent closed its write end first, so this read sees end-of-file once the child exits; a
    // child that ended with code 2 wrote nothing and yields an empty string.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<size_t>(n));
    ::close(pipeEnds[0]);
    ::waitpid(child, nullptr, 0);
    return said;
}

}  // namespace

TEST(GpPicture, RunningOutOfMemoryIsSaidInWordsNamingTheFile)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator ends the process instead of failing an allocation";
#endif
    const std::string path = ::testing::TempDir() + "huge.png";
    // A 4 × 4 png followed by 64 MiB of zeros, so copying the bytes for decoding needs far more
    // than the 8 MiB headroom.
    const std::string bytes = QtFile(4, 4, Qt::blue, "png") + std::string(64 << 20, '\0');
    {
        TMemoryStream file(bytes);
        file.SaveToFile(path);
    }
    TGpPicture fromFile;
    // Loaded from a file, the picture names that path in its message.
    fromFile.LoadFromFile(path);
    EXPECT_EQ(MessageWhenMemoryRunsOut(fromFile),
              "无法解码图片 [" + path + "]：内存不足。\n详细信息：Cannot allocate memory");
    TGpPicture fromStream = FromBytes(bytes);  // no file to name
    EXPECT_EQ(MessageWhenMemoryRunsOut(fromStream), "无法解码图片：内存不足。\n详细信息：Cannot allocate memory");
    DeleteFile(path);
}
