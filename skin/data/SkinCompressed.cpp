/*
 * Packs a skin's settings text and pictures into one zlib-compressed block, keeps that block in
 * TbsCompressedStoredSkin, and unpacks it into a skin model. The payload is a version, three
 * flagged pictures, a count with that many BMP images, then the settings lines. LoadFromIniFile
 * writes it in the order LoadCompressedPayload reads it. A stored skin travels as version, byte
 * length and compressed bytes, through SaveToStream and LoadFromStream. Truncated, oversized or
 * corrupt input is refused with EStreamError.
 */
#include "skin/data/SkinCompressed.h"

#include <zlib.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/core/FileFaults.h"
#include "platform/core/IniFile.h"
#include "platform/core/SysUtils.h"
#include "skin/data/SkinDescriptorBase.h"
#include "skin/data/SkinLoader.h"
#include "skin/data/SkinValues.h"

namespace {

const char *const kPictures = "PICTURES";
// The reader treats any byte other than kPictureFollows as no picture, so only 0 means a BMP image
// follows.
constexpr uint8_t kPictureFollows = 0;  // flag byte before a frame picture
constexpr uint8_t kNoPicture = 1;       // flag byte the packer writes for a missing frame picture
constexpr int64_t kBmpFileHeaderSize = 14;
// Example: 14 + 12 = 26 bytes is the least a BMP size field may claim.
constexpr int64_t kSmallestBmpSize = kBmpFileHeaderSize + 12;  // file header and the smallest info header

// Bytes are written least significant first, whatever the host's byte order, and ReadInt32
// rebuilds the value the same way. Example: 258 is written as 02 01 00 00.
void WriteInt32(TStream &stream, int32_t value)
{
    uint8_t bytes[4];
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
    stream.WriteBuffer(bytes, 4);
}

// A compressed skin this program cannot read: the cause in words, what exactly was wrong after it.
[[noreturn]] void Refuse(const std::string &detail, const std::string &cause = "压缩主题的内容不完整或已损坏")
{
    // The message is the cause, then the detail on its own line.
    throw EStreamError(cause + "。\n详细信息：" + detail);
}

int32_t ReadInt32(TStream &stream, const char *what)
{
    uint8_t bytes[4];
    // A short read is refused, naming the missing field, rather than returning a partial value.
    if (stream.Read(bytes, 4) != 4)
        Refuse(std::string("Compressed skin is truncated: no ") + what);
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    return static_cast<int32_t>(value);
}

uint8_t ReadByte(TStream &stream, const char *what)
{
    uint8_t value = 0;
    if (stream.Read(&value, 1) != 1)
        Refuse(std::string("Compressed skin is truncated: no ") + what);
    return value;
}

// One BMP file image, whose length its own header gives; the length is checked against what the
// stream still holds before a byte of the picture is believed.
void ReadBmpImage(TStream &stream, TBitmap &bitmap, const std::string &what)
{
    // The size field counts the whole file including its header. After the check, the stream is
    // rewound to start and exactly that many bytes are copied for the picture loader.
    const int64_t start = stream.Position();
    const int64_t remaining = stream.Size() - start;
    uint8_t header[kBmpFileHeaderSize];
    if (remaining < kBmpFileHeaderSize || stream.Read(header, kBmpFileHeaderSize) != kBmpFileHeaderSize)
        Refuse("Compressed skin is truncated in " + what);
    if (header[0] != 'B' || header[1] != 'M')
        Refuse("Compressed skin holds no BMP image for " + what);
    const uint32_t size = header[2] | (header[3] << 8) | (header[4] << 16) | (static_cast<uint32_t>(header[5]) << 24);
    // Example: a size field of 1078 with 500 bytes remaining is refused before any picture bytes
    // are copied.
    if (size < kSmallestBmpSize || size > static_cast<uint64_t>(remaining))
        Refuse("Compressed skin's " + what + " claims " + IntToStr(size) + " bytes where " + IntToStr(remaining) +
               " remain");
    TMemoryStream image;
    stream.SetPosition(start);
    image.CopyFrom(stream, size);
    image.SetPosition(0);
    try {
        bitmap.LoadFromStream(image);
    } catch (const Exception &e) {
        Refuse("Compressed skin's " + what + " is not a valid picture: " + e.Message());
    }
    // The stream is repositioned by the claimed size, however far the loader read, so the next
    // item starts where the packer put it.
    stream.SetPosition(start + size);
}

void ReadFlaggedPicture(TStream &stream, TBitmap &bitmap, const std::string &what)
{
    if (ReadByte(stream, what.c_str()) != kPictureFollows) {
        // A missing picture leaves an empty bitmap, not the old contents.
        bitmap = TBitmap();
        return;
    }
    ReadBmpImage(stream, bitmap, what);
}

void WriteFlaggedPicture(TStream &stream, const std::string &folder, const std::string &name)
{
    TBitmap bitmap;
    if (!name.empty())
        bitmap.LoadFromFile(SkinPicturePath(folder, name));
    // An empty name, or a file that loads as an empty picture, is written as the single kNoPicture
    // byte.
    if (bitmap.Empty()) {
        stream.WriteBuffer(&kNoPicture, 1);
        return;
    }
    stream.WriteBuffer(&kPictureFollows, 1);
    bitmap.SaveToStream(stream);
}

std::string Deflate(const TMemoryStream &raw)
{
    // compressBound gives the worst-case packed size. compress2 lowers length to what it actually
    // wrote, and the string is shrunk to that.
    uLongf length = compressBound(static_cast<uLong>(raw.Size()));
    std::string packed(length, '\0');
    const int rc = compress2(reinterpret_cast<Bytef *>(packed.data()), &length, raw.Memory(),
                             static_cast<uLong>(raw.Size()), Z_BEST_COMPRESSION);
    if (rc != Z_OK)
        throw EStreamError(std::string("无法压缩主题。\n详细信息：") + zError(rc));
    packed.resize(length);
    return packed;
}

}  // namespace

TbsCompressedStoredSkin::TbsCompressedStoredSkin(TComponent *owner) : TComponent(owner) {}

bool TbsCompressedStoredSkin::LoadFromIniFile(const std::string &iniPath)
{
    TStringList lines;
    lines.LoadFromFile(iniPath);
    TMemIniFile ini("");
    ini.SetStrings(lines);
    // A file that CheckSkinFile rejects returns false before FCompressed is cleared, so the skin
    // held so far stays.
    if (!CheckSkinFile(ini))
        return false;
    const std::string folder = ExtractFilePath(iniPath);
    TMemoryStream raw;
    WriteInt32(raw, kCompressedSkinVersion);
    for (const char *key : {"picture", "inactivepicture", "mask"})
        WriteFlaggedPicture(raw, folder, ini.ReadString(kPictures, key, ""));
    TStringList names;
    ReadStrings(ini, kPictures, "activepictures", names);
    // Active pictures carry no flag byte; the count says how many BMP images follow.
    WriteInt32(raw, names.Count());
    for (const std::string &name : names.Items()) {
        // An empty name throws, because writing nothing for it would leave fewer images than the
        // count already written.
        if (name.empty())
            throw EStreamError("主题文件 [" + iniPath + "] 的 [PICTURES] 中有一张图片（activepictures）没有文件名");
        TBitmap bitmap;
        bitmap.LoadFromFile(SkinPicturePath(folder, name));
        bitmap.SaveToStream(raw);
    }
    // The settings text goes last, so the reader takes everything after the pictures as lines.
    lines.SaveToStream(raw);
    const std::string packed = Deflate(raw);
    FCompressed.Clear();
    FCompressed.WriteString(packed);
    return true;
}

void TbsCompressedStoredSkin::LoadFromCompressedFile(const std::string &path)
{
    FCompressed.Clear();
    TFileStream file(path, fmOpenRead);
    LoadFromStream(file);
}

void TbsCompressedStoredSkin::LoadFromStream(TStream &stream)
{
    FCompressed.Clear();
    // Reading starts at the beginning of the stream, not its current position. A newer version
    // returns with FCompressed left empty.
    stream.SetPosition(0);
    if (ReadInt32(stream, "version") > kCompressedSkinVersion)
        return;
    const int32_t length = ReadInt32(stream, "payload length");
    const int64_t present = stream.Size() - stream.Position();
    // A negative length, or one larger than the bytes left, is refused before anything is copied.
    if (length < 0 || length > present)
        Refuse("Compressed skin is truncated: its payload has " + IntToStr(length) + " bytes, " + IntToStr(present) +
               " present");
    if (length > 0)  // CopyFrom takes a count of 0 as "everything"
        FCompressed.CopyFrom(stream, length);
    FCompressed.SetPosition(0);
}

void TbsCompressedStoredSkin::SaveToStream(TStream &stream) const
{
    // This writes the same version and length header that LoadFromStream reads, which is how
    // Assign copies a skin.
    WriteInt32(stream, kCompressedSkinVersion);
    WriteInt32(stream, static_cast<int32_t>(FCompressed.Size()));
    if (FCompressed.Size() > 0)
        stream.WriteBuffer(FCompressed.Memory(), FCompressed.Size());
}

void TbsCompressedStoredSkin::DeCompressToStream(TStream &target) const
{
    z_stream z{};
    // Refuse throws, so each later failure ends the inflater first.
    if (inflateInit(&z) != Z_OK)
        Refuse("Cannot start inflating the compressed skin", CauseInWords(ENOMEM));
    z.next_in = const_cast<Bytef *>(FCompressed.Memory());
    z.avail_in = static_cast<uInt>(FCompressed.Size());
    uint8_t block[kInflateBlockSize];
    int64_t total = 0;
    int rc = Z_OK;
    // The data is inflated in kInflateBlockSize blocks. Each block reaches target only after the
    // running total passes the check, so target never receives more than kMaxInflatedSkinSize
    // bytes.
    while (rc != Z_STREAM_END) {
        z.next_out = block;
        z.avail_out = sizeof block;
        rc = inflate(&z, Z_NO_FLUSH);
        const int64_t produced = static_cast<int64_t>(sizeof block - z.avail_out);
        // All input is supplied at once, so Z_BUF_ERROR means inflate can make no progress: the
        // data ends before the compressed stream does. An empty FCompressed gives this on the
        // first call.
        if (rc != Z_OK && rc != Z_STREAM_END) {
            const std::string cause = z.msg ? z.msg : (rc == Z_BUF_ERROR ? "the data ends early" : zError(rc));
            inflateEnd(&z);
            Refuse("Compressed skin data is corrupt: " + cause);
        }
        total += produced;
        if (total > kMaxInflatedSkinSize) {
            inflateEnd(&z);
            Refuse("Compressed skin inflates beyond " + IntToStr(kMaxInflatedSkinSize) + " bytes",
                   "压缩主题解压后大得不合理，不是本程序能用的主题");
        }
        target.WriteBuffer(block, produced);
    }
    inflateEnd(&z);
}

bool LoadCompressedPayload(TStream &payload, TbsSkinModel &model)
{
    payload.SetPosition(0);
    const int32_t version = ReadInt32(payload, "payload version");
    // A newer version returns false before the model is touched; older versions clear the model
    // first.
    if (version > kCompressedSkinVersion)
        return false;
    model.ClearModel();
    ReadFlaggedPicture(payload, *model.Picture, "picture");
    ReadFlaggedPicture(payload, *model.InActivePicture, "inactive picture");
    ReadFlaggedPicture(payload, *model.Mask, "mask");
    // Version 2 payloads carry two more flagged pictures after the mask; they are read only to get
    // past them.
    if (version == 2) {
        TBitmap dropped;
        ReadFlaggedPicture(payload, dropped, "first extra picture");
        ReadFlaggedPicture(payload, dropped, "second extra picture");
    }
    const int32_t count = ReadInt32(payload, "count of active pictures");
    // A count above kMaxSkinListCount is refused; a count of zero or below reads no pictures.
    if (count > kMaxSkinListCount)
        Refuse("Compressed skin claims " + IntToStr(count) + " active pictures");
    for (int i = 0; i < count; ++i) {
        auto bitmap = std::make_unique<TBitmap>();
        ReadBmpImage(payload, *bitmap, "active picture " + IntToStr(i));
        model.ActivePictures.Add(std::move(bitmap));
    }
    TStringList lines;
    // The rest of the payload is the settings text.
    lines.LoadFromStream(payload);
    TMemIniFile ini("");
    ini.SetStrings(lines);
    LoadSkinSections(ini, model);
    return true;
}

// Example: index 3 names the item bsSkin3. Each item owns its stored skin, created with no owner.
TbsSkinListItem::TbsSkinListItem(int index)
    : Name("bsSkin" + IntToStr(index)), FCompressedSkin(std::make_unique<TbsCompressedStoredSkin>(nullptr))
{
}

TbsSkinListItem &TbsSkinListItems::Add()
{
    // The name takes the count before the push, so the first item is bsSkin0.
    FItems.push_back(std::make_unique<TbsSkinListItem>(Count()));
    return *FItems.back();
}

// The item and its stored skin are destroyed; later items move down but keep their names.
void TbsSkinListItems::Delete(int index) { FItems.erase(FItems.begin() + index); }

void TbsSkinListItems::Assign(const TbsSkinListItems &source)
{
    if (&source == this)
        return;
    // Copies are built aside and moved in at the end, so a throw partway through leaves this list
    // unchanged.
    std::vector<std::unique_ptr<TbsSkinListItem>> copies;
    for (const auto &item : source.FItems) {
        auto copy = std::make_unique<TbsSkinListItem>(static_cast<int>(copies.size()));
        copy->Description = item->Description;
        copy->FileName = item->FileName;
        copy->CompressedFileName = item->CompressedFileName;
        // The copied name replaces the one generated from the index.
        copy->Name = item->Name;
        TbsCompressedStoredSkin &from = item->CompressedSkin();
        TbsCompressedStoredSkin &to = copy->CompressedSkin();
        to.Description = from.Description;
        to.FileName = from.FileName;
        to.CompressedFileName = from.CompressedFileName;
        TMemoryStream packed;
        from.SaveToStream(packed);
        // LoadFromStream rewinds packed itself, so the bytes just written are read from their
        // start.
        to.LoadFromStream(packed);
        copies.push_back(std::move(copy));
    }
    FItems = std::move(copies);
}
