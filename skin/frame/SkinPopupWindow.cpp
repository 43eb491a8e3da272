/*
 * Shows one level of an open menu as a pop-up list of rows and runs it until the level closes.
 * Show2 calls Build, CalcSize and Place in that order: CalcSize measures the rows that Build made,
 * and Place needs the size and ItemsRect that CalcSize set. ArrangeRows, Paint, scrolling and the
 * pointer and key handlers then share FRows, TopIndex, VisibleCount, ItemsRect and ActiveItem.
 * Four timers drive it: a pointer poll, row effects, step scrolling and the fade-in. Each timer is
 * created stopped and is switched on only by Show2, StartScroll or from outside.
 */
#include "skin/frame/SkinPopupWindow.h"

#include <algorithm>


#include "platform/gfx/DrawText.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "platform/ui/desktop/Screen.h"
#include "skin/controls/Accelerator.h"
#include "skin/data/GlyphDraw.h"
#include "skin/data/MaskRegion.h"
#include "skin/data/SkinData.h"
#include "platform/gfx/ImageList.h"
#include "skin/data/SkinImages.h"
#include "skin/data/WinProbes.h"
#include "skin/frame/FrameTimer.h"
#include "skin/frame/SkinMenu.h"

namespace {

// Period in milliseconds of the pointer poll that calls TestMouse while the window is shown.
constexpr unsigned kTrackingInterval = 50;
// Step in milliseconds of the row morphing and frame animation in EffectTick.
constexpr unsigned kEffectInterval = 20;
// Time between one-row steps while the pointer rests in a scroll zone.
constexpr unsigned kScrollInterval = 100;
// Fade-in step; each tick adds 10 to the alpha, so fading from 0 to 200 takes 20 ticks, about 100
// ms.
constexpr unsigned kFadeInterval = 5;


}  // namespace

// The timers' callbacks all capture this. The pictures are looked up only when both a descriptor
// and skin data exist; otherwise they stay null and SkinLookPossible fails, which leaves the
// built-in look.
TbsSkinPopupWindow::TbsSkinPopupWindow(TbsSkinMenu *engine, TbsDataSkinPopupWindow *popupDescriptor)
    : SkinMenu(engine),
      SkinData(engine->SkinData()),
      PopupDescriptor(popupDescriptor),
      FTrackingTimer(MakeStoppedTimer(this, kTrackingInterval, [this] { TestMouse(); })),
      FEffectTimer(MakeStoppedTimer(this, kEffectInterval, [this] { EffectTick(); })),
      FScrollTimer(MakeStoppedTimer(this, kScrollInterval, [this] { ScrollTick(); })),
      FFadeTimer(MakeStoppedTimer(this, kFadeInterval, [this] {
          // Capped at the target, so the last step may be smaller: with a target of 255 the alpha
          // runs 0, 10, …, 250, 255 over 26 ticks.
          FFadeAlpha = std::min(FFadeAlpha + 10, SkinMenu->AlphaBlendValue);
          SetAlpha(FFadeAlpha);
          // The timer switches itself off once the target is reached, so it never ticks for
          // nothing.
          if (FFadeAlpha >= SkinMenu->AlphaBlendValue) FFadeTimer->SetEnabled(false);
      }))
{
    if (PopupDescriptor && SkinData) {
        WindowPicture = SkinData->GetActivePicture(PopupDescriptor->WindowPictureIndex);
        MaskPicture = SkinData->GetActivePicture(PopupDescriptor->MaskPictureIndex);
    }
}

// Switches every timer off before the window goes away, because each timer's callback captures
// this.
TbsSkinPopupWindow::~TbsSkinPopupWindow()
{
    FTrackingTimer->SetEnabled(false);
    FEffectTimer->SetEnabled(false);
    FScrollTimer->SetEnabled(false);
    FFadeTimer->SetEnabled(false);
}

// Linear search by pointer identity; gives -1 when the row does not belong to this level.
int TbsSkinPopupWindow::IndexOfRow(const TbsSkinMenuItem *row) const
{
    for (int i = 0; i < RowCount(); ++i)
        if (Row(i) == row) return i;
    return -1;
}

// The bounds check lets callers pass ActiveItem as it is, even when it is -1 or stale. Separators
// and disabled items can never become the key-selected or entered row.
bool TbsSkinPopupWindow::Choosable(int index) const
{
    return index >= 0 && index < RowCount() && Row(index)->MenuItem->Enabled() && !Row(index)->IsSeparator();
}

// --- building, size and place ---------------------------------------------------------------------

void TbsSkinPopupWindow::Build(TMenuItem *item, TMenuItem *item2, int startIndex)
{
    // Without a usable skin this stays null. SkinLook requires it too, so the whole level then
    // draws in the built-in look.
    ItemDescriptor = SkinLookPossible() ? UsableMenuItemDescriptor(SkinData) : nullptr;
    const TMenu *menu = item->GetParentMenu();
    Images = menu ? menu->Images : nullptr;
    // Width of the glyph column: with 16-pixel images it is 16 + 5 = 21, and with no image list it
    // is 19.
    GlyphWidth = Images ? Images->Width() + 5 : 19;
    // Appends one menu item's visible children as rows, starting at child `from`; a negative
    // `from` means all of them.
    auto add = [this](TMenuItem *parent, int from) {
        // The actions' OnUpdate may hide or disable entries: they run before the separators are
        // weighed and the entries taken.
        for (int i = 0; i < parent->Count(); ++i) parent->Items(i)->InitiateAction();
        const TMenu *owner = parent->GetParentMenu();
        // Line reduction runs after the actions' updates and before visibility is read, so the
        // rows reflect its result.
        if (owner && owner->AutoLineReduction == maAutomatic) parent->RethinkLines();
        for (int i = std::max(0, from); i < parent->Count(); ++i)
            if (parent->Items(i)->Visible())
                FRows.push_back(std::make_unique<TbsSkinMenuItem>(this, ItemDescriptor, parent->Items(i)));
    };
    add(item, startIndex);
    // startIndex counts across both lists. If `item` has 8 children, a startIndex of 10 starts
    // item2 at its child 2, and a startIndex of 3 gives -5, so all of item2 is taken.
    if (item2) add(item2, startIndex - item->Count());
}

bool TbsSkinPopupWindow::SkinLookPossible() const
{
    // A picture of width 0 counts as absent, so an empty picture also falls back to the built-in
    // look.
    return PopupDescriptor && WindowPicture && WindowPicture->Width() > 0 && SkinData && !SkinData->Empty;
}

// The item descriptor is passed only in the skin look, so the built-in look gets the font chosen
// without it.
TFont TbsSkinPopupWindow::RowFont() const { return MenuRowFont(*SkinMenu, SkinLook() ? ItemDescriptor : nullptr, SkinData); }

// Sets the window's size, scroll state, ItemsRect and the skin geometry. The row height and the
// text width come from the rows. The height is capped first by MaxMenuItemsInWindow and then by
// the work area.
void TbsSkinPopupWindow::CalcSize(bool twoLists)
{
    TopIndex = 0;
    VisibleCount = RowCount();
    FScrollMode = FScrollLimited = false;
    // A 1×1 bitmap serves only as a canvas for measuring text in the row font.
    TBitmap probe(1, 1);
    probe.Canvas().Font = RowFont();
    int widest = 0;
    for (const auto &row : FRows) {
        std::string text = row->MenuItem->Caption();
        // Two spaces keep the shortcut's text apart from the caption, and the row must be wide
        // enough for both.
        if (row->MenuItem->ShortCut != 0) text += "  " + ShortCutToText(row->MenuItem->ShortCut);
        TRect r = Rect(0, 0, 0, 0);
        DrawText(probe.Canvas(), text, r, DT_CALCRECT);
        widest = std::max(widest, r.Width() + 2);
    }
    const bool skin = SkinLook();
    const TbsDataSkinPopupWindow *p = PopupDescriptor;
    const TbsDataSkinMenuItem *d = ItemDescriptor;
    // Built-in width: with the widest text at 100 and GlyphWidth at 21 it is 100 + 19 + 21 + 10 =
    // 150.
    int width = widest + 19 + GlyphWidth + 10;
    int marginV = twoLists ? 6 : 4;
    if (skin) {
        // Skin width adds the item picture's insets on each side of its TextRect, plus the window
        // picture's borders left and right of its ClientRect.
        width = widest + 19 + GlyphWidth + d->TextRect.Left + (d->SkinRect.Width() - d->TextRect.Right) +
                (WindowPicture->Width() - p->ClientRect.Right) + p->ClientRect.Left;
        // Vertical margin of the skin: the window picture's borders above and below its
        // ClientRect.
        marginV = p->ClientRect.Top + (WindowPicture->Height() - p->ClientRect.Bottom);
    }
    int sum = 0, plain = 0;
    for (const auto &row : FRows) sum += row->Height();
    for (const auto &row : FRows)
        if (!row->IsSeparator()) {
            plain = row->Height();
            break;
        }
    if (plain == 0) plain = skin ? d->SkinRect.Height() : SkinMenu->DefaultMenuItemHeight;
    int height = sum + marginV;
    const int max = SkinMenu->MaxMenuItemsInWindow;
    // With a limit of 10, 25 rows and a plain row height of 18, the built-in single list is 10 ×
    // 18 + 24 = 204 high. The skin look adds its margins plus the two scroll zones instead.
    if (max > 0 && max < RowCount()) {
        height = max * plain + (skin ? marginV + 2 * kMenuScrollZone : (twoLists ? 26 : 24));
        // FScrollLimited marks scrolling caused by the item limit rather than by the screen; Place
        // positions the two cases differently.
        FScrollMode = FScrollLimited = true;
    }
    const TRect wa = SkinMenu->WorkArea;
    // The work area overrides the item limit. The window then fills the screen's height, and Place
    // puts it at the top of the work area.
    if (height > wa.Height()) {
        height = wa.Height();
        FScrollMode = true;
        FScrollLimited = false;
    }
    SetBounds(Left(), Top(), width, height);
    if (skin) {
        // The picture's nine-part geometry is stretched by the difference between the window and
        // picture sizes. The rows go into its stretched ClientRect.
        FPlaced = p->Grown(width - WindowPicture->Width(), height - WindowPicture->Height());
        ItemsRect = FPlaced.ClientRect;
    } else {
        // The built-in look keeps a 2-pixel frame around the rows.
        ItemsRect = Rect(2, 2, width - 2, height - 2);
    }
    // Must follow the assignment of ItemsRect, because the rows are laid inside it.
    ArrangeRows();
    // The window's shape comes from the mask picture, stretched with the same corner points as the
    // window picture.
    if (skin && MaskPicture) {
        HRGN rgn = nullptr;
        CreateSkinRegion(rgn, *MaskPicture, width, height, Rect(0, 0, WindowPicture->Width(), WindowPicture->Height()),
                         p->LeftTopPoint, p->RightTopPoint, p->LeftBottomPoint, p->RightBottomPoint,
                         FPlaced.LeftTopPoint, FPlaced.RightTopPoint, FPlaced.LeftBottomPoint,
                         FPlaced.RightBottomPoint, p->ClientRect, ItemsRect);
        SetWindowRgn(Handle(), rgn, true);
        DeleteObject(rgn);  // the window keeps a copy
    }
}

// Lays the rows from TopIndex down inside ItemsRect, leaving room for the scroll zones when
// scrolling. Rows above TopIndex and all rows from the first one that overflows are hidden, so the
// shown rows form one unbroken run counted by VisibleCount. Example: ItemsRect runs from 2 to 202
// and scrolling narrows it to 12–192. With rows 18 high, 10 rows fit, because 12 + 180 = 192, and
// the 11th would end at 210.
void TbsSkinPopupWindow::ArrangeRows()
{
    int y = ItemsRect.Top, bottom = ItemsRect.Bottom;
    if (FScrollMode) {
        y += kMenuScrollZone;
        bottom -= kMenuScrollZone;
    }
    VisibleCount = 0;
    bool full = false;
    for (int i = 0; i < RowCount(); ++i) {
        TbsSkinMenuItem *row = Row(i);
        if (i < TopIndex || full) {
            row->Visible = false;
            continue;
        }
        row->ObjectRect = Rect(ItemsRect.Left, y, ItemsRect.Right, y + row->Height());
        if (row->ObjectRect.Bottom > bottom) {
            // Once one row overflows, every later row stays hidden even if it is shorter, which
            // keeps the shown run unbroken.
            full = true;
            row->Visible = false;
            continue;
        }
        row->Visible = true;
        ++VisibleCount;
        y = row->ObjectRect.Bottom;
    }
}

// Picks y first and then x. `moved` records that the window had to be pushed onto the anchor's
// rows, in which case it is set beside the anchor rather than below it.
void TbsSkinPopupWindow::Place(const TRect &r, bool popupUp, bool side)
{
    const TRect wa = SkinMenu->WorkArea;
    const int w = Width(), h = Height();
    const int half = wa.Top + wa.Height() / 2;
    bool moved = false;
    int y;
    // A window as tall as the work area can only start at its top.
    if (FScrollMode && !FScrollLimited) {
        y = wa.Top;
    } else if (side) {
        // A sub-menu lines its first row up with its anchor row when that fits above the work
        // area's bottom. Otherwise it sits at the bottom of the work area for an anchor in the
        // upper half, or ends at the anchor's bottom for one in the lower half, never above the
        // work area's top.
        if (r.Top + h - ItemsRect.Top - wa.Bottom < 1)
            y = r.Top - ItemsRect.Top;
        else if (r.Top < half)
            y = wa.Bottom - h;
        else
            y = std::max(wa.Top, r.Bottom - h + ItemsRect.Top);
    } else if (popupUp) {
        // Opening upwards: the window goes above the anchor when there is room. Otherwise it goes
        // to the work area's top for a low anchor, or below the anchor when that fits. Failing
        // both, it goes to the work area's bottom.
        if (r.Top - h >= wa.Top) {
            y = r.Top - h;
        } else if (r.Top >= half) {
            y = wa.Top;
            moved = true;
        } else if (r.Bottom + h <= wa.Bottom) {
            y = r.Bottom;
        } else {
            y = wa.Bottom - h;
            moved = true;
        }
    } else if (r.Bottom + h - wa.Bottom < 1) {
        y = r.Bottom;
    } else if (r.Top < half) {
        y = wa.Bottom - h;
        moved = true;
    } else if (r.Top - h < wa.Top) {
        y = wa.Top;
        moved = true;
    } else {
        y = r.Top - h;
    }
    int x;
    // Beside the anchor with a 1-pixel gap: on its right when there is room, else on its left.
    if (side || (FScrollMode && !FScrollLimited) || moved) {
        x = r.Right + w + 1 <= wa.Right ? r.Right + 1 : r.Left - w - 1;
    } else {
        // Otherwise the left edges line up, pulled in at the work area's right edge. An anchor
        // starting left of the work area wins last, putting the window at the work area's left
        // edge.
        x = r.Left;
        if (x + w > wa.Right) x = wa.Right - w;
        if (r.Left < wa.Left) x = wa.Left;
    }
    SetBounds(x, y, w, h);
}

void TbsSkinPopupWindow::Show(const TRect &anchor, TMenuItem *item, bool popupUp, bool side, int startIndex)
{
    Show2(anchor, item, nullptr, popupUp, side, startIndex);
}

// With item2 set, the children of both items form one list; CalcSize then uses the slightly larger
// built-in margins for two lists.
void TbsSkinPopupWindow::Show2(const TRect &anchor, TMenuItem *item, TMenuItem *item2, bool popupUp, bool side,
                               int startIndex)
{
    EnsureCreateParams();
    Build(item, item2, startIndex);
    CalcSize(item2 != nullptr);
    Place(anchor, popupUp, side);
    // The fade-in is used only for an alpha-blended menu with animation on, and only when the
    // first level opens.
    const bool fade = SkinMenu->AlphaBlend && SkinMenu->AlphaBlendAnimation && SkinMenu->FirstLevelOpening();
    if (SkinMenu->AlphaBlend && IsWindows2000OrLater()) {
        // A fading window starts fully transparent; otherwise it gets its final alpha at once.
        FFadeAlpha = fade ? 0 : SkinMenu->AlphaBlendValue;
        SetAlpha(FFadeAlpha);
    }
    // Shown topmost at the place that Place chose, keeping its size, without taking the activation
    // from the window that has it.
    SetWindowPos(Handle(), HWND_TOPMOST, Left(), Top(), 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    FVisible = true;
    ShowPopup();
    // The fade starts only after the window is on screen, and the pointer poll runs for as long as
    // the level is open.
    if (fade) FFadeTimer->SetEnabled(true);
    FTrackingTimer->SetEnabled(true);
    ActiveItem = -1;
    // The first choosable row becomes the hot row as if chosen by keys. When no row qualifies,
    // ActiveItem stays -1.
    for (int i = 0; i < RowCount(); ++i)
        if (Choosable(i)) {
            Row(i)->KeySelected = true;
            ActiveItem = i;
            Row(i)->MouseEnter(true);
            break;
        }
    Invalidate();
}

// Stops every timer before hiding, so that no poll, effect, scroll or fade step runs on a window
// that is off screen.
void TbsSkinPopupWindow::HideAtOnce()
{
    FTrackingTimer->SetEnabled(false);
    FEffectTimer->SetEnabled(false);
    FScrollTimer->SetEnabled(false);
    FFadeTimer->SetEnabled(false);
    FVisible = false;
    HidePopup();
}

// --- painting -------------------------------------------------------------------------------------

void TbsSkinPopupWindow::PaintWindow(TCanvas &c, TBitmap *into)
{
    const int w = Width(), h = Height();
    if (SkinLook()) {
        const TbsDataSkinPopupWindow *p = PopupDescriptor;
        CreateNinePartImage(*into, w, h, *p, FPlaced, Rect(0, 0, WindowPicture->Width(), WindowPicture->Height()),
                            *WindowPicture);
        return;
    }
    // The glyph column is 2 pixels wider than the glyphs it holds.
    const int column = GlyphWidth + 2;
    c.Brush.Color = clBtnFace;
    c.FillRect(Rect(0, 0, column, h));
    c.Brush.Color = clWindow;
    c.FillRect(Rect(column, 0, w, h));
    c.Brush.Color = clBtnShadow;
    c.FrameRect(Rect(0, 0, w, h));
    c.Brush.Color = clWindow;
    c.FrameRect(Rect(1, 1, w - 1, h - 1));
}

// The whole window is composed in one off-screen bitmap and copied once, so the background, rows
// and scroll zones appear together.
void TbsSkinPopupWindow::Paint()
{
    const int w = Width(), h = Height();
    if (w <= 0 || h <= 0) return;
    TBitmap b(w, h);
    PaintWindow(b.Canvas(), &b);
    // When inactive items are see-through, a copy of the bare background is kept for
    // DrawScrollZone, which copies from it. The copy can also be read through Background();
    // without see-through items it is dropped.
    if (SkinLook() && ItemDescriptor->InActiveTransparent) {
        if (!FBackground) FBackground = std::make_unique<TBitmap>();
        FBackground->Assign(&b);
    } else {
        FBackground.reset();
    }
    // Only the rows between TopIndex and the end of the shown run are drawn.
    for (int i = TopIndex; i < TopIndex + VisibleCount && i < RowCount(); ++i) Row(i)->Draw(b.Canvas());
    if (FScrollMode) {
        const TRect down = DownZone();
        // Fills the strip between the last shown row's bottom and the lower scroll zone. For
        // example, rows ending at 180 with the zone starting at 192 leave a strip of 12 pixels.
        // Kind 0 fills it without an arrow.
        if (VisibleCount > 0) {
            const int last = std::min(RowCount(), TopIndex + VisibleCount) - 1;
            const int gapTop = Row(last)->ObjectRect.Bottom;
            if (gapTop < down.Top) DrawScrollZone(b.Canvas(), Rect(ItemsRect.Left, gapTop, ItemsRect.Right, down.Top), 0, false);
        }
        // Kind 3 is the up arrow and kind 4 the down arrow; each is highlighted while scrolling
        // runs its way (direction 1 or 2).
        DrawScrollZone(b.Canvas(), UpZone(), 3, FScrollDirection == 1);
        DrawScrollZone(b.Canvas(), down, 4, FScrollDirection == 2);
    }
    Canvas().Draw(0, 0, b);
}

// Invalidates the whole window, because Paint always rebuilds every part in one bitmap.
void TbsSkinPopupWindow::RedrawRow(TbsSkinMenuItem *) { Invalidate(); }

TRect TbsSkinPopupWindow::UpZone() const
{
    // The skin's zone is the top kMenuScrollZone pixels of ItemsRect. The built-in zone is a fixed
    // 10-pixel band inside the frame.
    if (SkinLook()) return Rect(ItemsRect.Left, ItemsRect.Top, ItemsRect.Right, ItemsRect.Top + kMenuScrollZone);
    return Rect(3, 3, Width() - 3, 13);
}

TRect TbsSkinPopupWindow::DownZone() const
{
    // Built-in lower zone: 7 pixels, from Height - 10 to Height - 3.
    if (SkinLook()) return Rect(ItemsRect.Left, ItemsRect.Bottom - kMenuScrollZone, ItemsRect.Right, ItemsRect.Bottom);
    return Rect(3, Height() - 10, Width() - 3, Height() - 3);
}

// Fills a scroll zone (or the gap above the lower one) and, for kind 3 or 4, draws its arrow.
void TbsSkinPopupWindow::DrawScrollZone(TCanvas &c, const TRect &zone, int kind, bool active)
{
    // The gap strip can be empty when the rows end exactly at the zone.
    if (IsRectEmpty(zone)) return;
    if (SkinLook()) {
        if (ItemDescriptor->InActiveTransparent && FBackground) {
            c.CopyRect(zone, FBackground->Canvas(), zone);
        } else if (TBitmap *picture = SkinData->GetActivePicture(ItemDescriptor->ActivePictureIndex)) {
            TBitmap strip;
            CreateHSkinImage(ItemDescriptor->ItemLeftOffset, ItemDescriptor->ItemRightOffset, strip,
                             ItemDescriptor->InActiveStretchEffect, zone.Height(), zone.Width(), ItemDescriptor->SkinRect,
                             *picture);
            c.CopyRect(zone, strip.Canvas(), Rect(0, 0, zone.Width(), std::min(zone.Height(), strip.Height())));
        }
    } else if (kind == 0) {
        c.Brush.Color = clWindow;
        c.FillRect(zone);
    }
    // Kind 0 is the gap strip, which has no arrow.
    if (kind == 0) return;
    TColor color = active ? clBtnText : clBtnShadow;
    if (SkinLook()) color = active ? PopupDescriptor->ScrollMarkerActiveColor : PopupDescriptor->ScrollMarkerColor;
    DrawArrowImage(c, zone, color, kind);
}

// --- effects and scrolling ------------------------------------------------------------------------

void TbsSkinPopupWindow::EffectTick()
{
    bool any = false;
    for (const auto &row : FRows) {
        if (row->CanMorph() && row->CanMorphing()) {
            row->DoMorphing();
            any = true;
        } else if (row->CanAnimate()) {
            const int count = row->ItemDescriptor->FrameCount;
            if (row->Active && row->FrameIndex <= count) {
                ++row->FrameIndex;
                RedrawRow(row.get());
                any = true;
            } else if (!row->Active && row->FrameIndex >= 1) {
                --row->FrameIndex;
                RedrawRow(row.get());
                any = true;
            }
        }
    }
    // Nothing left to draw: the timer stops instead of ticking for nothing.
    if (!any) FEffectTimer->SetEnabled(false);
}

// Closes every deeper level first, since the rows they hang from are about to move. Direction 1 is
// up and 2 is down; both Paint and ScrollTick read it.
void TbsSkinPopupWindow::StartScroll(int direction)
{
    const int level = SkinMenu->IndexOfPopupWindow(this);
    if (level >= 0 && level + 1 < SkinMenu->LevelCount()) SkinMenu->CloseMenu(level + 1);
    FScrollDirection = direction;
    FScrollTimer->SetEnabled(true);
    Invalidate();
}

void TbsSkinPopupWindow::StopScroll()
{
    FScrollDirection = 0;
    FScrollTimer->SetEnabled(false);
    Invalidate();
}

// Steps one row every 100 ms, and stops by itself at either end.
void TbsSkinPopupWindow::ScrollTick()
{
    if (FScrollDirection == 1 && CanScrollUp())
        ScrollUp(false);
    else if (FScrollDirection == 2 && CanScrollDown())
        ScrollDown(false);
    else
        StopScroll();
}

// Finds the first row of the last page. Starting from ItemsRect.Bottom minus one scroll zone, it
// subtracts row heights from the end while at least kMenuScrollZone remains. With a bottom of 202
// and 25 rows 18 high, 10 rows fit and it returns 15. The result is never more than the last
// index.
int TbsSkinPopupWindow::MaxTopIndex() const
{
    int budget = ItemsRect.Bottom - kMenuScrollZone;
    int index = RowCount();
    for (int i = RowCount() - 1; i >= 0; --i) {
        budget -= Row(i)->Height();
        if (budget < kMenuScrollZone) break;
        index = i;
    }
    return std::min(index, RowCount() - 1);
}

// With wrap, scrolling up at the top jumps to the last page; ScrollTick passes false and just
// stops there.
void TbsSkinPopupWindow::ScrollUp(bool wrap)
{
    if (TopIndex > 0)
        --TopIndex;
    else if (wrap)
        TopIndex = std::max(0, MaxTopIndex());
    ArrangeRows();
    Invalidate();
}

// With wrap, scrolling down at the end jumps back to the first row.
void TbsSkinPopupWindow::ScrollDown(bool wrap)
{
    if (CanScrollDown())
        ++TopIndex;
    else if (wrap)
        TopIndex = 0;
    ArrangeRows();
    Invalidate();
}

// --- pointer --------------------------------------------------------------------------------------

int TbsSkinPopupWindow::RowAt(int x, int y) const
{
    for (int i = 0; i < RowCount(); ++i)
        if (Row(i)->Visible && PtInRect(Row(i)->ObjectRect, Point(x, y))) return i;
    return -1;
}

// The poll reacts only when the pointer is over this window and has moved since the last poll.
// When the pointer has left during a scroll, the scroll is stopped directly. FLastPointer is
// updated on every poll.
void TbsSkinPopupWindow::TestMouse()
{
    const TPoint screen = CursorPos();
    const TPoint p = ScreenToClient(screen);
    if (WindowFromPoint(screen) == Handle()) {
        if (p != FLastPointer) TestActive(p.X, p.Y);
    } else if (FScrollMode && FScrollDirection != 0) {
        FScrollDirection = 0;
        FScrollTimer->SetEnabled(false);
        Invalidate();
    }
    FLastPointer = p;
}

// Scroll zones come before rows. Resting in one starts scrolling if possible and keeps the hot
// row. Leaving both zones stops any scroll. A hit on a separator or disabled row makes it
// ActiveItem, but that row gets no MouseEnter.
void TbsSkinPopupWindow::TestActive(int x, int y)
{
    if (FScrollMode) {
        const TPoint p = Point(x, y);
        if (PtInRect(UpZone(), p)) {
            if (FScrollDirection == 0 && CanScrollUp()) StartScroll(1);
            return;
        }
        if (PtInRect(DownZone(), p)) {
            if (FScrollDirection == 0 && CanScrollDown()) StartScroll(2);
            return;
        }
        if (FScrollDirection != 0) StopScroll();
    }
    const int old = ActiveItem;
    const int found = RowAt(x, y);
    if (found < 0) return;  // between rows or on the frame: the hot row stays
    ActiveItem = found;
    if (found == old) {
        TbsSkinMenuItem *row = Row(found);
        if (row->KeySelected) {
            row->KeySelected = false;
            // Resting on a row chosen by keys starts its sub-menu's delay.
            if (row->MenuItem->Count() > 0) row->MouseEnter(false);
        }
        return;
    }
    if (Choosable(old)) Row(old)->MouseLeave();
    if (Choosable(found)) Row(found)->MouseEnter(false);
}

// A move the window sees is taken at once; the poll covers the pointer leaving and scrolling.
void TbsSkinPopupWindow::MouseMove(TShiftState shift, int x, int y)
{
    // Recording the point here means the next poll sees no change and does not handle the same
    // move twice.
    TbsMenuPopupBase::MouseMove(shift, x, y);
    FLastPointer = Point(x, y);
    TestActive(x, y);
}

void TbsSkinPopupWindow::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    TbsMenuPopupBase::MouseUp(button, shift, x, y);
    // ActiveItem is first brought to the row under the pointer. Only a left-button release that
    // lands on a row then activates it, and a separator never does.
    TestActive(x, y);
    if (button != mbLeft || ActiveItem < 0 || ActiveItem >= RowCount() || RowAt(x, y) < 0) return;
    if (!Row(ActiveItem)->IsSeparator()) Row(ActiveItem)->MouseUp();
}

// --- keys -----------------------------------------------------------------------------------------

void TbsSkinPopupWindow::Hover(int index, bool byKey)
{
    const int old = ActiveItem;
    ActiveItem = index;
    if (old >= 0 && old < RowCount() && old != index) Row(old)->MouseLeave();
    Row(index)->MouseEnter(byKey);
}

void TbsSkinPopupWindow::ProcessKey(int key)
{
    // Keys are ignored while the window is hidden.
    if (!Visible()) return;
    // An accelerator opens the first non-separator row whose caption carries it, as if that row
    // were clicked.
    if (Enabled() && IsAccelKey(key))
        for (int i = 0; i < RowCount(); ++i) {
            TbsSkinMenuItem *row = Row(i);
            if (!row->IsSeparator() && IsAccel(static_cast<char32_t>(key), row->MenuItem->Caption())) {
                Hover(i, false);
                row->MouseUp();  // may free this level: nothing of it is touched afterwards
                return;
            }
        }
    TbsSkinMenu *engine = SkinMenu;
    switch (key) {
    case VK_RETURN:
        if (ActiveItem >= 0 && ActiveItem < RowCount()) Row(ActiveItem)->MouseUp();
        return;
    // On the top level Left does nothing; on deeper levels it closes the last level, as Escape
    // does.
    case VK_LEFT:
        if (engine->LevelCount() <= 1) return;
        [[fallthrough]];
    // The parent level's hot row loses its pressed look, and then the deepest open level is
    // closed.
    case VK_ESCAPE: {
        const int level = engine->IndexOfPopupWindow(this);
        if (level > 0) {
            TbsSkinPopupWindow *previous = engine->Level(level - 1);
            if (previous->ActiveItem >= 0 && previous->ActiveItem < previous->RowCount()) {
                TbsSkinMenuItem *row = previous->Row(previous->ActiveItem);
                row->Down = false;
                row->ReDraw();
            }
        }
        engine->CloseMenu(engine->LevelCount() - 1);
        return;
    }
    // Right only opens a sub-menu; on a row without children it does nothing.
    case VK_RIGHT:
        if (ActiveItem >= 0 && ActiveItem < RowCount() && Row(ActiveItem)->MenuItem->Count() > 0)
            Row(ActiveItem)->MouseUp();
        return;
    // When the hot row is the last one shown, the view first moves down one row. With TopIndex 5,
    // VisibleCount 10 and ActiveItem 14, TopIndex becomes 6 and the search starts at row 15. Rows
    // found past the view scroll it further.
    case VK_DOWN: {
        const int top = TopIndex;
        if (FScrollMode && FScrollDirection == 0 && ActiveItem >= 0 && ActiveItem == TopIndex + VisibleCount - 1)
            ScrollDown(true);
        const int start = ActiveItem < 0 ? 0 : ActiveItem + 1;  // the last choosable row goes nowhere
        for (int i = start; i < RowCount(); ++i) {
            if (FScrollMode && i >= TopIndex + VisibleCount) ScrollDown(true);
            if (Choosable(i)) {
                Row(i)->KeySelected = true;
                Hover(i, true);
                return;
            }
        }
        // Nothing below: the view stays on the hot row rather than wrapping away from it.
        if (TopIndex != top) {
            TopIndex = top;
            ArrangeRows();
            Invalidate();
        }
        return;
    }
    // From no hot row, or from row 0, the search starts at the last row. In scroll mode,
    // ScrollUp(true) from TopIndex 0 first jumps to the last page, so that row is in view.
    case VK_UP: {
        if (FScrollMode && FScrollDirection == 0 && ActiveItem >= 0 && ActiveItem == TopIndex) ScrollUp(true);
        int start = (ActiveItem <= 0) ? RowCount() - 1 : ActiveItem - 1;
        for (int i = start; i >= 0; --i) {
            if (FScrollMode && i < TopIndex) ScrollUp(true);
            if (Choosable(i)) {
                Row(i)->KeySelected = true;
                Hover(i, true);
                return;
            }
        }
        return;
    }
    default:
        return;
    }
}
