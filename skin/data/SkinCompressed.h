// Compressed skins: a folder skin packed into one zlib stream holding the frame pictures, the active
// pictures and the ini text (best compression when packing, 4096-byte reads when inflating), kept
// compressed in a stored-skin component or in the items of a skin list, and inflated into a model
// only while a skin is loaded. Everything read from outside is validated before it is believed:
// version, payload length within the file, inflated size, and each picture's length.
//
// File form, little-endian: version (int32, written 3; above 3 not read), N (int32), N bytes of
// zlib stream. Payload: version (int32, 3; 2 carries two more flagged pictures, above 3 is refused),
// picture, inactive picture and mask each as a flag byte (0 = a BMP file image follows), the count
// of active pictures (int32) and their BMP file images, then the skin.ini text with CR LF lines.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Stream.h"
#include "platform/ui/kernel/Component.h"
#include "skin/data/SkinModel.h"

constexpr int kCompressedSkinVersion = 3;                    // written by the packer, highest read
constexpr int64_t kMaxInflatedSkinSize = 64 * 1024 * 1024;   // largest payload a skin may inflate to
constexpr int kInflateBlockSize = 4096;                      // bytes asked of the inflater at a time

// One packed skin; the payload is the raw zlib stream.
class TbsCompressedStoredSkin : public TComponent {
public:
    explicit TbsCompressedStoredSkin(TComponent *owner);

    bool IsEmpty() const { return FCompressed.Size() == 0; }
    // Packs the folder skin of a skin.ini; false (payload unchanged) when the file is not a skin.
    // A picture that cannot be read raises its error, the payload then unchanged too.
    bool LoadFromIniFile(const std::string &iniPath);
    // Empties the payload and reads the file form; a version above 3 leaves it empty. A payload
    // length that does not fit the file raises EStreamError.
    void LoadFromCompressedFile(const std::string &path);
    void LoadFromStream(TStream &stream);  // the file form from the stream's start
    void SaveToStream(TStream &stream) const;
    // Inflates the payload into `target`; EStreamError on corrupt data or a payload above the cap.
    void DeCompressToStream(TStream &target) const;

    const TMemoryStream &CompressedData() const { return FCompressed; }

    std::string Description;
    std::string FileName;
    std::string CompressedFileName;

private:
    TMemoryStream FCompressed;
};

// Reads an inflated payload into a model; throws with the cause when it is malformed. Returns false,
// reading nothing, when the payload's version is above 3.
bool LoadCompressedPayload(TStream &payload, TbsSkinModel &model);

// One skin of a skin list.
class TbsSkinListItem {
public:
    explicit TbsSkinListItem(int index);

    const std::string &GetDisplayName() const { return Name; }
    TbsCompressedStoredSkin &CompressedSkin() { return *FCompressedSkin; }

    std::string Description;
    std::string FileName;
    std::string CompressedFileName;
    std::string Name;  // "bsSkin<index>" when created

private:
    std::unique_ptr<TbsCompressedStoredSkin> FCompressedSkin;
};

// The items of a skin list, in order.
class TbsSkinListItems {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TbsSkinListItem &Items(int index) const { return *FItems.at(static_cast<size_t>(index)); }
    TbsSkinListItem &Add();
    void Delete(int index);
    void Clear() { FItems.clear(); }
    // Replaces the items with copies of `source`'s, each with its own copy of the packed skin.
    void Assign(const TbsSkinListItems &source);

private:
    std::vector<std::unique_ptr<TbsSkinListItem>> FItems;
};

// A component holding several packed skins, one of which a skin data selects by index.
class TbsCompressedSkinList : public TComponent {
public:
    explicit TbsCompressedSkinList(TComponent *owner) : TComponent(owner) {}
    void SetSkins(const TbsSkinListItems &value) { Skins.Assign(value); }  // copies the items
    TbsSkinListItems Skins;
};
