// The screen seam and the screen object: the screen and work-area rectangles (Qt's primary screen
// unless a test fixes them), the task-bar rectangle (the screen less the work area), the cursor
// position (replaceable), and TScreen with the forms list and the global cursor.
#pragma once

#include "platform/gfx/Geometry.h"
#include "platform/ui/Control.h"

class TForm;

TRect ScreenRect();    // the primary screen in screen coordinates
TRect WorkAreaRect();  // the part of it not covered by task bars and panels
// The task bar: the band of the screen outside the work area (at the bottom, top, left or right);
// a zero-height band at the bottom edge when the work area is the whole screen.
TRect TaskBarRect();
int MonitorCount();
// Test seam: fixes the screen and work area until ResetScreenLayout.
void SetScreenLayout(const TRect &screen, const TRect &workArea);
void ResetScreenLayout();

// The cursor position in screen coordinates; replaceable for tests.
TPoint CursorPos();
bool GetCursorPos(TPoint &point);
void SetCursorPosOverride(const TPoint &point);  // test seam: every reading answers `point`
void ResetCursorPos();

// The screen as the framework's global object sees it.
class TScreen {
public:
    int Width() const { return ScreenRect().Width(); }
    int FormCount() const;
    TForm *Forms(int index) const;
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor cursor);  // crDefault lets each control's own cursor show

private:
    TCursor FCursor = crDefault;
};

extern TScreen *const Screen;
