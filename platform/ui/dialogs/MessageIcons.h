// The pictures of the message boxes' icons, drawn at the device's own size: the toolkit's are
// 32-pixel pictures, which a screen of two device pixels per pixel showed smoothed up and blurred.
#pragma once

#include <QPixmap>

#include "platform/ui/dialogs/Dialogs.h"

// The icon's 32 x 32 picture for a screen of `devicePixelRatio` device pixels per pixel, in the
// toolkit's shapes and colours (a speech balloon asking or telling, a warning triangle, a red disc
// with a cross); a null pixmap for DialogIcon::None.
QPixmap MessageIconPixmap(DialogIcon icon, qreal devicePixelRatio);
