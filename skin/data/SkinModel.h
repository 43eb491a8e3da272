// The contents of one loaded skin: pictures, the frame geometry of [FORMINFO], the descriptor lists,
// the skin colours and the pop-up and hint window descriptors. A skin is read completely into a model
// of its own and only then moved into the skin data, so a load that fails half-way leaves the
// current skin untouched.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/StringList.h"
#include "platform/gfx/Bitmap.h"
#include "skin/data/SkinControlDescriptors.h"
#include "skin/data/SkinObjectDescriptors.h"
#include "skin/data/SkinWindowDescriptors.h"

// A list that owns its items; Items(i) gives a plain pointer, valid until the list is cleared.
template <class T>
class TbsOwnedList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    T *Items(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }
    T *operator[](int index) const { return Items(index); }
    int Add(std::unique_ptr<T> item)
    {
        FItems.push_back(std::move(item));
        return Count() - 1;
    }
    void Clear() { FItems.clear(); }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    std::vector<std::unique_ptr<T>> FItems;
};

// Everything a skin load fills; the skin data derives from it.
class TbsSkinModel {
public:
    TbsSkinModel();
    TbsSkinModel(TbsSkinModel &&) = default;
    TbsSkinModel &operator=(TbsSkinModel &&) = default;

    // The active picture at `index`, or nil when the index is outside the list (-1 included).
    TBitmap *GetActivePicture(int index) const;
    int GetControlIndex(const std::string &name) const;  // first exact match in CtrlList, else -1
    int GetIndex(const std::string &name) const;         // first exact match in ObjectList, else -1

    // Frees every descriptor and active picture and sets the skin colours to the system colours.
    void ClearObjects();
    // ClearObjects, then empties the three frame pictures and their names.
    void ClearModel();

    TbsSkinColors SkinColors;
    TRect ButtonsRect;
    TRect CaptionRect;
    int ButtonsOffset = 0;
    bool ButtonsInLeft = false;
    bool AutoRenderingInActiveImage = false;
    TbsInactiveEffect InActiveEffect = ieBrightness;
    TbsDataSkinPopupWindow PopupWindow;
    TbsDataSkinHintWindow HintWindow;
    std::unique_ptr<TBitmap> Picture;          // the frame picture
    std::unique_ptr<TBitmap> InActivePicture;  // the frame picture of an inactive window
    std::unique_ptr<TBitmap> Mask;             // the frame's mask picture
    TbsOwnedList<TBitmap> ActivePictures;
    std::string PictureName;
    std::string InActivePictureName;
    std::string MaskName;
    TStringList ActivePictureNames;
    TbsOwnedList<TbsDataSkinObject> ObjectList;
    TbsOwnedList<TbsDataSkinControl> CtrlList;
    TbsNinePart Frame;  // the frame picture's corners, client rectangle and stretching
    int BGPictureIndex = -1;     // into ActivePictures; -1 none
    int MDIBGPictureIndex = -1;  // into ActivePictures; -1 none
    bool MainMenuPopupUp = false;
    TRect MaskRectArea;
    TPoint HitTestLTPoint;
    TPoint HitTestRTPoint;
    TPoint HitTestLBPoint;
    TPoint HitTestRBPoint;
    int BorderWidth = 0;
    int FormMinWidth = 0;
    bool MDITabsTransparent = false;
    bool MainMenuBarTransparent = false;
    bool MDIBGStretchEffect = false;
    TbsStretchType MDIBGStretchType = stFull;
    std::string SkinName;
    std::string SkinAuthor;
    std::string AuthorURL;
    std::string AuthorEmail;
    std::string SkinComments;
};
