// The drawing routines every skinned part uses, in one header: skin value syntax and rectangle
// predicates, the image builders (nine-part images, strips, frame bands), regions from mask
// pictures, the scan-line bitmap, glyph, arrow, check and caption-glyph drawing, text measuring
// and shortening, the parent's picture behind a control, and the platform probes.
#pragma once

#include "skin/data/FBitmap.h"
#include "skin/data/GlyphDraw.h"
#include "skin/data/MaskRegion.h"
#include "skin/data/ParentImage.h"
#include "skin/data/SkinImages.h"
#include "skin/data/SkinValues.h"
#include "skin/data/TextDraw.h"
#include "skin/data/WinProbes.h"
