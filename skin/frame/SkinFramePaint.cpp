// Painting the frame: the border and caption cut from the skin's frame picture and stretched to the
// window, or the built-in look; and the client background behind the form's controls.
#include "skin/frame/SkinFrame.h"

#include "platform/gfx/DrawText.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinImages.h"
#include "skin/data/SkinValues.h"
#include "skin/data/TextDraw.h"
#include "skin/data/bsEffects.h"
#include "skin/frame/ActiveSkinObjects.h"

#include <functional>

namespace {

// One ring of `r`, topLeft on the top and left edges and bottomRight on the others; `r` shrinks
// inside it.
void Ring(TCanvas &canvas, TRect &r, TColor topLeft, TColor bottomRight)
{
    // Top and left edges are filled first. The bottom and right edges are then drawn over them, so
    // the top-right and bottom-left corner pixels take the bottomRight colour.
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = topLeft;
    canvas.FillRect(Rect(r.Left, r.Top, r.Right, r.Top + 1));
    canvas.FillRect(Rect(r.Left, r.Top, r.Left + 1, r.Bottom));
    canvas.Brush.Color = bottomRight;
    canvas.FillRect(Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom));
    canvas.FillRect(Rect(r.Right - 1, r.Top, r.Right, r.Bottom));
    // Shrinking r by one pixel on each side lets successive calls nest rings inside one another.
    InflateRect(r, -1, -1);
}

}  // namespace

void TbsSkinFrame::RedrawFrame()
{
    RedrawWindow(FForm.Handle(), nullptr, nullptr, RDW_FRAME);
}

void TbsSkinFrame::RedrawObject(TbsActiveSkinObject *)
{
    // The frame is one picture on this platform: a part of it is drawn again with the rest.
    if (DrawsFrame()) RedrawFrame();
}

void TbsSkinFrame::PaintNC(TCanvas &canvas)
{
    // Nothing is painted when the frame is not drawn by this code. Otherwise the skinned look or
    // the built-in look is chosen by whether a skin is loaded.
    if (!DrawsFrame()) return;
    if (FSkinLoaded)
        PaintNCSkin(canvas);
    else
        PaintNCDefault(canvas);
}

void TbsSkinFrame::PaintNCSkin(TCanvas &canvas)
{
    const int w = FNewWidth, h = FNewHeight;
    // Below the skin's minimum size, nothing is painted.
    if (w < GetMinWidth() || h < GetMinHeight()) return;
    // Metrics and button places depend on FNewWidth and FNewHeight, so they are recomputed before
    // every paint.
    CalcSkinMetrics();
    LayoutSkinButtons();
    const TbsSkinModel &skin = *FSD;
    const bool active = FormIsActive();
    const TBitmap &picture =
        active || !skin.InActivePicture || skin.InActivePicture->Empty() ? *skin.Picture : *skin.InActivePicture;
    const TbsFrameMetrics &m = FMetrics;
    TbsBorderImages bands;
    CreateNinePartBorders(bands, w, h, skin.Frame, m.Placed(skin.Frame), Rect(0, 0, picture.Width(), picture.Height()),
                          picture);
    TBitmap &top = bands.Top, &left = bands.Left, &right = bands.Right, &bottom = bands.Bottom;
    // Draws on the band an object lies in: the bottom one, moved up by the client's bottom, when it
    // reaches below the client's top.
    const auto inBand = [&](TbsActiveSkinObject &object, const std::function<void(TCanvas &)> &draw) {
        if (object.ObjectRect.Bottom > m.ClientRect.Top && !bottom.Empty()) {
            const TRect saved = object.ObjectRect;
            // Example: with the client's bottom at 290, an object at y 300 is drawn at y 10 of the
            // bottom band, which is later drawn from the client's bottom down.
            OffsetRect(object.ObjectRect, 0, -m.ClientRect.Bottom);
            draw(bottom.Canvas());
            object.ObjectRect = saved;
        } else if (!top.Empty()) {
            draw(top.Canvas());
        }
    };
    // An inactive effect recedes the frame, not the caption's letters: they are drawn after it, as
    // sharp as the active ones and in the colours the skin gives the inactive caption (blurred,
    // paled or inverted with the frame they would no longer read).
    const bool effect = !active && skin.AutoRenderingInActiveImage;
    // Objects are drawn into the band bitmaps, not onto the canvas, so that the effect below also
    // applies to them.
    for (const auto &object : FObjects) {
        if (!object->Visible) continue;
        auto *caption = dynamic_cast<TbsSkinCaptionObject *>(object.get());
        inBand(*object, [&](TCanvas &band) {
            if (effect && caption)
                caption->DrawBehindLetters(band);
            else
                object->Draw(band, false);
        });
    }
    if (effect) {
        // The effect is applied to all four bands; only then are the caption letters added on top.
        for (TBitmap *band : {&top, &left, &right, &bottom}) {
            if (band->Empty()) continue;
            TbsEffectBmp bmp(*band);
            bmp.ApplyInactiveEffect(skin.InActiveEffect);
            bmp.AssignTo(*band);
        }
        for (const auto &object : FObjects)
            if (auto *caption = dynamic_cast<TbsSkinCaptionObject *>(object.get()); caption && caption->Visible)
                inBand(*caption, [&](TCanvas &band) { caption->DrawLetters(band); });
    }
    // The client area is cut out of the clip so the bands never paint over the form's own
    // contents.
    if (m.ClientRect.Bottom > m.ClientRect.Top) canvas.ExcludeClipRect(m.ClientRect);
    if (!top.Empty()) canvas.Draw(0, 0, top);
    // Left and right bands start below the top band, and the bottom band is aligned to the
    // window's bottom edge.
    if (!left.Empty()) canvas.Draw(0, top.Height(), left);
    if (!right.Empty()) canvas.Draw(w - right.Width(), top.Height(), right);
    if (!bottom.Empty()) canvas.Draw(0, h - bottom.Height(), bottom);
}

void TbsSkinFrame::PaintNCDefault(TCanvas &canvas)
{
    if (FSkinChanging) return;
    // The built-in buttons are made on first paint, and their visibility is set straight after.
    if (FObjects.empty()) CreateDefaultObjects(), UpdateObjectsVisibility();
    LayoutDefaultObjects();
    const int w = FNewWidth, h = FNewHeight, captionHeight = GetDefCaptionHeight();
    if (w <= 2 * kDefBorder) return;
    // The caption bitmap spans the width between the two side borders and is drawn at (kDefBorder,
    // kDefBorder).
    TBitmap caption(w - 2 * kDefBorder, captionHeight);
    TCanvas &c = caption.Canvas();
    c.Brush.Style = bsSolid;
    c.Brush.Color = clBtnFace;
    c.FillRect(Rect(0, 0, caption.Width(), captionHeight));
    const TRect captionRect = DefCaptionRect();
    // l and b are the room taken by buttons at the caption's left and right, in bitmap
    // coordinates. For example, a 300-wide bitmap with a caption ending 240 past the border gives
    // b 60.
    const int l = captionRect.Left - kDefBorder;
    const int b = caption.Width() - (captionRect.Right - kDefBorder);
    // Rows 2 to captionHeight-4 alternate, with even rows highlight and odd rows shadow, forming
    // the grooved stripes.
    for (int y = 2; y <= captionHeight - 4; ++y) {
        c.Pen.Color = y % 2 == 0 ? clBtnHighlight : clBtnShadow;
        c.MoveTo(l + 2, y);
        c.LineTo(caption.Width() - b - 6, y);
    }
    const bool active = FormIsActive();
    c.Font = active ? FDefCaptionFont : FDefInActiveCaptionFont;
    if (FSD && FSD->ResourceStrData()) c.Font.SetCharset(FSD->ResourceStrData()->CharSet);
    std::string text = CaptionText();
    // A caption-paint handler replaces the text drawing entirely; the stripes and buttons are
    // still drawn.
    if (OnCaptionPaint) {
        OnCaptionPaint(c, Rect(l, 0, caption.Width() - b - 3, captionHeight), active);
    } else if (!text.empty()) {
        const int room = caption.Width() - l - b;
        CorrectTextByWidth(c, text, room);
        // The text is cut to fit the room, then centred. For example, with room 200 and a text
        // width of 95, x is l + 100 - 50, which is l + 50.
        const int x = l + room / 2 - (c.TextWidth(text) + 5) / 2;
        const int y = captionHeight / 2 - c.TextHeight(text) / 2;
        TRect r = Rect(x, y, x, y);
        // DT_CALCRECT only sizes r from its origin. The patch 2 pixels wider on each side clears
        // the stripes behind the letters before they are drawn.
        DrawText(c, text, r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        InflateRect(r, 2, 2);
        c.Brush.Color = clBtnFace;
        c.FillRect(r);
        c.Brush.Style = bsClear;
        InflateRect(r, -2, -2);
        DrawText(c, text, r, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    }
    for (const auto &object : FObjects) {
        if (!object->Visible) continue;
        const TRect saved = object->ObjectRect;
        // Object rectangles are in window coordinates while the bitmap starts at the border, so
        // each is moved by -kDefBorder for drawing and then restored.
        OffsetRect(object->ObjectRect, -kDefBorder, -kDefBorder);
        object->Draw(c, false);
        object->ObjectRect = saved;
    }
    canvas.ExcludeClipRect(Rect(kDefBorder, captionHeight + kDefBorder, w - kDefBorder, h - kDefBorder));
    canvas.Draw(kDefBorder, kDefBorder, caption);
    TRect r = Rect(0, 0, w, h);
    // Three nested one-pixel rings, from the outermost inwards, make the 3-D border.
    Ring(canvas, r, cl3DLight, cl3DDkShadow);
    Ring(canvas, r, clBtnHighlight, clBtnShadow);
    Ring(canvas, r, clBtnFace, clBtnFace);
}

// --- client background --------------------------------------------------------------------------------------

void TbsSkinFrame::FillWithPicture(TCanvas &canvas, const TBitmap &picture, const TRect &client, bool stretch,
                                   TbsStretchType type)
{
    const int pw = picture.Width(), ph = picture.Height();
    // An empty picture has no size to step by, so nothing is drawn.
    if (pw < 1 || ph < 1) return;  // nothing to tile
    TBitmap source(picture);
    if (stretch && client.Width() > 0 && client.Height() > 0) {
        const int w = FNewWidth, h = FNewHeight;
        switch (type) {
        // stFull stretches over the whole window size FNewWidth by FNewHeight, not just the client
        // area.
        case stFull: canvas.StretchDraw(Rect(0, 0, w, h), source); return;
        case stHorz:
            // Loops run one past w / pw so the part tile at the edge is covered. For example, w
            // 250 and pw 100 give tiles at 0, 100 and 200. Stretch types not handled here fall
            // through to plain tiling.
            for (int x = 0; x <= w / pw; ++x) canvas.StretchDraw(Rect(x * pw, 0, (x + 1) * pw, h), source);
            return;
        case stVert:
            for (int y = 0; y <= h / ph; ++y) canvas.StretchDraw(Rect(0, y * ph, w, (y + 1) * ph), source);
            return;
        }
    }
    // Plain tiling covers the client area from its top-left corner.
    for (int y = 0; y <= client.Height() / ph; ++y)
        for (int x = 0; x <= client.Width() / pw; ++x) canvas.Draw(x * pw, y * ph, source);
}

void TbsSkinFrame::PaintLogo(TCanvas &canvas, const TRect &client)
{
    if (LogoBitMap.Empty()) return;
    LogoBitMap.SetTransparent(LogoBitMapTransparent);
    // Clamping at 0 puts a logo larger than the client at the top-left corner.
    canvas.Draw(std::max(0, client.Width() / 2 - LogoBitMap.Width() / 2),
                std::max(0, client.Height() / 2 - LogoBitMap.Height() / 2), LogoBitMap);
}

void TbsSkinFrame::PaintBGClientPart(TCanvas &canvas, const TRect &client)
{
    const TRect part = FSD->Frame.ClientRect;
    // A skin with no client rectangle paints nothing here.
    if (IsNullRect(part)) return;
    TBitmap clientPart(part.Width(), part.Height());
    // The client part of the frame picture is copied into its own bitmap so it can be tiled or
    // stretched like a background picture.
    clientPart.Canvas().CopyRect(Rect(0, 0, part.Width(), part.Height()), FSD->Picture->Canvas(), part);
    FillWithPicture(canvas, clientPart, client, FSD->Frame.StretchEffect, FSD->Frame.StretchType);
}

void TbsSkinFrame::PaintBackground(TCanvas &canvas)
{
    const TRect client = FForm.ClientRect();
    // Without a skin, the client is filled with the button face colour and the logo drawn on top.
    // The logo is only painted in this case.
    if (!FSkinLoaded) {
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = clBtnFace;
        canvas.FillRect(client);
        PaintLogo(canvas, client);
        return;
    }
    // The skin's background picture is used when available; otherwise the client part of the frame
    // picture fills the client area.
    if (const TBitmap *picture = FSD->GetActivePicture(FSD->BGPictureIndex))
        FillWithPicture(canvas, *picture, client, FSD->Frame.StretchEffect, FSD->Frame.StretchType);
    else
        PaintBGClientPart(canvas, client);
}
