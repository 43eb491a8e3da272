// TbsSkinData: the one object that holds the loaded skin every skinned part of a program draws from.
// It loads a skin folder (skin.ini and its BMP files) or a compressed skin, and announces each change
// to every open form with three messages: before, changed, after (the owner form first). A skin is
// read completely before anything is announced; a skin that fails to load leaves the current one in
// place, sends nothing, and reports false with the cause in LastLoadError.
#pragma once

#include <string>

#include "platform/ui/kernel/Component.h"
#include "skin/data/SkinCompressed.h"
#include "skin/data/SkinMessages.h"
#include "skin/data/SkinModel.h"
#include "skin/data/SkinTexts.h"

// The skin model component; its TbsSkinModel fields are the skin in use.
class TbsSkinData : public TComponent, public TbsSkinModel {
public:
    explicit TbsSkinData(TComponent *owner);
    ~TbsSkinData() override;

    // Loads the folder skin of a skin.ini file.
    bool LoadFromFile(const std::string &iniPath);
    // Loads a ".skn" compressed skin file.
    bool LoadFromCompressedFile(const std::string &path);
    // Loads the skin a stored skin holds; false and nothing changed when it is empty or unreadable.
    bool LoadCompressedStoredSkin(TbsCompressedStoredSkin &storedSkin);
    const std::string &LastLoadError() const { return FLastLoadError; }

    // Sends msg to the owner form first, then to every other form (wParam this, lParam 1000).
    void SendSkinDataMessage(UINT msg);

    // ClearObjects, then empties the frame pictures and their names; Empty becomes true.
    void ClearAll();

    bool SkinnableForm() const { return FSkinnableForm; }
    void SetSkinnableForm(bool value);  // a change broadcasts WM_CHANGEFORMSKINNABLE
    TbsCompressedStoredSkin *CompressedStoredSkin() const { return FCompressedStoredSkin; }
    void SetCompressedStoredSkin(TbsCompressedStoredSkin *value);  // loads it when not nil
    TbsResourceStrData *ResourceStrData() const { return FResourceStrData; }
    void SetResourceStrData(TbsResourceStrData *value);  // always broadcasts WM_CHANGERESSTRDATA
    TbsCompressedSkinList *SkinList() const { return FSkinList; }
    void SetSkinList(TbsCompressedSkinList *value);  // loads skin SkinIndex of the list when valid
    int SkinIndex() const { return FSkinIndex; }
    void SetSkinIndex(int value);  // with a list only a valid index is taken, and its skin loaded

    void Notification(TComponent *component, TOperation operation) override;

    bool EnableSkinEffects = true;  // morphs, animations and fades may run
    bool Empty = true;              // no skin loaded: every part draws its built-in look
    bool Loading = false;           // from before WM_BEFORECHANGESKINDATA until WM_CHANGESKINDATA is sent

private:
    // Announces the change and moves the completely read skin in, in the documented order.
    void AdoptSkin(TbsSkinModel &&loaded);
    bool Fail(const std::string &cause);
    void LoadListSkin(int index);

    bool FSkinnableForm = true;
    TbsCompressedStoredSkin *FCompressedStoredSkin = nullptr;
    TbsResourceStrData *FResourceStrData = nullptr;
    TbsCompressedSkinList *FSkinList = nullptr;
    int FSkinIndex = 0;
    std::string FLastLoadError;
};
