// Compressed skins: packing a folder, the file form, loading the packed skin into the same model as
// the folder, and every malformed input refused before anything is announced.
#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>

#include "SkinFixture.h"
#include "platform/core/Stream.h"
#include "skin/data/SkinCompressed.h"
#include "skin/data/SkinValues.h"
#include "tests/support/ProgramLanguage.h"

namespace {

// Writes v as four little-endian bytes: byte i holds bits 8*i to 8*i+7 of the unsigned value, so 3
// becomes 03 00 00 00 and -1 becomes four FF bytes.
std::string Int32(int32_t v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
    return s;
}

// compressBound gives the worst-case output size for the input length, compress2 at level 1 writes
// the real length back into length, and the resize trims the unused tail.
std::string Deflated(const std::string &raw)
{
    uLongf length = compressBound(raw.size());
    std::string out(length, '\0');
    compress2(reinterpret_cast<Bytef *>(out.data()), &length, reinterpret_cast<const Bytef *>(raw.data()), raw.size(), 1);
    out.resize(length);
    return out;
}

// The file form is the file version, then the payload's byte count, then the payload, in that
// order. Tests that need a wrong version or a lying length build these pieces by hand instead.
std::string FileForm(const std::string &payload, int32_t version = 3)
{
    return Int32(version) + Int32(static_cast<int32_t>(payload.size())) + payload;
}

// Produces the bytes of a solid blue BMP as TBitmap saves it, which is the form a picture takes
// inside a payload.
std::string BmpImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    TBitmap bitmap;
    bitmap.SetImage(image);
    TMemoryStream stream;
    bitmap.SaveToStream(stream);
    return stream.Bytes();
}

// Just enough ini text for a skin named Raw with no pictures, controls or objects, so a loaded
// payload is recognisable by that name.
const std::string kMinimalIni = "[VERSION]\r\nskinname=Raw\r\n[PICTURES]\r\n[FORMINFO]\r\n[SKINOBJECTS]\r\n[SKINCONTROLS]\r\n";

// A payload of the given version with no frame pictures, the given active pictures and a minimal ini.
std::string Payload(int32_t version, const std::vector<std::string> &images, int32_t count = -1)
{
    // Payload version, then three flag bytes of 1 for picture slots that carry no image. Version 2
    // adds one more slot whose flag 0 is followed by a 2x2 BMP, plus a trailing 1. A negative
    // count writes the real number of images, while any other count is written as given even when
    // it disagrees with the images.
    std::string raw = Int32(version) + std::string(3, '\1');
    if (version == 2)
        raw += std::string(1, '\0') + BmpImage(2, 2) + std::string(1, '\1');
    raw += Int32(count < 0 ? static_cast<int32_t>(images.size()) : count);
    for (const auto &image : images)
        raw += image;
    return raw + kMinimalIni;
}

// Loads a file form into a skin that already holds the sample skin; true when it loaded.
bool LoadsOverSample(const std::string &fileBytes, TbsSkinData &skin, RecordingForms &recorder)
{
    // The sample skin named Old is loaded first and the log cleared, so that on a refused file the
    // checks can show that nothing was announced and that the name, the emptiness and the three
    // controls all survive.
    SkinFolder folder;
    folder.WriteSampleSkin("Old");
    EXPECT_TRUE(skin.LoadFromFile(folder.IniPath()));
    recorder.Log.clear();
    // Binary mode keeps the bytes exactly as built, with no newline translation.
    std::ofstream(folder.Path("x.skn"), std::ios::binary) << fileBytes;
    const bool loaded = skin.LoadFromCompressedFile(folder.Path("x.skn"));
    if (!loaded) {
        EXPECT_TRUE(recorder.Log.empty());
        EXPECT_EQ(skin.SkinName, "Old");
        EXPECT_FALSE(skin.Empty);
        EXPECT_EQ(skin.CtrlList.Count(), 3);
        EXPECT_FALSE(skin.LastLoadError().empty());
        EXPECT_EQ(EnglishBeforeDetail(skin.LastLoadError()), "") << skin.LastLoadError();
    }
    return loaded;
}

// Flattens the names, the active picture count and the frame geometry, then every control and
// object descriptor saved into one ini, so two whole models compare with a single string equality.
std::string Describe(const TbsSkinData &skin)
{
    std::string text = skin.SkinName + "|" + skin.PictureName + "|" + skin.MaskName + "|" +
                       std::to_string(skin.ActivePictures.Count()) + "|" + RectToText(skin.Frame.ClientRect) + "|" +
                       RectToText(skin.MaskRectArea) + "|" + PointToText(skin.HitTestLTPoint) + "\n";
    TMemIniFile ini("");
    for (auto &d : skin.CtrlList)
        d->SaveToFile(ini);
    for (auto &d : skin.ObjectList)
        d->SaveToFile(ini);
    TStringList lines;
    ini.GetStrings(lines);
    return text + lines.Text();
}

}  // namespace

TEST(SkinCompressed, PackedFolderLoadsToTheSameModel)
{
    SkinFolder folder;
    folder.WriteSampleSkin();
    TbsCompressedStoredSkin stored(nullptr);
    ASSERT_TRUE(stored.LoadFromIniFile(folder.IniPath()));
    ASSERT_FALSE(stored.IsEmpty());
    {
        TFileStream file(folder.Path("sample.skn"), fmCreate);
        stored.SaveToStream(file);
    }
    TbsSkinData fromFolder(nullptr), fromPacked(nullptr);
    ASSERT_TRUE(fromFolder.LoadFromFile(folder.IniPath()));
    ASSERT_TRUE(fromPacked.LoadFromCompressedFile(folder.Path("sample.skn"))) << fromPacked.LastLoadError();
    EXPECT_EQ(Describe(fromPacked), Describe(fromFolder));
    EXPECT_EQ(fromPacked.Picture->Image(), fromFolder.Picture->Image());
    EXPECT_EQ(fromPacked.Mask->Image(), fromFolder.Mask->Image());
    EXPECT_TRUE(fromPacked.InActivePicture->Empty());
    ASSERT_EQ(fromPacked.ActivePictures.Count(), 2);
    EXPECT_EQ(fromPacked.ActivePictures[1]->Image(), fromFolder.ActivePictures[1]->Image());
    EXPECT_EQ(fromPacked.ActivePictureNames.Text(), fromFolder.ActivePictureNames.Text());

    // Byte 4 is the first slot's flag, 0 meaning a BMP starts at byte 5. The BMP header's size
    // field begins two bytes into it, at byte 7, and its low three bytes give frameSize; for a
    // 1000-byte picture the next flag sits at byte 1005.
    TMemoryStream payload;
    stored.DeCompressToStream(payload);
    // The inactive picture has no key: its flag byte is 1 and no image follows it.
    const std::string bytes = payload.Bytes();
    const uint32_t frameSize = static_cast<uint8_t>(bytes[7]) | static_cast<uint8_t>(bytes[8]) << 8 |
                               static_cast<uint8_t>(bytes[9]) << 16;
    EXPECT_EQ(bytes[4], '\0');
    EXPECT_EQ(bytes[5 + frameSize], '\1');
}

TEST(SkinCompressed, StreamFormRoundTripsAndVersionsAboveThreeReadEmpty)
{
    SkinFolder folder;
    folder.WriteSampleSkin();
    TbsCompressedStoredSkin stored(nullptr), copy(nullptr), empty(nullptr), newer(nullptr);
    ASSERT_TRUE(stored.LoadFromIniFile(folder.IniPath()));
    TMemoryStream stream;
    stored.SaveToStream(stream);
    // The reader takes only as many bytes as the length field says, so the appended text must not
    // reach the copy.
    stream.Write("trailing", 8);  // bytes after the payload are ignored
    copy.LoadFromStream(stream);
    EXPECT_EQ(copy.CompressedData().Bytes(), stored.CompressedData().Bytes());

    TMemoryStream nothing;
    empty.SaveToStream(nothing);
    // An empty stored skin still writes the eight header bytes, with a payload length of zero.
    EXPECT_EQ(nothing.Size(), 8);
    copy.LoadFromStream(nothing);
    EXPECT_TRUE(copy.IsEmpty());

    TMemoryStream version4(FileForm(stored.CompressedData().Bytes(), 4));
    newer.LoadFromStream(version4);
    EXPECT_TRUE(newer.IsEmpty());

    const std::string before = stored.CompressedData().Bytes();
    folder.WriteIni("[VERSION]\n[PICTURES]\n");
    EXPECT_FALSE(stored.LoadFromIniFile(folder.IniPath()));
    EXPECT_EQ(stored.CompressedData().Bytes(), before);  // a file that is no skin leaves the payload as it was
}

TEST(SkinCompressed, PayloadVersionsTwoAndThreeLoad)
{
    RecordingForms recorder({});
    TbsSkinData skin(nullptr);
    // In version 2 only the extra slot carries an image, so Picture stays empty while the one 3x3
    // active picture loads.
    EXPECT_TRUE(LoadsOverSample(FileForm(Deflated(Payload(2, {BmpImage(3, 3)}))), skin, recorder));
    EXPECT_EQ(skin.SkinName, "Raw");
    ASSERT_EQ(skin.ActivePictures.Count(), 1);
    EXPECT_EQ(skin.ActivePictures[0]->Width(), 3);
    EXPECT_TRUE(skin.Picture->Empty());
    // Passing -5 writes a count of 0, so the skin ends with no active pictures.
    EXPECT_TRUE((LoadsOverSample(FileForm(Deflated(Payload(3, {}, -5))), skin, recorder)));
    EXPECT_EQ(skin.ActivePictures.Count(), 0);
}

TEST(SkinCompressed, MalformedFilesChangeNothing)
{
    const std::string good = Deflated(Payload(3, {BmpImage(4, 4)}));
    std::string shortImage = Payload(3, {BmpImage(4, 4)});
    // Offsets 0-3 hold the version, 4-6 the flags and 7-10 the count, so the BMP starts at 11.
    // Offset 16 is byte 5 of the BMP, the top byte of its four-byte size field, which makes the
    // size about 2 GB.
    shortImage[4 + 3 + 4 + 5] = '\x7f';  // the picture's size field claims far more bytes than remain
    std::string corrupt = good;
    // XOR with 0x55 flips four bits of a middle byte of the deflated data.
    corrupt[corrupt.size() / 2] ^= 0x55;
    struct Case {
        const char *what;
        std::string file;
    } cases[] = {
        {"file version 4", FileForm(good, 4)},
        {"payload length beyond the file", Int32(3) + Int32(static_cast<int32_t>(good.size()) + 10) + good},
        {"negative payload length", Int32(3) + Int32(-1) + good},
        {"truncated header", Int32(3)},
        {"truncated zlib stream", FileForm(good.substr(0, good.size() - 6))},
        {"corrupt zlib stream", FileForm(corrupt)},
        {"payload version 5", FileForm(Deflated(Payload(5, {})))},
        {"picture longer than the payload", FileForm(Deflated(shortImage))},
        {"no BMP where a picture belongs", FileForm(Deflated(Int32(3) + std::string(1, '\0') + "XX" + kMinimalIni))},
        {"count beyond the cap", FileForm(Deflated(Payload(3, {}, kMaxSkinListCount + 1)))},
        {"fewer pictures than counted", FileForm(Deflated(Payload(3, {BmpImage(2, 2)}, 2)))},
        {"inflates beyond the cap", FileForm(Deflated(std::string(kMaxInflatedSkinSize + 4096, '\0')))},
    };
    RecordingForms recorder({});
    for (const auto &c : cases) {
        TbsSkinData skin(nullptr);
        EXPECT_FALSE(LoadsOverSample(c.file, skin, recorder)) << c.what;
    }
    // With no sample loaded beforehand, a missing file leaves the skin as empty as it was
    // constructed.
    TbsSkinData skin(nullptr);
    EXPECT_FALSE(skin.LoadFromCompressedFile("/nonexistent/theme.skn"));
    EXPECT_TRUE(skin.Empty);
}

TEST(SkinCompressed, AssigningASkinListCopiesItsItemsAndTheirSkins)
{
    SkinFolder folder;
    folder.WriteSampleSkin("Listed");
    TbsCompressedSkinList source(nullptr), target(nullptr);
    source.Skins.Add().Description = "first";
    TbsSkinListItem &second = source.Skins.Add();
    second.Name = "sample";
    ASSERT_TRUE(second.CompressedSkin().LoadFromIniFile(folder.IniPath()));
    target.Skins.Add();

    // The target's own item is replaced rather than kept, so the count is the source's two.
    target.SetSkins(source.Skins);
    ASSERT_EQ(target.Skins.Count(), 2);
    EXPECT_EQ(target.Skins.Items(0).Description, "first");
    EXPECT_EQ(target.Skins.Items(1).GetDisplayName(), "sample");
    EXPECT_EQ(target.Skins.Items(1).CompressedSkin().CompressedData().Bytes(),
              second.CompressedSkin().CompressedData().Bytes());
    // The copy owns its skin: emptying the source's leaves it loadable.
    TMemoryStream nothing;
    // Loading a stream written by an empty stored skin empties the source item's skin, so a shared
    // payload would leave nothing for the target.
    TbsCompressedStoredSkin(nullptr).SaveToStream(nothing);
    second.CompressedSkin().LoadFromStream(nothing);
    TbsSkinData skin(nullptr);
    // The index is set before the list is attached, so attaching loads item 1 of the target.
    skin.SetSkinIndex(1);
    skin.SetSkinList(&target);
    EXPECT_EQ(skin.SkinName, "Listed");
}
