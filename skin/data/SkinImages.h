// Skin image builders: a resizable picture made from one rectangle of a skin picture. The nine-part
// builders copy the corners as they are and tile or stretch the edges and the middle to the size
// wanted; the strip builders do the same along one axis; the border builder cuts the four frame
// bands into bitmaps of their own.
//
// Geometry of a nine-part image. SR is the skin rect inside the source picture. The client rect CR
// and the corner points LT, RT, LB, RB are relative to SR's top-left corner. CR sets the band
// thicknesses: top CR.Top, bottom SR height - CR.Bottom, left CR.Left, right SR width - CR.Right.
// Along the top band the columns 0..LT.X and RT.X..SR width are fixed and LT.X..RT.X stretches;
// along the bottom band 0..LB.X and RB.X..SR width are fixed and LB.X..RB.X stretches; along the
// left band the rows CR.Top..LT.Y and LB.Y..CR.Bottom are fixed and LT.Y..LB.Y stretches; along the
// right band likewise with RT.Y..RB.Y (each named by its TbsNinePart field). For a result of new
// width x new height the caller passes the placed geometry: the new client rect NCR and the new
// corner points (NewLT ... NewRB) in the result's coordinates.
//
// The builders that take separate arguments keep the order the skinned parts were specified with,
// for callers that hold the geometry as separate fields; the others take TbsNinePart. An edge or middle piece of no length is skipped (the strips widen it to one pixel); nothing reads or writes outside a picture.
#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Geometry.h"
#include "skin/data/NinePart.h"

// A horizontal strip: B becomes NewWidth x SR height; the left LeftOffset and right RightOffset
// columns of SR are copied to its ends and the middle of SR tiled (or, with Stretch, stretched)
// between them. NewHeight is not used: a strip keeps the skin rect's height.
void CreateHSkinImage(int LeftOffset, int RightOffset, TBitmap &B, bool Stretch, int NewHeight, int NewWidth,
                      const TRect &SR, const TBitmap &SB);
// The vertical twin: B becomes SR width x NewHeight, with the top and bottom rows fixed.
void CreateVSkinImage(int TopOffset, int BottomOffset, TBitmap &B, bool Stretch, int NewHeight, int NewWidth,
                      const TRect &SR, const TBitmap &SB);

// The nine-part builder: B becomes width x height; `part` cuts SR of SB into its pieces and `placed`
// (usually part.Grown by the size change) says where they land in B. Edges are tiled or stretched
// by their flags, the fixed corner pieces drawn over them, then (with drawClient) the client piece
// tiled, or with StretchEffect filled by StretchType. Nothing is drawn when the right-bottom point
// shares a coordinate with the left-top point or the source is empty.
void CreateNinePartImage(TBitmap &B, int width, int height, const TbsNinePart &part, const TbsNinePart &placed,
                         const TRect &SR, const TBitmap &SB, bool drawClient = true);

// The same builder with the geometry as separate arguments, in the order every skinned part knows;
// the two give the same pixels.
void CreateSkinImage(const TPoint &LT, const TPoint &RT, const TPoint &LB, TbsStretchType StretchType,
                     bool ClientStretch, bool BottomStretch, bool RightStretch, bool TopStretch, bool LeftStretch,
                     bool DrawClient, int NewHeight, int NewWidth, const TRect &SR, const TBitmap &SB, TBitmap &B,
                     const TRect &NCR, const TPoint &NewRB, const TPoint &NewLB, const TPoint &NewRT,
                     const TPoint &NewLT, const TRect &CR, const TPoint &RB);
void CreateSkinImageEx(const TPoint &LT, const TPoint &RT, const TPoint &LB, TbsStretchType StretchType,
                       bool ClientStretch, bool BottomStretch, bool RightStretch, bool TopStretch, bool LeftStretch,
                       bool DrawClient, int NewHeight, int NewWidth, const TRect &SR, const TBitmap &SB, TBitmap &B,
                       const TRect &NCR, const TPoint &NewRB, const TPoint &NewLB, const TPoint &NewRT,
                       const TPoint &NewLT, const TRect &CR, const TPoint &RB);

// A nine-part image for B's current size whose corner points are the corners of CR and whose
// margins keep their size; every edge and the client stretched (stretch type full).
void CreateSkinImageByClient(TBitmap &B, const TBitmap &SB, const TRect &SR, bool DrawClient, const TRect &CR);

// The four bands of a frame of width x height, each in its own bitmap and coordinates (NCR is the
// placed client rectangle): Top width x NCR.Top, Bottom width x (height - NCR.Bottom), Left
// NCR.Left x NCR height, Right (width - NCR.Right) x NCR height. A band with no size or no middle
// piece is left as it was; the client stretch is not used.
struct TbsBorderImages {
    TBitmap Top;
    TBitmap Bottom;
    TBitmap Left;
    TBitmap Right;
};
void CreateNinePartBorders(TbsBorderImages &bands, int width, int height, const TbsNinePart &part,
                           const TbsNinePart &placed, const TRect &SR, const TBitmap &SB);
// The same with the geometry as separate arguments.
void CreateSkinBorderImages(const TPoint &LT, const TPoint &RT, const TPoint &LB, bool BottomStretch,
                            bool RightStretch, bool TopStretch, bool LeftStretch, int NewHeight, int NewWidth,
                            const TRect &SR, const TBitmap &SB, TBitmap &BottomB, TBitmap &RightB, TBitmap &TopB,
                            TBitmap &LeftB, const TRect &NCR, const TPoint &NewRB, const TPoint &NewLB,
                            const TPoint &NewRT, const TPoint &NewLT, const TRect &CR, const TPoint &RB);
