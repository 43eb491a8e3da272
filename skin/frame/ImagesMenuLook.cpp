/*
 * Picks from a skin the pieces a menu grid is drawn with, and paints them. The constructor leaves
 * everything null unless the skin has a pop-up window picture with a positive size, and Skinned
 * then reports false. Each optional piece (item cell, row button, header label) is kept only when
 * its picture and face are usable, so the paint methods return false and callers draw their own
 * look. Pieces are stretched horizontally or in nine parts to the requested size.
 */
#include "skin/frame/ImagesMenuLook.h"

#include "platform/gfx/DrawText.h"
#include "platform/gfx/Bitmap.h"
#include "skin/controls/SkinGeometry.h"
#include "skin/data/GlyphDraw.h"
#include "skin/data/SkinControlDescriptors.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinImages.h"
#include "skin/data/SkinObjectDescriptors.h"
#include "skin/frame/DefaultHighlight.h"
#include "skin/frame/SkinMenuItem.h"

namespace {

// Usable means the picture exists, has a positive width and the face rectangle is not empty.
bool Usable(const TBitmap *picture, const TRect &face)
{
    return picture && picture->Width() > 0 && !IsRectEmpty(face);
}

}  // namespace

TbsImagesMenuLook::TbsImagesMenuLook(const TbsSkinData *skin)
{
    if (!skin || skin->Empty) return;
    const TBitmap *window = skin->GetActivePicture(skin->PopupWindow.WindowPictureIndex);
    if (!window || window->Width() <= 0 || window->Height() <= 0) return;
    FSkin = skin;
    FPopup = &skin->PopupWindow;
    FWindow = window;
    // The item picture is not checked here; PaintCellFace tests it with Usable before drawing.
    if ((FItem = UsableMenuItemDescriptor(skin))) FItemPicture = skin->GetActivePicture(FItem->ActivePictureIndex);
    const int button = skin->GetIndex("menuitembutton");
    // An index of -1, or a descriptor of another type, leaves the button unset. The descriptor and
    // its picture are set together or not at all.
    if (auto *d = button >= 0 ? dynamic_cast<TbsDataSkinMenuItem *>(skin->ObjectList.Items(button)) : nullptr) {
        const TBitmap *picture = skin->GetActivePicture(d->ActivePictureIndex);
        if (Usable(picture, d->SkinRect)) FButton = d, FButtonPicture = picture;
    }
    const int label = skin->GetControlIndex("label");
    if (auto *d = label >= 0 ? dynamic_cast<TbsDataSkinLabelControl *>(skin->CtrlList.Items(label)) : nullptr) {
        const TBitmap *picture = skin->GetActivePicture(d->PictureIndex);
        if (Usable(picture, d->SkinRect)) FLabel = d, FLabelPicture = picture;
    }
}

// Needs a skinned look. For example, a 100x80 window with ClientRect (4,6,96,74) gives margins
// (4,6,4,6).
TRect TbsImagesMenuLook::Margins() const
{
    const TRect items = FPopup->ClientRect;
    return Rect(items.Left, items.Top, FWindow->Width() - items.Right, FWindow->Height() - items.Bottom);
}

int TbsImagesMenuLook::HeaderHeight(int fallback) const { return FLabel ? FLabel->SkinRect.Height() : fallback; }

void TbsImagesMenuLook::PaintWindow(TBitmap &into, int width, int height) const
{
    const TbsDataSkinPopupWindow &p = *FPopup;
    // dw and dh are the growth beyond the picture; the whole picture is the source of the nine
    // parts.
    const int dw = width - FWindow->Width(), dh = height - FWindow->Height();
    CreateNinePartImage(into, width, height, p, p.Grown(dw, dh), Rect(0, 0, FWindow->Width(), FWindow->Height()),
                        *FWindow);
}

bool TbsImagesMenuLook::PaintCellFace(TCanvas &c, const TRect &cell, bool button) const
{
    const TbsDataSkinMenuItem *d = CellDescriptor(button);
    // The picture matches CellDescriptor's choice: the button face is used only when the skin has
    // one.
    const TBitmap *picture = button && FButton ? FButtonPicture : FItemPicture;
    if (!d || IsRectEmpty(cell)) return false;
    // ActiveSkinRect is preferred, and SkinRect is used when it is empty.
    const TRect face = IsRectEmpty(d->ActiveSkinRect) ? d->SkinRect : d->ActiveSkinRect;
    if (!Usable(picture, face)) return false;
    TBitmap strip;
    CreateHSkinImage(d->ItemLeftOffset, d->ItemRightOffset, strip, d->StretchEffect, cell.Height(), cell.Width(), face,
                     *picture);
    c.Draw(cell.Left, cell.Top, strip);
    return true;
}

bool TbsImagesMenuLook::PaintHeader(TCanvas &c, const TRect &row, const std::string &caption) const
{
    if (!FLabel || IsRectEmpty(row)) return false;
    const TbsDataSkinLabelControl &d = *FLabel;
    TBitmap strip;
    // The strip's side margins are ClientRect.Left and SkinRect's width minus ClientRect.Right,
    // and the caption is centred between the same margins. For example, width 100 with ClientRect
    // 8..92 gives 8 on each side.
    CreateHSkinImage(d.ClientRect.Left, d.SkinRect.Width() - d.ClientRect.Right, strip, d.StretchEffect, row.Height(),
                     row.Width(), d.SkinRect, *FLabelPicture);
    c.Draw(row.Left, row.Top, strip);
    c.Font.SetName(d.FontName);
    c.Font.SetHeight(d.FontHeight);
    c.Font.SetStyle(d.FontStyle);
    c.Font.SetColor(d.FontColor);
    // A clear brush keeps the text from painting a background over the strip.
    c.Brush.Style = bsClear;
    TRect text = Rect(row.Left + d.ClientRect.Left, row.Top, row.Right - (d.SkinRect.Width() - d.ClientRect.Right), row.Bottom);
    DrawText(c, caption, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return true;
}

void TbsImagesMenuLook::PaintGrip(TCanvas &c, const TRect &r, bool hot, bool pressed) const
{
    if (IsRectEmpty(r)) return;
    TColor shadow = clBtnShadow, light = clBtnHighlight;
    TBitmap face;
    // With a skin "resizebutton" face, the light lines take the skin's BtnHighlight. Without one,
    // the built-in highlight is drawn only while hot or pressed.
    if (FSkin && DrawButtonDescriptor(*FSkin, "resizebutton", hot, pressed, r.Width(), r.Height(), face, shadow)) {
        c.Draw(r.Left, r.Top, face);
        light = FSkin->SkinColors.BtnHighlight;
    } else if (hot || pressed) {
        DrawDefaultHighlight(c, r, pressed);
    }
    // The grip lines are drawn one pixel inside r in every case.
    DrawSizeGripLines(c, Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1), shadow, light);
}
