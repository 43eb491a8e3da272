// TbsSkinMenuItem: one row of an open skinned menu level. It wraps one visible TMenuItem, keeps the
// row's rectangle and hover state, runs the highlight transition (morph or frame animation) and
// paints the row from the skin's "menuitem" descriptor or in the built-in look. Hovers and clicks
// go to the menu engine. The row never writes into the skin model: fall-backs are resolved into
// its own copies.
#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Geometry.h"

class TMenuItem;
class TbsDataSkinMenuItem;
class TbsSkinData;
class TbsSkinMenu;
class TbsSkinPopupWindow;

// Glyphs of the built-in look, each drawn from (x, y) in one colour.
void DrawSubMenuArrow(TCanvas &canvas, int x, int y, TColor color);  // a triangle pointing right
void DrawRadioGlyph(TCanvas &canvas, int x, int y, TColor color);    // a filled 6 x 6 dot

// The rows' font: the engine's default, or `skinFont`'s name, style and height when given and the
// engine uses skin fonts; the character set of the skin's texts when `skin` has them.
TFont MenuRowFont(const TbsSkinMenu &engine, const TbsDataSkinMenuItem *skinFont, const TbsSkinData *skin);

// The first "menuitem" descriptor of the skin when it can be drawn (its picture exists and its
// rectangle is not empty); nil otherwise, so the built-in look is used instead of empty rows.
TbsDataSkinMenuItem *UsableMenuItemDescriptor(const TbsSkinData *skin);

// One row of a menu level.
class TbsSkinMenuItem {
public:
    TbsSkinMenuItem(TbsSkinPopupWindow *parent, TbsDataSkinMenuItem *descriptor, TMenuItem *menuItem);
    virtual ~TbsSkinMenuItem() = default;
    TbsSkinMenuItem(const TbsSkinMenuItem &) = delete;
    TbsSkinMenuItem &operator=(const TbsSkinMenuItem &) = delete;

    // True while the transition still has a step to take; a row out of view comes back cold.
    virtual bool CanMorphing();
    void DoMorphing();   // one transition step, then a repaint
    void ReDraw();       // starts the row's effect, or repaints it at once
    void Draw(TCanvas &canvas);  // at ObjectRect; nothing while not Visible

    void MouseEnter(bool byKey);
    void MouseLeave();
    void MouseUp();

    bool CanMorph() const;
    bool CanAnimate() const;
    bool IsSeparator() const;
    bool IsHeader() const;  // disabled, the caption between two dashes
    int Height() const;     // the row's height in its look
    // The face cell of animation frame n (1..framecount).
    TRect AnimationCell(int n) const;

    TbsSkinPopupWindow *Parent;
    TbsDataSkinMenuItem *ItemDescriptor;  // nil: the built-in look
    TBitmap *Picture = nullptr;           // not owned
    double MorphKf = 0;
    TMenuItem *MenuItem;
    TRect ObjectRect;
    bool Active = false;
    bool Down = false;
    bool Visible = true;
    bool KeySelected = false;
    int FrameIndex = 0;

private:
    void PaintSkinState(TCanvas &c, int w, int h, bool hot, const TRect *cell);
    void PaintHeaderSkin(TCanvas &c, int w, int h);
    void PaintDefault(TCanvas &c, int w, int h);
    void PaintFace(TCanvas &c, int w, int h, bool hot, const TRect *cell);
    void DrawGlyphs(TCanvas &c, const TRect &textRect, const TRect &imageRect, bool hot, TColor glyphColor);
    void DrawPictureCentred(TCanvas &c, const TRect &from, const TRect &in);
    int GlyphWidth(int fallback) const;
    // The size of the picture the row shows (its item's bitmap, else its image-list picture);
    // empty when it shows none.
    TPoint GlyphSize() const;
    void DrawGlyph(TCanvas &c, int x, int y, TColor frameColor);

    // Resolved copies of the descriptor's rectangles (an empty active rect takes the plain one).
    TRect FSkinRect, FActiveSkinRect;
};
