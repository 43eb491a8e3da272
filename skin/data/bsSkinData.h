// The skin data area's chief header: the skin model component with its loaders, compressed skins
// and skin lists, the descriptors, the value syntax, the interface texts and the skin messages.
#pragma once

#include "skin/data/SkinCompressed.h"
#include "skin/data/SkinControlDescriptors.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinDescriptorBase.h"
#include "skin/data/SkinLoader.h"
#include "skin/data/SkinMessages.h"
#include "skin/data/SkinModel.h"
#include "skin/data/SkinObjectDescriptors.h"
#include "skin/data/SkinTexts.h"
#include "skin/data/SkinValues.h"
#include "skin/data/SkinWindowDescriptors.h"
