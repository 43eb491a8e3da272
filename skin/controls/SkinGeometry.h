// The nine-part geometry a skinned control copies from its descriptor: corner points, skin and
// client rectangles, stretch flags and the picture, the resize mode they imply, the corner points
// and client rectangle mapped to the control's current size, and drawing a rectangle of the picture
// at that size. Windowed and windowless skinned controls share it.
#pragma once

#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Geometry.h"
#include "skin/data/SkinDescriptorBase.h"

class TbsSkinModel;

// Resize modes: how a skin picture follows the control's size.
constexpr int rmNone = -1;        // empty skin rectangle: nothing is fitted
constexpr int rmFixed = 0;        // the picture keeps its size
constexpr int rmNinePart = 1;     // both ways
constexpr int rmHorizontal = 2;   // a strip that widens only
constexpr int rmVertical = 3;     // a strip that grows only downwards

// The descriptor's geometry and its mapping to the current size.
struct TbsSkinGeometry {
    TPoint LTPoint, RTPoint, LBPoint, RBPoint;
    TRect SkinRect;
    TRect ClRect;  // relative to SkinRect
    TPoint NewLTPoint, NewRTPoint, NewLBPoint, NewRBPoint;
    TRect NewClRect;
    TBitmap *Picture = nullptr;      // into the skin's active pictures; not owned
    TBitmap *MaskPicture = nullptr;  // likewise
    int ResizeMode = rmFixed;
    bool StretchEffect = false;
    TbsStretchType StretchType = stFull;
    bool LeftStretch = false, TopStretch = false, RightStretch = false, BottomStretch = false;

    // Copies a nine-part descriptor; false (and no picture) for a descriptor of another class or one
    // whose picture index names no picture, which the control then draws in its default look.
    bool Read(const TbsSkinModel &skin, const TbsDataSkinControl *descriptor);
    void Clear();
    // Fits (width, height) to the resize mode and maps the corner points and client rectangle to it.
    void CalcSize(int &width, int &height);
    // Draws rectangle r of the picture (the skin rectangle or a state's rectangle of the same size)
    // into b for width x height, by resize mode.
    void DrawRect(TBitmap &b, const TRect &r, int width, int height) const;
    // Fills the client part of the current size on `canvas` from the picture's client piece, tiled or
    // stretched by StretchEffect and StretchType; nothing for an empty piece or client.
    void FillClient(TCanvas &canvas) const;
    // The geometry as the image builders take it: as copied, and mapped to the current size.
    TbsNinePart Part() const;
    TbsNinePart Placed() const;
};

// The picture of the button descriptor `name` in its normal, hot or pressed state (an empty hot
// rectangle falls back to the normal one, an empty pressed one to the hot one) drawn into `face` at
// width x height, and that state's font colour; false, with nothing drawn, when the skin has no
// such button descriptor or its picture.
bool DrawButtonDescriptor(const TbsSkinModel &skin, const std::string &name, bool hot, bool pressed, int width,
                          int height, TBitmap &face, TColor &fontColor);

// The picture's rectangle r with the part outside the picture cut off.
TRect ClipToPicture(const TRect &r, const TBitmap &picture);
// Copies rectangle r of the picture unscaled to (x, y) of `canvas`; nothing outside the picture.
void CopyFromPicture(TCanvas &canvas, int x, int y, const TBitmap &picture, const TRect &r);
// Tiles `tile` over `area` of `canvas` (the last row and column cut by the area); nothing for an
// empty tile or area, so no endless loop.
void TileOver(TCanvas &canvas, const TRect &area, const TBitmap &tile);
// Fills `area` with `tile`, tiled (stretch off) or stretched by `type` as skinned backgrounds are.
void FillByStretch(TCanvas &canvas, const TRect &area, const TBitmap &tile, bool stretch, TbsStretchType type);
