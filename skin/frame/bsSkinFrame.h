// The skinned frame area's chief header: the frame component with its objects, geometry and
// magnetic snapping.
#pragma once

#include "skin/frame/ActiveSkinObjects.h"
#include "skin/frame/FrameMetrics.h"
#include "skin/frame/MagneticSnap.h"
#include "skin/frame/SkinFrame.h"
