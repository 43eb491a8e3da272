/*
 * Builds a model with three empty frame pictures and clears it at two depths: ClearObjects drops
 * the descriptor lists, the active pictures and their names, and ClearModel also empties the frame
 * pictures and their file names.
 */
#include "skin/data/SkinModel.h"

TbsSkinModel::TbsSkinModel()
    : Picture(std::make_unique<TBitmap>()),
      InActivePicture(std::make_unique<TBitmap>()),
      Mask(std::make_unique<TBitmap>())
{
}

TBitmap *TbsSkinModel::GetActivePicture(int index) const
{
    return index >= 0 && index < ActivePictures.Count() ? ActivePictures[index] : nullptr;
}

int TbsSkinModel::GetControlIndex(const std::string &name) const
{
    for (int i = 0; i < CtrlList.Count(); ++i)
        if (CtrlList[i]->IDName == name)
            return i;
    return -1;
}

int TbsSkinModel::GetIndex(const std::string &name) const
{
    for (int i = 0; i < ObjectList.Count(); ++i)
        if (ObjectList[i]->IDName == name)
            return i;
    return -1;
}

void TbsSkinModel::ClearObjects()
{
    ObjectList.Clear();
    CtrlList.Clear();
    ActivePictures.Clear();
    // Both window descriptors index ActivePictures, which was just emptied, so -1 keeps them from
    // naming a picture that no longer exists.
    PopupWindow.WindowPictureIndex = -1;
    HintWindow.WindowPictureIndex = -1;
    ActivePictureNames.Clear();
    SkinColors.SetColorsToDefault();
}

void TbsSkinModel::ClearModel()
{
    // The frame pictures are then reset by assigning empty bitmaps in place, so each unique_ptr
    // keeps its object and a pointer taken from Picture, Mask or InActivePicture still points at
    // it.
    ClearObjects();
    *Picture = TBitmap();
    *Mask = TBitmap();
    *InActivePicture = TBitmap();
    PictureName.clear();
    InActivePictureName.clear();
    MaskName.clear();
}
