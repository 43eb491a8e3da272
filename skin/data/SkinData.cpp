/*
 * Loads a skin from a skin.ini folder, a compressed file, a stored skin or an entry of a skin
 * list. Each path reads into a local TbsSkinModel and only then hands it to AdoptSkin, so a
 * failure leaves the current model untouched and returns false through Fail, with the cause in
 * FLastLoadError. AdoptSkin wraps the model swap in three broadcasts and keeps Empty and Loading
 * in step with them. The setters for the stored skin, string data and skin list register for free
 * notification, and Notification clears the matching pointer when that component is removed. While
 * designing, the setters skip loading and broadcasting.
 */
#include "skin/data/SkinData.h"

#include <utility>

#include "platform/core/FileFaults.h"
#include "platform/core/IniFile.h"
#include "platform/core/SysUtils.h"
#include "skin/data/SkinDescriptorBase.h"
#include "skin/data/SkinLoader.h"

TbsSkinData::TbsSkinData(TComponent *owner) : TComponent(owner) {}

TbsSkinData::~TbsSkinData()
{
    Empty = true;
    ClearObjects();
}

// Lets each load path report and return in one statement; FLastLoadError is cleared only by a
// successful AdoptSkin, so after a failure it keeps the latest cause.
bool TbsSkinData::Fail(const std::string &cause)
{
    FLastLoadError = cause;
    return false;
}

bool TbsSkinData::LoadFromFile(const std::string &iniPath)
{
    // The skin is built here and adopted only after the try, so a throw or early return never
    // touches the skin in use.
    TbsSkinModel loaded;
    try {
        if (!FileExists(iniPath))
            return Fail("主题文件 [" + iniPath + "] 不存在");
        // Read once into memory: the whole load sees one consistent text of the file.
        TMemIniFile ini(iniPath);
        if (!CheckSkinFile(ini))
            return Fail("主题文件 [" + iniPath + "] 不是主题：缺少 VERSION、PICTURES、FORMINFO、SKINOBJECTS、"
                        "SKINCONTROLS 中的一节");
        LoadFolderSkin(ini, ExtractFilePath(iniPath), loaded);
    } catch (const std::exception &e) {
        // AdoptSkin sits outside the try, so only failures while reading are turned into a false
        // result; anything AdoptSkin throws propagates.
        return Fail("主题文件 [" + iniPath + "] 无法使用：" + FailureForUser(e.what()));
    }
    AdoptSkin(std::move(loaded));
    return true;
}

bool TbsSkinData::LoadFromCompressedFile(const std::string &path)
{
    // A temporary stored skin with no owner, used only for this call.
    TbsCompressedStoredSkin stored(nullptr);
    try {
        stored.LoadFromCompressedFile(path);
    } catch (const std::exception &e) {
        return Fail("主题文件 [" + path + "] 无法读取：" + FailureForUser(e.what()));
    }
    if (stored.IsEmpty())
        return Fail("主题文件 [" + path + "] 中没有本程序能读取的主题");
    // The inner call has already set FLastLoadError; its text is read before Fail overwrites it,
    // giving this path plus the inner cause.
    if (!LoadCompressedStoredSkin(stored))
        return Fail("主题文件 [" + path + "] 无法使用：" + FLastLoadError);
    return true;
}

bool TbsSkinData::LoadCompressedStoredSkin(TbsCompressedStoredSkin &storedSkin)
{
    if (storedSkin.IsEmpty())
        return Fail("保存的主题是空的");
    TbsSkinModel loaded;
    try {
        TMemoryStream payload;
        storedSkin.DeCompressToStream(payload);
        // Any false result from LoadCompressedPayload is reported as a payload too new to read.
        if (!LoadCompressedPayload(payload, loaded))
            return Fail("主题数据的版本比本程序能读取的新");
    } catch (const std::exception &e) {
        return Fail(FailureForUser(e.what()));
    }
    AdoptSkin(std::move(loaded));
    return true;
}

void TbsSkinData::AdoptSkin(TbsSkinModel &&loaded)
{
    FLastLoadError.clear();
    // Empty and Loading both become true before the first broadcast. Empty turns false before
    // WM_CHANGESKINDATA, but Loading stays true until just before WM_AFTERCHANGESKINDATA, so
    // receivers of the change message still see Loading set.
    Empty = true;
    Loading = true;
    SendSkinDataMessage(WM_BEFORECHANGESKINDATA);
    // The frame pictures keep their identity across loads; only their pixels change.
    auto picture = std::move(Picture);
    // The old objects are set aside so that the model assignment below cannot replace them. They
    // are then given the new pixels by copy assignment and moved back, while the freshly loaded
    // picture objects are dropped.
    auto inActivePicture = std::move(InActivePicture);
    auto mask = std::move(Mask);
    static_cast<TbsSkinModel &>(*this) = std::move(loaded);
    *picture = *Picture;
    *inActivePicture = *InActivePicture;
    *mask = *Mask;
    Picture = std::move(picture);
    InActivePicture = std::move(inActivePicture);
    Mask = std::move(mask);
    Empty = false;
    SendSkinDataMessage(WM_CHANGESKINDATA);
    Loading = false;
    SendSkinDataMessage(WM_AFTERCHANGESKINDATA);
}

void TbsSkinData::SendSkinDataMessage(UINT msg)
{
    // The sender passes itself as wParam, so receivers can tell which skin data changed.
    BroadcastSkinMessage(Owner(), msg, reinterpret_cast<WPARAM>(this));
}

void TbsSkinData::ClearAll()
{
    // Clears the model without any broadcast.
    ClearModel();
    Empty = true;
}

void TbsSkinData::SetSkinnableForm(bool value)
{
    // An unchanged value sends nothing.
    if (FSkinnableForm == value)
        return;
    FSkinnableForm = value;
    if (!IsDesigning() && !IsLoading())
        SendSkinDataMessage(WM_CHANGEFORMSKINNABLE);
}

void TbsSkinData::SetCompressedStoredSkin(TbsCompressedStoredSkin *value)
{
    FCompressedStoredSkin = value;
    if (value != nullptr) {
        value->FreeNotification(this);
        // A failed load here only sets FLastLoadError; the pointer is kept either way.
        if (!IsDesigning())
            LoadCompressedStoredSkin(*value);
    }
}

void TbsSkinData::SetResourceStrData(TbsResourceStrData *value)
{
    FResourceStrData = value;
    if (value != nullptr)
        value->FreeNotification(this);
    // Broadcasts on every call, including nil and an unchanged value.
    if (!IsDesigning())
        SendSkinDataMessage(WM_CHANGERESSTRDATA);
}

void TbsSkinData::SetSkinList(TbsCompressedSkinList *value)
{
    FSkinList = value;
    if (value != nullptr)
        value->FreeNotification(this);
    // The index is range-checked here because SetSkinIndex accepts any value while no list is set.
    if (!IsDesigning() && value != nullptr && FSkinIndex >= 0 && FSkinIndex < value->Skins.Count())
        LoadListSkin(FSkinIndex);
}

void TbsSkinData::SetSkinIndex(int value)
{
    if (value == FSkinIndex)
        return;
    if (FSkinList == nullptr) {
        FSkinIndex = value;
        return;
    }
    // With a list, an out-of-range value is ignored: with 3 skins, SetSkinIndex(3) leaves
    // FSkinIndex as it was.
    if (value < 0 || value >= FSkinList->Skins.Count())
        return;
    FSkinIndex = value;
    if (!IsDesigning())
        LoadListSkin(value);
}

// Requires FSkinList non-null and index in range; both callers check these first.
void TbsSkinData::LoadListSkin(int index) { LoadCompressedStoredSkin(FSkinList->Skins.Items(index).CompressedSkin()); }

void TbsSkinData::Notification(TComponent *component, TOperation operation)
{
    TComponent::Notification(component, operation);
    // Each pointer is compared on its own, so one component held in several roles is cleared from
    // all of them.
    if (operation != opRemove)
        return;
    if (component == FCompressedStoredSkin)
        FCompressedStoredSkin = nullptr;
    if (component == FResourceStrData)
        FResourceStrData = nullptr;
    if (component == FSkinList)
        FSkinList = nullptr;
}
