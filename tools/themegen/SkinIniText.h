// The skin.ini of a generated theme: every section and key the program's windows use, naming the
// places the layout gives.
#pragma once

#include <string>

#include "ThemeLayout.h"
#include "ThemeStyle.h"

std::string SkinIniText(const ThemeStyle &style, const ThemeLayout &layout);  // lines end in CR LF
