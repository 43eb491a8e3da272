// Window regions from mask pictures: the black pixels of a mask are inside, every other pixel is
// outside. A whole mask becomes a region directly; a frame's mask is cut into its four bands for
// the window's size (the middle pieces tiled, so the outline repeats along each edge) and joined
// with the client rectangle.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Region.h"

// Region data of the black runs of `mask`, row by row, each run moved by (xOffset, yOffset): the
// 32-byte header (bounds: the offset mask) and 16 bytes per rectangle, in `data`. Returns the
// byte size; 0 with `data` cleared when the mask is empty.
uint32_t CreateRgnFromMask(const TBitmap &mask, int xOffset, int yOffset, std::vector<uint8_t> &data);

// The region of the whole mask at (0, 0); nullptr when the mask is empty. The caller owns it.
void CreateRegionFromRects(HRGN &rgn, const TBitmap &mask);

// The four bands of the mask's skin rect SR for a window of NewWidth x NewHeight, laid out as the
// frame's border images are, with every middle piece tiled.
void CreateSkinRegionPart(const TPoint &LT, const TPoint &RT, const TPoint &LB, const TPoint &RB, const TRect &CR,
                          const TPoint &NewLT, const TPoint &NewRT, const TPoint &NewLB, const TPoint &NewRB,
                          const TRect &NCR, int NewWidth, int NewHeight, const TRect &SR, const TBitmap &Mask,
                          TBitmap &TopB, TBitmap &BottomB, TBitmap &LeftB, TBitmap &RightB);

// The window region of a skinned frame of NewWidth x NewHeight: the black pixels of the four mask
// bands joined with the new client rectangle. `rgn` is nullptr when the mask is empty, when
// nothing at all is inside, or when the points and rectangles are inconsistent (an inverted span,
// or a client rectangle outside the window). The caller owns the region.
void CreateSkinRegion(HRGN &rgn, const TBitmap &Mask, int NewWidth, int NewHeight, const TRect &SR,
                      const TPoint &LT, const TPoint &RT, const TPoint &LB, const TPoint &RB, const TPoint &NewLT,
                      const TPoint &NewRT, const TPoint &NewLB, const TPoint &NewRB, const TRect &CR,
                      const TRect &NCR);
