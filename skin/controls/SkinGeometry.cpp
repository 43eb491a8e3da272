/*
 * Turns a control descriptor into nine-part geometry, fits sizes to it and paints from its skin
 * pictures. Read copies the corner points, client rect and stretch settings, and picks a resize
 * mode from which points are set. CalcSize then moves the New points and client rect for a given
 * size, and Part and Placed pair the original and moved layouts for the nine-part painters.
 * DrawRect and FillClient draw from Picture. The free functions draw a button descriptor's face
 * and copy, tile or stretch bitmap areas with clipping.
 */
#include "skin/controls/SkinGeometry.h"

#include <algorithm>

#include "skin/data/SkinControlDescriptors.h"
#include "skin/data/SkinImages.h"
#include "skin/data/SkinValues.h"
#include "skin/data/SkinModel.h"

bool TbsSkinGeometry::Read(const TbsSkinModel &skin, const TbsDataSkinControl *descriptor)
{
    Clear();
    const auto *d = dynamic_cast<const TbsDataSkinCustomControl *>(descriptor);
    // A descriptor of another kind leaves the geometry cleared and reports false.
    if (!d) return false;
    LTPoint = d->LeftTopPoint;
    RTPoint = d->RightTopPoint;
    LBPoint = d->LeftBottomPoint;
    RBPoint = d->RightBottomPoint;
    SkinRect = d->SkinRect;
    ClRect = d->ClientRect;
    StretchEffect = d->StretchEffect;
    StretchType = d->StretchType;
    LeftStretch = d->LeftStretch;
    TopStretch = d->TopStretch;
    RightStretch = d->RightStretch;
    BottomStretch = d->BottomStretch;
    Picture = skin.GetActivePicture(d->PictureIndex);
    MaskPicture = skin.GetActivePicture(d->MaskPictureIndex);
    // A missing Picture rejects the descriptor, but a missing MaskPicture does not.
    if (!Picture) {
        Clear();
        return false;
    }
    // Checked in order: an empty SkinRect gives rmNone, a set RBPoint gives nine-part, then
    // RTPoint gives horizontal and LBPoint gives vertical. For example, RB (60,20) gives
    // nine-part, and RB (0,20) with RT (70,0) gives horizontal.
    if (SkinRect.Width() < 1 || SkinRect.Height() < 1)
        ResizeMode = rmNone;
    else if (RBPoint.X != 0 && RBPoint.Y != 0)
        ResizeMode = rmNinePart;
    else if (RTPoint.X != 0 || RTPoint.Y != 0)
        ResizeMode = rmHorizontal;
    else if (LBPoint.X != 0 || LBPoint.Y != 0)
        ResizeMode = rmVertical;
    else
        ResizeMode = rmFixed;
    // The New points start equal to the originals, which matches the control being at the skin's
    // own size until CalcSize runs.
    NewLTPoint = LTPoint;
    NewRTPoint = RTPoint;
    NewLBPoint = LBPoint;
    NewRBPoint = RBPoint;
    NewClRect = ClRect;
    return true;
}

void TbsSkinGeometry::Clear() { *this = TbsSkinGeometry(); }

TbsNinePart TbsSkinGeometry::Part() const
{
    TbsNinePart stretching;
    stretching.StretchEffect = StretchEffect;
    stretching.StretchType = StretchType;
    stretching.LeftStretch = LeftStretch;
    stretching.TopStretch = TopStretch;
    stretching.RightStretch = RightStretch;
    stretching.BottomStretch = BottomStretch;
    return stretching.WithCorners(LTPoint, RTPoint, LBPoint, RBPoint, ClRect);
}

TbsNinePart TbsSkinGeometry::Placed() const
{
    return Part().WithCorners(NewLTPoint, NewRTPoint, NewLBPoint, NewRBPoint, NewClRect);
}

void TbsSkinGeometry::CalcSize(int &width, int &height)
{
    // Example: an 80 by 25 skin sized to 100 by 25 gives dW 20 and dH 0. A nine-part RT.X of 70
    // becomes 90, and the client's right edge grows by 20.
    const int dW = width - SkinRect.Width(), dH = height - SkinRect.Height();
    switch (ResizeMode) {
    case rmNinePart:
        NewLTPoint = LTPoint;
        NewRTPoint = Point(RTPoint.X + dW, RTPoint.Y);
        NewLBPoint = Point(LBPoint.X, LBPoint.Y + dH);
        NewRBPoint = Point(RBPoint.X + dW, RBPoint.Y + dH);
        NewClRect = Rect(ClRect.Left, ClRect.Top, ClRect.Right + dW, ClRect.Bottom + dH);
        break;
    case rmHorizontal:
        NewLTPoint = LTPoint;
        // A horizontal skin forces the height back to the skin's height, and only the X-side
        // points move.
        height = SkinRect.Height();
        NewRTPoint = Point(RTPoint.X + dW, RTPoint.Y);
        NewClRect = Rect(ClRect.Left, ClRect.Top, ClRect.Right + dW, ClRect.Bottom);
        break;
    case rmVertical:
        NewLTPoint = LTPoint;
        width = SkinRect.Width();
        NewLBPoint = Point(LBPoint.X, LBPoint.Y + dH);
        NewClRect = Rect(ClRect.Left, ClRect.Top, ClRect.Right, ClRect.Bottom + dH);
        break;
    case rmFixed:
        width = SkinRect.Width();
        height = SkinRect.Height();
        NewClRect = ClRect;
        break;
    // rmNone leaves the size and every point unchanged.
    default:
        break;
    }
}

void TbsSkinGeometry::DrawRect(TBitmap &b, const TRect &r, int width, int height) const
{
    if (!Picture) return;
    switch (ResizeMode) {
    case rmFixed:
        // A fixed skin resizes the bitmap to the source rect, ignoring width and height.
        b.SetSize(r.Width(), r.Height());
        CopyFromPicture(b.Canvas(), 0, 0, *Picture, r);
        break;
    case rmNinePart:
        CreateNinePartImage(b, width, height, Part(), Placed(), r, *Picture);
        break;
    case rmHorizontal:
        // The untouched margins are LTPoint.X on the left and r.Width() minus RTPoint.X on the
        // right: a width of 80 with RT.X 70 leaves 10.
        CreateHSkinImage(LTPoint.X, r.Width() - RTPoint.X, b, StretchEffect, height, width, r, *Picture);
        break;
    case rmVertical:
        CreateVSkinImage(LTPoint.Y, r.Height() - LBPoint.Y, b, StretchEffect, height, width, r, *Picture);
        break;
    default:
        break;
    }
}

void TbsSkinGeometry::FillClient(TCanvas &canvas) const
{
    if (!Picture || ClRect.Width() < 1 || ClRect.Height() < 1) return;
    TBitmap tile(ClRect.Width(), ClRect.Height());
    // The client's tile is cut from the picture at SkinRect's origin offset by ClRect, then
    // stretched or tiled into NewClRect.
    CopyFromPicture(tile.Canvas(), 0, 0, *Picture,
                    Bounds(SkinRect.Left + ClRect.Left, SkinRect.Top + ClRect.Top, ClRect.Width(), ClRect.Height()));
    FillByStretch(canvas, NewClRect, tile, StretchEffect, StretchType);
}

bool DrawButtonDescriptor(const TbsSkinModel &skin, const std::string &name, bool hot, bool pressed, int width,
                          int height, TBitmap &face, TColor &fontColor)
{
    const int index = skin.GetControlIndex(name);
    auto *d = index >= 0 ? dynamic_cast<const TbsDataSkinButtonControl *>(skin.CtrlList[index]) : nullptr;
    TBitmap *picture = d ? skin.GetActivePicture(d->PictureIndex) : nullptr;
    if (!picture || width < 1 || height < 1) return false;
    // A missing active rect falls back to the normal one and a missing down rect to the active
    // one. The state picks pressed over hot over normal, and the font colour follows the same
    // order.
    const TRect active = IsNullRect(d->ActiveSkinRect) ? d->SkinRect : d->ActiveSkinRect;
    const TRect down = IsNullRect(d->DownSkinRect) ? active : d->DownSkinRect;
    const TRect state = pressed ? down : hot ? active : d->SkinRect;
    const int dW = width - RectWidth(d->SkinRect), dH = height - RectHeight(d->SkinRect);
    CreateNinePartImage(face, width, height, *d, d->Grown(dW, dH), state, *picture);
    fontColor = pressed ? d->DownFontColor : hot ? d->ActiveFontColor : d->FontColor;
    return true;
}

TRect ClipToPicture(const TRect &r, const TBitmap &picture)
{
    return Rect(std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, picture.Width()),
                std::min(r.Bottom, picture.Height()));
}

void CopyFromPicture(TCanvas &canvas, int x, int y, const TBitmap &picture, const TRect &r)
{
    const TRect part = ClipToPicture(r, picture);
    if (part.Width() < 1 || part.Height() < 1) return;
    // The destination shifts by however much clipping trimmed: a source Left of -5 clipped to 0
    // draws at x+5.
    canvas.DrawBitmap(Bounds(x + part.Left - r.Left, y + part.Top - r.Top, part.Width(), part.Height()), picture,
                      part);
}

void TileOver(TCanvas &canvas, const TRect &area, const TBitmap &tile)
{
    const int w = tile.Width(), h = tile.Height();
    if (w < 1 || h < 1 || area.Width() < 1 || area.Height() < 1) return;
    canvas.SaveDC();
    // Clipping keeps the last partial row and column of tiles inside the area, and RestoreDC
    // brings the previous clip back.
    canvas.IntersectClipRect(area);
    for (int y = area.Top; y < area.Bottom; y += h)
        for (int x = area.Left; x < area.Right; x += w) canvas.DrawBitmap(Bounds(x, y, w, h), tile, Rect(0, 0, w, h));
    canvas.RestoreDC(-1);
}

void FillByStretch(TCanvas &canvas, const TRect &area, const TBitmap &tile, bool stretch, TbsStretchType type)
{
    const int w = tile.Width(), h = tile.Height();
    if (w < 1 || h < 1 || area.Width() < 1 || area.Height() < 1) return;
    if (!stretch) {
        TileOver(canvas, area, tile);
        return;
    }
    const TRect whole = Rect(0, 0, w, h);
    canvas.SaveDC();
    canvas.IntersectClipRect(area);
    switch (type) {
    // stFull stretches one copy over the area, stHorz repeats tile-wide columns stretched to full
    // height, and stVert repeats tile-high rows stretched to full width.
    case stFull: canvas.DrawBitmap(area, tile, whole); break;
    case stHorz:
        for (int x = area.Left; x < area.Right; x += w) canvas.DrawBitmap(Rect(x, area.Top, x + w, area.Bottom), tile, whole);
        break;
    case stVert:
        for (int y = area.Top; y < area.Bottom; y += h) canvas.DrawBitmap(Rect(area.Left, y, area.Right, y + h), tile, whole);
        break;
    }
    canvas.RestoreDC(-1);
}
