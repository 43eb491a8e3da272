// The skinned frame every window of the program carries ("BSF"), with the settings the windows
// store: bound to the main window's skin, with the given caption buttons.
#pragma once

#include "skin/frame/SkinFrame.h"

// Puts the frame on `form`; call before the form sets its client size, so the size is the frame's
// client. `skinnedMenus`: its menus draw from the main window's skin too.
TbsSkinFrame *AttachWindowFrame(TForm &form, TbsBorderIcons icons, bool skinnedMenus = true);
