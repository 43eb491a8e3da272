/*
 * A popup window for hints that belongs to no parent and stays hidden until a hint is shown.
 * CalcHintRect measures the wrapped text to size the window, ActivateHint places that rectangle on
 * the screen and shows it, and ReleaseHandle hides the window again without destroying it. Paint
 * draws the frame, background and text.
 */
#include "platform/ui/controls/HintWindow.h"

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DrawText.h"
#include "platform/ui/desktop/Screen.h"

#include <QWidget>

#include <algorithm>

THintWindow::THintWindow(TComponent *owner) : TCustomControl(owner)
{
    FTopLevel = true;
    FVisible = false;
    SetColor(clInfoBk);
    // Taken out of any parent so it shows as its own window above the others.
    Widget()->setParent(nullptr);
    Widget()->hide();
}

void THintWindow::CreateParams(TCreateParams &params)
{
    params.Style = WS_POPUP | WS_BORDER;
    params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    params.WindowClassStyle = CS_SAVEBITS | CS_DROPSHADOW;  // the system answers as Windows 7
}

TRect THintWindow::CalcHintRect(int maxWidth, const std::string &hint, void *)
{
    EnsureCreateParams();
    TRect r = Rect(0, 0, maxWidth, 0);
    // A 1x1 bitmap lends a canvas with the window's font, so the text is measured as it will be
    // painted. DT_CALCRECT grows r to fit the words wrapped at maxWidth without drawing them.
    TBitmap probe(1, 1);
    probe.Canvas().Font = Font();
    DrawText(probe.Canvas(), hint, r, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    // Room for the frame and the text's inset; the rectangle starts at 0,0 and is sized to the
    // text.
    r.Right += 6;
    r.Bottom += 2;
    return r;
}

void THintWindow::ActivateHintData(const TRect &rect, const std::string &hint, void *)
{
    ActivateHint(rect, hint);
}

void THintWindow::ActivateHint(const TRect &rect, const std::string &hint)
{
    EnsureCreateParams();
    SetCaption(hint);
    TRect r = rect;
    // Four more pixels of height below the text.
    r.Bottom += 4;
    // Kept on the screen.
    const TRect screen = ScreenRect();
    // The right edge is checked before the left, so a hint wider than the screen keeps its left
    // edge on screen. Example: on a screen spanning 0 to 1024, a hint at 1000 to 1200 moves left
    // by 176 to 824 to 1024.
    if (r.Right > screen.Right) OffsetRect(r, screen.Right - r.Right, 0);
    if (r.Left < screen.Left) OffsetRect(r, screen.Left - r.Left, 0);
    if (r.Bottom > screen.Bottom) OffsetRect(r, 0, screen.Bottom - r.Bottom);
    if (r.Top < screen.Top) OffsetRect(r, 0, screen.Top - r.Top);
    SetBounds(r.Left, r.Top, r.Width(), r.Height());
    FVisible = true;
    Widget()->show();
    Widget()->raise();
    Invalidate();
}

void THintWindow::ReleaseHandle()
{
    // The window is only hidden and is kept for the next hint; IsShowing then reads false.
    FVisible = false;
    Widget()->hide();
}

bool THintWindow::IsShowing() const
{
    return Widget() && Widget()->isVisible();
}

void THintWindow::Paint()
{
    TRect r = ClientRect();
    TCanvas &c = Canvas();
    // The one-pixel black frame is drawn only when the style carries WS_BORDER, which CreateParams
    // sets.
    if (Params().Style & WS_BORDER) {
        c.Brush.Color = clBlack;
        c.FrameRect(r);
        InflateRect(r, -1, -1);
    }
    c.Brush.Color = Color();
    c.Brush.Style = bsSolid;
    c.FillRect(r);
    c.Font.SetColor(clInfoText);
    // A clear brush lets the text draw over the fill without painting a background of its own.
    c.Brush.Style = bsClear;
    r.Left += 2;
    r.Top += 2;
    DrawText(c, Caption(), r, DT_LEFT | DT_NOPREFIX | DT_WORDBREAK);
}
