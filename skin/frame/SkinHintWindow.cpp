/*
 * A borderless hint window that draws the skin's hint picture, or a plain info-coloured box,
 * around the hint text, with an optional bold title and image. ActivateHint measures the text on a
 * 1×1 bitmap, grows that size to the skin picture's frame through FitToSkin or by a 2-pixel
 * border, keeps the window inside the work area, sets its layering and region, and shows it
 * topmost. Paint renders into an off-screen bitmap and copies it in one draw. Skin data without a
 * window picture is dropped and the plain look used instead. With animated blending, a timer
 * raises the opacity step by step to the hint's blend value.
 */
#include "skin/frame/SkinHintWindow.h"

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/DrawText.h"
#include "platform/gfx/ImageList.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "skin/data/MaskRegion.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinImages.h"
#include "skin/frame/SkinHint.h"

#include <algorithm>

namespace {

// The fade raises alpha by 20 every 4 ms, so a target of 200 is reached in 10 steps.
constexpr int kFadeStepMs = 4;
constexpr int kFadeStepAlpha = 20;

// Every separator becomes a line feed followed by a carriage return.
std::string BreakLines(const std::string &text, const std::string &separator)
{
    // With an empty separator, find would match at the same place forever, so the text is returned
    // as it is. Example: "a@b" with "@" gives "a\n\rb".
    if (separator.empty()) return text;
    std::string out;
    size_t from = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        out.append(text, from, at - from).append("\n\r");
        from = at + separator.size();
    }
    return out.append(text, from, std::string::npos);
}

const TBitmap *ActivePicture(const TbsSkinData *sd, int index)
{
    // An index outside the skin's picture list gives nil, which ActivateHint takes as no skin.
    if (!sd || index < 0 || index >= sd->ActivePictures.Count()) return nullptr;
    return sd->ActivePictures.Items(index);
}

// The work area the hint must stay inside: that of the active form's monitor, else of a visible
// main form's, else the whole screen.
TRect HintWorkArea()
{
    TForm *form = Screen->ActiveForm();
    if (!form && Application->MainForm() && Application->MainForm()->Visible()) form = Application->MainForm();
    MONITORINFO info;
    // MONITOR_DEFAULTTONEAREST picks the nearest monitor even when the form lies off every
    // monitor.
    if (form && GetMonitorInfo(MonitorFromRect(form->BoundsRect(), MONITOR_DEFAULTTONEAREST), info)) return info.rcWork;
    return ScreenRect();
}

bool ValidImage(const TImageList *list, int index) { return list && index >= 0 && index < list->Count(); }

} // namespace

TbsSkinHintWindow::TbsSkinHintWindow(TComponent *owner) : THintWindow(owner), FFadeTimer(new TTimer(this))
{
    FFadeTimer->SetEnabled(false);
    FFadeTimer->SetInterval(kFadeStepMs);
    FFadeTimer->SetOnTimer([this](TObject *) { FadeStep(); });
}

TbsSkinHintWindow::~TbsSkinHintWindow() { DeleteObject(FRgn); }

void TbsSkinHintWindow::CreateParams(TCreateParams &params)
{
    THintWindow::CreateParams(params);
    params.Style &= ~WS_BORDER;
    params.WindowClassStyle |= CS_DROPSHADOW;  // the layer answers as Windows 7
}

void TbsSkinHintWindow::Dispatch(TMessage &message)
{
    // Non-client painting is skipped and the background erase is reported as done, because Paint
    // covers every pixel from its buffer.
    if (message.Msg == WM_NCPAINT) return;
    if (message.Msg == WM_ERASEBKGND) {
        message.Result = 1;
        return;
    }
    THintWindow::Dispatch(message);
}

const TBitmap *TbsSkinHintWindow::Picture() const
{
    return FSD ? ActivePicture(FSD, FSD->HintWindow.WindowPictureIndex) : nullptr;
}

const TBitmap *TbsSkinHintWindow::MaskPicture() const
{
    return FSD ? ActivePicture(FSD, FSD->HintWindow.MaskPictureIndex) : nullptr;
}

void TbsSkinHintWindow::ApplyFont(TCanvas &canvas) const
{
    const TbsSkinHint *hint = FHint;
    // The skin's font applies only with skin data and UseSkinFont, and it keeps the default font's
    // charset. The skin texts' charset and the skin's colour win whenever skin data is present.
    if (FSD && hint->UseSkinFont) {
        canvas.Font.SetHeight(FSD->HintWindow.FontHeight);
        canvas.Font.SetName(FSD->HintWindow.FontName);
        canvas.Font.SetStyle(FSD->HintWindow.FontStyle);
        canvas.Font.SetCharset(hint->DefaultFont().Charset());
    } else {
        canvas.Font.Assign(hint->DefaultFont());
    }
    if (FSD && FSD->ResourceStrData()) canvas.Font.SetCharset(FSD->ResourceStrData()->CharSet);
    canvas.Font.SetColor(FSD ? FSD->HintWindow.FontColor : clInfoText);
}

// Turns the text size into the window size by adding the picture's margins around its ClientRect,
// plus extra in width. The size then grows until the stretched corner points no longer cross.
// Example: LeftTopPoint.X 30, RightTopPoint.X 40, a picture 100 wide and w 80 give dw −20 and
// 40−20 = 20 < 30, so w becomes 90 and dw −10. FPlaced is the layout grown by the final dw and dh,
// and it is used by ApplyRegion and Paint.
void TbsSkinHintWindow::FitToSkin(int &w, int &h, int extra)
{
    const TbsDataSkinHintWindow &d = FSD->HintWindow;
    const TBitmap *p = Picture();
    const int pw = p->Width(), ph = p->Height();
    const TRect &c = d.ClientRect;
    w += c.Left + (pw - c.Right) + extra;
    h += c.Top + (ph - c.Bottom);
    int dw = w - pw, dh = h - ph;
    if (d.RightTopPoint.X + dw < d.LeftTopPoint.X) { w += d.LeftTopPoint.X - (d.RightTopPoint.X + dw); dw = w - pw; }
    if (d.RightBottomPoint.X + dw < d.LeftBottomPoint.X) { w += d.LeftBottomPoint.X - (d.RightBottomPoint.X + dw); dw = w - pw; }
    if (d.LeftBottomPoint.Y + dh < d.LeftTopPoint.Y) { h += d.LeftTopPoint.Y - (d.LeftBottomPoint.Y + dh); dh = h - ph; }
    if (d.RightBottomPoint.Y + dh < d.RightTopPoint.Y) { h += d.RightTopPoint.Y - (d.RightBottomPoint.Y + dh); dh = h - ph; }
    FPlaced = d.Grown(dw, dh);
}

void TbsSkinHintWindow::ActivateHint(const TRect &rect, const std::string &hint)
{
    FHint = ActiveSkinHint();
    // Without an active skinned hint component the window is not shown.
    if (!FHint) return;
    EnsureCreateParams();
    FSD = FHint->SkinData();
    // Empty skin data or a missing window picture falls back to the plain look, which also keeps
    // FitToSkin and Paint from reading a nil picture.
    if (FSD && (FSD->Empty || !Picture())) FSD = nullptr;

    const std::string text = BreakLines(hint, FHint->LineSeparator);
    SetCaption(text);
    TBitmap probe(1, 1);
    ApplyFont(probe.Canvas());
    TRect extent = Rect(0, 0, 0, 0);
    DrawText(probe.Canvas(), text, extent, DT_CALCRECT);
    int w = extent.Width(), h = extent.Height();

    // A title block is laid out when there is a title or only an image list; an empty title still
    // adds 10 to the height.
    const bool titled = !FHint->HintTitle().empty() || FHint->HintImageList();
    FWithImage = titled;
    if (titled) {
        TRect titleExtent = Rect(0, 0, 0, 0);
        probe.Canvas().Font.SetStyle(probe.Canvas().Font.Style() + TFontStyles{fsBold});
        DrawText(probe.Canvas(), FHint->HintTitle(), titleExtent, DT_CALCRECT);
        const int th = FHint->HintTitle().empty() ? 0 : titleExtent.Height();
        h += th + 10;
        w = std::max(w, titleExtent.Width());
        // A valid image widens the hint by its width plus 10 and makes it at least as tall as the
        // image height plus the title height plus 5.
        if (ValidImage(FHint->HintImageList(), FHint->HintImageIndex())) {
            w += FHint->HintImageList()->Width() + 10;
            h = std::max(h, FHint->HintImageList()->Height() + th + 5);
        }
        if (FSD) w += 10;
    }
    if (FSD) {
        // Untitled skinned text gets 5 more in width, while the plain look only adds a 2-pixel
        // border on each side.
        FitToSkin(w, h, titled ? 0 : 5);
    } else {
        w += 4;
        h += 4;
    }

    int x = rect.Left, y = rect.Top;
    const TRect work = HintWorkArea();
    // A hint that would pass the work area's right or bottom edge moves to the other side of the
    // point: x 1850, w 120 and a right edge of 1920 give x 1728.
    if (x + w > work.Right) x -= w + 2;
    if (y + h > work.Bottom) y -= h + 2;
    SetBounds(x, y, w, h);

    // Layering is set before the window is shown, so an animated hint first appears at alpha 0.
    ApplyLayering();
    ApplyRegion(w, h);
    SetWindowPos(Handle(), HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    THintWindow::ActivateHint(Rect(x, y, x + w, y + h - 4), text);  // the base shows it at this rect
    // The base call is given a rect 4 pixels shorter, so the size is set to w×h again after it.
    SetBounds(x, y, w, h);
    Invalidate();
    if (FHint->AlphaBlend && FHint->AlphaBlendAnimation) {
        FFadeAlpha = 0;
        FFadeTarget = FHint->AlphaBlendValue;
        FFadeTimer->SetEnabled(true);
    }
}

void TbsSkinHintWindow::ApplyLayering()
{
    const long ex = GetWindowLong(Handle(), GWL_EXSTYLE);
    // The layered style is changed only when it differs from what FLayered records.
    if (!FHint->AlphaBlend) {
        if (FLayered) SetWindowLong(Handle(), GWL_EXSTYLE, ex & ~long(WS_EX_LAYERED));
        FLayered = false;
        return;
    }
    if (!FLayered) SetWindowLong(Handle(), GWL_EXSTYLE, ex | long(WS_EX_LAYERED));
    FLayered = true;
    const std::uint8_t alpha = FHint->AlphaBlendAnimation ? 0 : FHint->AlphaBlendValue;
    SetLayeredWindowAttributes(Handle(), 0, alpha, LWA_ALPHA);
    FAlpha = alpha;
}

void TbsSkinHintWindow::FadeStep()
{
    // The alpha is clamped to the target so that the last step lands exactly on it.
    FFadeAlpha = std::min<int>(FFadeAlpha + kFadeStepAlpha, FFadeTarget);
    Invalidate();
    SetLayeredWindowAttributes(Handle(), 0, std::uint8_t(FFadeAlpha), LWA_ALPHA);
    FAlpha = std::uint8_t(FFadeAlpha);
    // Stopped, not freed: this runs inside the timer's own tick.
    if (FFadeAlpha >= FFadeTarget) FFadeTimer->SetEnabled(false);
}

void TbsSkinHintWindow::ApplyRegion(int w, int h)
{
    HRGN rgn = nullptr;
    // A region is cut only when the skin has a mask picture; otherwise the null region leaves the
    // window rectangular.
    if (const TBitmap *mask = MaskPicture()) {
        const TbsDataSkinHintWindow &d = FSD->HintWindow;
        CreateSkinRegion(rgn, *mask, w, h, Rect(0, 0, mask->Width(), mask->Height()), d.LeftTopPoint,
                         d.RightTopPoint, d.LeftBottomPoint, d.RightBottomPoint, FPlaced.LeftTopPoint,
                         FPlaced.RightTopPoint, FPlaced.LeftBottomPoint, FPlaced.RightBottomPoint, d.ClientRect,
                         FPlaced.ClientRect);
    }
    SetWindowRgn(Handle(), rgn, false);
    DeleteObject(FRgn);  // the window's previous region
    FRgn = rgn;
}

void TbsSkinHintWindow::Paint()
{
    if (!FHint) return;
    const int w = Width(), h = Height();
    TBitmap buffer(w, h);
    TCanvas &c = buffer.Canvas();
    TRect area;
    if (FSD) {
        const TbsDataSkinHintWindow &d = FSD->HintWindow;
        const TBitmap *p = Picture();
        CreateNinePartImage(buffer, w, h, d, FPlaced, Rect(0, 0, p->Width(), p->Height()), *p);
        area = FPlaced.ClientRect;
    } else {
        c.Brush.Color = clInfoBk;
        c.Brush.Style = bsSolid;
        c.FillRect(Rect(0, 0, w, h));
        c.Brush.Color = clBtnShadow;
        c.FrameRect(Rect(0, 0, w, h));
        // The plain text sits 2 pixels in, matching the 4 added to width and height in
        // ActivateHint.
        area = Rect(2, 2, w - 2, h - 2);
    }
    ApplyFont(c);
    c.Brush.Style = bsClear;
    if (FWithImage) {
        PaintTitleAndImage(c, area);
    } else if (FSD) {
        TRect extent = Rect(0, 0, 0, 0);
        DrawText(c, Caption(), extent, DT_CALCRECT);
        TRect r = Rect(0, 0, extent.Width(), extent.Height());
        OffsetRect(r, area.Left + (area.Width() - extent.Width()) / 2, area.Top + (area.Height() - extent.Height()) / 2);
        DrawText(c, Caption(), r, 0);
    } else {
        DrawText(c, Caption(), area, 0);
    }
    Canvas().Draw(0, 0, buffer);
}

// The bold title sits at the area's top left and pushes the image and text down by its height plus
// 5. A valid image sits at the left and pushes the text right by its width plus 5.
void TbsSkinHintWindow::PaintTitleAndImage(TCanvas &c, const TRect &area)
{
    int dy = 0;
    if (!FHint->HintTitle().empty()) {
        const TFontStyles plain = c.Font.Style();
        c.Font.SetStyle(plain + TFontStyles{fsBold});
        c.TextOut(area.Left, area.Top, FHint->HintTitle());
        dy = c.TextHeight(FHint->HintTitle()) + 5;
        c.Font.SetStyle(plain);
    }
    int dx = 0;
    const TImageList *images = FHint->HintImageList();
    if (ValidImage(images, FHint->HintImageIndex())) {
        // Below the title, or centred in the area when there is none; in area coordinates either way.
        const int y = dy ? area.Top + dy : area.Top + (area.Height() - images->Height()) / 2;
        images->Draw(c, area.Left, y, FHint->HintImageIndex());
        dx = images->Width() + 5;
    }
    TRect r = Rect(area.Left + dx, area.Top + dy, area.Right, area.Bottom);
    DrawText(c, Caption(), r, 0);
}
