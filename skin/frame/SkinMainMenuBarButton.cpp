/*
 * Drives one MDI child button of the menu bar: pointer events set its Active and Down flags and
 * ask the bar to redraw, which either starts the bar's morph timer or sets MorphKf to 0 or 1. Draw
 * cuts the face from the bar's button descriptor, blending the normal and active faces while
 * MorphKf is between 0 and 1. Without a descriptor it draws a built-in highlight and glyph. The
 * system-menu button opens its menu on press instead of going down, and closes the child on a
 * double click.
 */
#include "skin/frame/SkinMainMenuBarButton.h"

#include <algorithm>

#include "skin/data/GlyphDraw.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinValues.h"
#include "skin/data/bsEffects.h"
#include "skin/frame/ActiveSkinObjects.h"
#include "skin/frame/DefaultHighlight.h"
#include "skin/frame/SkinMainMenuBar.h"

TbsSkinMainMenuBarButton::TbsSkinMainMenuBarButton(TbsSkinMainMenuBar &bar, std::string idName, int command)
    : Bar(bar), IDName(std::move(idName)), Command(command)
{
}

void TbsSkinMainMenuBarButton::MouseEnter()
{
    Active = true;
    Bar.RedrawButton(this);
}

void TbsSkinMainMenuBarButton::MouseLeave()
{
    Active = false;
    Bar.RedrawButton(this);
}

void TbsSkinMainMenuBarButton::MouseDown()
{
    if (Command == kMDISysMenu) {
        Bar.OpenChildSystemMenu(this);
        return;
    }
    Down = true;
    Bar.RedrawButton(this);
}

bool TbsSkinMainMenuBarButton::MouseUp()
{
    // The bar sets this button's Down from the menu's state, so a release neither clears it nor
    // runs a command.
    if (Command == kMDISysMenu) return false;  // down until its menu closes
    // The command runs only when the press began here and the pointer is still on the button,
    // since the bar sets Active from where the release happens.
    const bool acts = Down && Active;
    Down = false;
    Bar.RedrawButton(this);
    return acts;
}

void TbsSkinMainMenuBarButton::DblClick()
{
    if (Command == kMDISysMenu) Bar.CloseChildFromSystemMenuButton();
}

void TbsSkinMainMenuBarButton::Draw(TCanvas &canvas)
{
    const TRect r = ObjectRect;
    if (r.Width() < 1 || r.Height() < 1) return;
    TbsDataSkinStdButton *d = Bar.ButtonDescriptor(*this);
    if (!d) {
        DrawDefault(canvas, r);
        return;
    }
    const TBitmap *picture = Bar.SkinData()->GetActivePicture(d->ActivePictureIndex);
    const bool pressed = Pressed();
    TRect face = d->SkinRect;
    // A pressed face falls back from the down rect to the active rect, then to the normal one.
    if (pressed)
        face = !IsNullRect(d->DownRect) ? d->DownRect : !IsNullRect(d->ActiveSkinRect) ? d->ActiveSkinRect : d->SkinRect;
    else if (Active && !IsNullRect(d->ActiveSkinRect))
        face = d->ActiveSkinRect;
    // A pressed button, or a factor of exactly 0 or 1, draws one face directly.
    const bool morphing = d->Morphing && !IsNullRect(d->ActiveSkinRect) && Bar.SkinData()->EnableSkinEffects &&
                          !pressed && MorphKf > 0 && MorphKf < 1;
    if (!morphing) {
        DrawSkinPart(canvas, r, picture, face);
        return;
    }
    const int w = r.Width(), h = r.Height();
    // Both faces are cut at the button's size, blended by the descriptor's morph kind at MorphKf,
    // and drawn at the button's place.
    TBitmap cold(w, h), hot(w, h);
    DrawSkinPart(cold.Canvas(), Rect(0, 0, w, h), picture, d->SkinRect);
    DrawSkinPart(hot.Canvas(), Rect(0, 0, w, h), picture, d->ActiveSkinRect);
    TbsEffectBmp from(cold), to(hot);
    from.MorphByKind(d->MorphKind, to, std::clamp(MorphKf, 0.0, 1.0));
    from.Draw(canvas, r.Left, r.Top);
}

void TbsSkinMainMenuBarButton::DrawDefault(TCanvas &c, const TRect &r)
{
    const bool pressed = Pressed();
    if (pressed || Active) {
        DrawDefaultHighlight(c, r, pressed);
    } else if (!Bar.Skinned()) {  // on a skinned bar it stands on the bar's own picture
        c.Brush.Style = bsSolid;
        c.Brush.Color = clBtnFace;
        c.FillRect(r);
    }
    // The glyph starts 5 left and 4 above the centre, moved 1 right and down when pressed: for a
    // 20x20 rect at 0,0 that is 5,6, or 6,7 pressed.
    const int x = (r.Left + r.Right) / 2 - 5 + (pressed ? 1 : 0);
    const int y = (r.Top + r.Bottom) / 2 - 4 + (pressed ? 1 : 0);
    const TColor color = Enabled ? clBtnText : clBtnShadow;
    switch (Command) {
    case kMDIClose: DrawCloseGlyph(c, x, y, color); break;
    case kMDIRestore: DrawRestoreGlyph(c, x, y, color); break;
    case kMDIMinimize: DrawMinimizeGlyph(c, x, y, color); break;
    case kMDISysMenu: DrawHollowBarGlyph(c, x, y, color); break;
    default: break;
    }
}
