/*
 * Implements a skinned page control and its tab sheets. Tabs are laid out by LayoutTabs from
 * caption widths in a frame along the top, then mapped to the chosen side. Each tab is drawn into
 * its own horizontal bitmap, which is flipped for bottom tabs or turned for side tabs. A nine-part
 * page frame is drawn around DisplayRect, with the active tab's area cut from the clip so that the
 * active tab, drawn last, lies over the frame. GetSkinData reloads FSkin and FIndex before
 * painting, and an FIndex of -1 selects the built-in look throughout. A single line of top or
 * bottom tabs scrolls through an up-down that posts WM_HSCROLL thumb positions to the control, and
 * per-sheet close-button state drives closing through OnClose and OnAfterClose.
 */
#include "skin/controls/SkinPageControl.h"

#include <algorithm>

#include "platform/gfx/DrawText.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "skin/controls/SkinUpDown.h"
#include "skin/controls/TabSkin.h"
#include "skin/data/GlyphDraw.h"
#include "skin/data/ParentImage.h"
#include "skin/data/SkinImages.h"
#include "skin/data/SkinTexts.h"
#include "skin/data/SkinValues.h"
#include "skin/data/bsEffects.h"

namespace {

constexpr TColor HotFrame = 0x800000;  // the built-in hot and pressed look
constexpr TColor HotFill = 0xD2BDB6;
constexpr TColor PressedFill = 0xB59385;
// Defined here with the scroll-message code value; ShowSkinUpDown sends it and Dispatch's
// WM_HSCROLL case accepts only it, so both sides must agree.
constexpr WPARAM SB_THUMBPOSITION = 4;
// Close button width used when no skin is loaded or the skin has no close-button rectangle.
constexpr int DefaultCloseButtonSize = 14;

// Fills r first and frames it afterwards, so the one-pixel frame lies on top; passing the same
// colour for frame and fill gives a flat box.
void FrameAndFill(TCanvas &c, const TRect &r, TColor frame, TColor fill)
{
    c.Brush.Style = bsSolid;
    c.Brush.Color = fill;
    c.FillRect(r);
    c.Brush.Color = frame;
    c.FrameRect(r);
}

// Returns a copy rotated a quarter turn, so width and height swap; that is why `turned` is made
// Height x Width. Tabs are always drawn horizontally and turned here for the left and right sides.
TBitmap Turned(TBitmap &b, bool left)
{
    TbsEffectBmp source(b), turned(source.Height(), source.Width());
    if (left)
        source.RotateLeftTo(turned);
    else
        source.RotateRightTo(turned);
    TBitmap out;
    turned.AssignTo(out);
    return out;
}

}  // namespace

// --- tab sheet ----------------------------------------------------------------------------------------

TbsSkinCustomTabSheet::TbsSkinCustomTabSheet(TComponent *owner) : TTabSheet(owner)
{
    // csOpaque holds because Paint covers the whole client area in each of its branches.
    SetControlStyle(ControlStyle() | csAcceptsControls | csOpaque);
}

// Null when the sheet is in no page control or in one that is not skinned; every caller checks.
TbsSkinPageControl *TbsSkinCustomTabSheet::Owner_() const { return dynamic_cast<TbsSkinPageControl *>(PageControl()); }

void TbsSkinCustomTabSheet::SetTabVisible(bool value)
{
    if (value == FTabVisible) return;
    FTabVisible = value;
    TbsSkinPageControl *pc = Owner_();
    if (!pc) return;
    // Hiding the active tab must move activation, or the page would stay shown without a tab.
    if (!value && pc->ActivePage() == this) {
        // The next page with a tab becomes active; with none left, no page shows.
        const int from = PageIndex();
        TbsSkinCustomTabSheet *next = nullptr;
        // Searches forward from this page and wraps around, starting at 1 so the page itself is
        // never picked. For example, with 4 pages and page 2 hidden, it checks 3, 0 and 1. Only
        // skinned sheets whose tab is visible qualify.
        for (int i = 1; i < pc->PageCount() && !next; ++i) {
            auto *p = dynamic_cast<TbsSkinCustomTabSheet *>(pc->Pages((from + i) % pc->PageCount()));
            if (p && p->TabVisible()) next = p;
        }
        if (next)
            pc->SetActivePage(next);
        else
            Hide();
    }
    // A sheet shown again must not come back hot or pressed.
    CloseButtonMouseIn = CloseButtonDown = false;
    // The tab count changed, so the up-down may need to appear, vanish or change its range.
    pc->CheckScroll();
    pc->Invalidate();
}

void TbsSkinCustomTabSheet::Paint()
{
    if (Width() < 1 || Height() < 1) return;
    TCanvas &c = Canvas();
    TbsSkinPageControl *pc = Owner_();
    // A wallpaper wins over the skin, and the skin wins over the plain face colour.
    if (!FWallPaper.Empty()) {
        TileOver(c, ClientRect(), FWallPaper);
        return;
    }
    // Refreshes FIndex first, since the skin may have changed since the page control last painted.
    if (pc) pc->GetSkinData();
    if (pc && pc->FIndex != -1) {
        pc->PaintBackground(c, Width(), Height());
        return;
    }
    c.Brush.Style = bsSolid;
    c.Brush.Color = clBtnFace;
    c.FillRect(ClientRect());
}

void TbsSkinCustomTabSheet::Dispatch(TMessage &m)
{
    // Answered without the base class, so the query only marks this as a skinned control.
    if (m.Msg == WM_CHECKSKINCONTROL) {
        m.Result = SKINCONTROL_ANSWER;
        return;
    }
    TTabSheet::Dispatch(m);
    if (m.Msg != WM_SIZE) return;
    Repaint();
    TbsSkinPageControl *pc = Owner_();
    // With a stretched background, the picture behind each child changes with the size, so every
    // windowed child is told to redraw its background; non-windowed controls have no handle to
    // send to.
    if (pc && pc->SkinData() && !pc->SkinData()->Empty && pc->FSkin.StretchEffect)
        for (int i = 0; i < ControlCount(); ++i)
            if (auto *win = dynamic_cast<TWinControl *>(Controls(i))) SendMessage(win->Handle(), WM_PARENTBACKCHANGED, 0, 0);
}

// --- page control: skin and settings ------------------------------------------------------------------

TbsSkinPageControl::TbsSkinPageControl(TComponent *owner) : TPageControl(owner)
{
    FDefaultFont.SetName("Arial");
    FDefaultFont.SetHeight(14);
    FDefaultFont.SetColor(clBtnText);
    // Changes to the default font re-measure the tabs. The copy handed to SetFont drops that
    // handler, so only FDefaultFont's own changes trigger it.
    FDefaultFont.OnChange = [this] { ItemSizeChanged(); };
    TFont font = FDefaultFont;
    font.OnChange = nullptr;
    SetFont(font);
}

TbsSkinPageControl::~TbsSkinPageControl()
{
    // Unregisters the free notification, so the skin data keeps no pointer to this control.
    if (FSD) FSD->RemoveFreeNotification(this);
}

void TbsSkinPageControl::Notification(TComponent *component, TOperation operation)
{
    TPageControl::Notification(component, operation);
    // Drops the pointer when the skin data is destroyed; every use of FSD checks it for null.
    if (operation == opRemove && component == FSD) FSD = nullptr;
}

void TbsSkinPageControl::SetSkinData(TbsSkinData *value)
{
    if (FSD) FSD->RemoveFreeNotification(this);
    FSD = value;
    if (FSD) FSD->FreeNotification(this);
    // The skin is applied only outside design mode and only for non-empty data.
    if (FSD && !FSD->Empty && !IsDesigning()) ApplySkinData();
}

void TbsSkinPageControl::GetSkinData()
{
    // FIndex of -1 means no usable tab skin, and every paint and layout path here branches on it.
    FIndex = LoadTabSkin(FSD, FSkinDataName, FSkin);
}

void TbsSkinPageControl::ApplySkinData()
{
    GetSkinData();
    if (FShowCloseButtons) {
        // The close button takes the skin rectangle's width, or 14 without one.
        const int size = FIndex != -1 && !IsNullRect(FSkin.CloseButtonRect) ? RectWidth(FSkin.CloseButtonRect)
                                                                             : DefaultCloseButtonSize;
        // FTabImageSize holds the close-button room plus the image room, so only the difference is
        // applied. For example, going from 14 to a skin's 18 adds 4.
        FTabImageSize += size - FCloseButtonSize;
        FCloseButtonSize = size;
    }
    // Skin font only when a skin is loaded and UseSkinFont is set; otherwise the default font.
    TFont font = TabSkinFont(FDefaultFont, FSkin, FIndex != -1 && UseSkinFont);
    if (FIndex != -1) font.SetColor(FSkin.FontColor);
    if (FSD && FSD->ResourceStrData()) font.SetCharset(FSD->ResourceStrData()->CharSet);
    SetFont(font);
    ItemSizeChanged();
    // The up-down is made again for the new skin; and since no native scroller stands in here, the
    // check runs also when there was none, so tabs the new skin widens past the end can be reached.
    delete FUpDown;
    FUpDown = nullptr;
    CheckScroll();
    if (ActivePage()) ActivePage()->Repaint();
}

int TbsSkinPageControl::ItemHeight() const
{
    // An explicit TabHeight wins. Otherwise a skinned tab takes its picture's height, at least 1,
    // and an unskinned tab takes FDefaultItemHeight.
    if (TabHeight > 0) return TabHeight;
    return FIndex != -1 ? std::max(1, RectHeight(FSkin.TabRect)) : FDefaultItemHeight;
}

void TbsSkinPageControl::ItemSizeChanged()
{
    // Caches the sizes Layout feeds to LayoutTabs. Realign follows because DisplayRect depends on
    // the tab depth.
    FItemWidth = TabWidth;
    FItemHeight = ItemHeight();
    Invalidate();
    Realign();
}

void TbsSkinPageControl::SetShowCloseButtons(bool value)
{
    if (value == FShowCloseButtons) return;
    FShowCloseButtons = value;
    // The close-button room is added to or taken from the room each tab reserves beside its
    // caption.
    FTabImageSize += value ? FCloseButtonSize : -FCloseButtonSize;
    if (!value)
        for (int i = 0; i < PageCount(); ++i)
            if (auto *p = dynamic_cast<TbsSkinCustomTabSheet *>(Pages(i))) p->CloseButtonArea = NullRect();
    CheckScroll();
    Invalidate();
}

void TbsSkinPageControl::SetImages(const TImageList *images)
{
    // The room taken back is the room given, whatever became of the list's size since.
    const int room = images ? (Vertical() ? images->Height() : images->Width()) : 0;
    FTabImageSize += room - FImagesRoom;
    FImagesRoom = room;
    FImages = images;
    CheckScroll();
    Invalidate();
}

void TbsSkinPageControl::ImagesFreed()
{
    // Gives back exactly the room the list took when it was set.
    FTabImageSize -= FImagesRoom;
    FImagesRoom = 0;
    Invalidate();
}

void TbsSkinPageControl::SetTabsBGTransparent(bool value)
{
    FTabsBGTransparent = value;
    Invalidate();
}

void TbsSkinPageControl::SetDefaultItemHeight(int value)
{
    FDefaultItemHeight = value;
    // Only the unskinned look uses this height, so a loaded skin needs no re-measure.
    if (FIndex == -1) ItemSizeChanged();
}

void TbsSkinPageControl::SetStyle(TTabStyle value)
{
    FStyle = value;
    Invalidate();
    Realign();
}

void TbsSkinPageControl::SetTabPosition(TTabPosition value)
{
    FTabPosition = value;
    Invalidate();
    Realign();
    // Side positions never scroll, so the up-down may have to go.
    CheckScroll();
}

void TbsSkinPageControl::SetMultiLine(bool value)
{
    FMultiLine = value;
    // Multi-line layouts do not scroll; Layout ignores FFirstVisible for them anyway.
    FFirstVisible = 0;
    Invalidate();
    Realign();
    CheckScroll();
}

// --- tab layout ---------------------------------------------------------------------------------------

TFont TbsSkinPageControl::TabFont() const
{
    // A handler-free copy, so drawing can change its name, colour or charset without firing change
    // handlers.
    TFont font = Font();
    font.OnChange = nullptr;
    return font;
}

// Tab numbers count only shown tabs and differ from PageIndex. Pages that are not skinned sheets
// always count.
int TbsSkinPageControl::VisibleTabCount() const
{
    int n = 0;
    for (int i = 0; i < PageCount(); ++i)
        if (auto *p = dynamic_cast<TbsSkinCustomTabSheet *>(Pages(i)); !p || p->TabVisible()) ++n;
    return n;
}

// Maps a tab number to its page, skipping hidden tabs. For example, with pages A, B (hidden) and
// C, tab 1 is C. It returns null past the end and also for a non-skinned page at that position.
TbsSkinCustomTabSheet *TbsSkinPageControl::PageOfTab(int tab) const
{
    int n = 0;
    for (int i = 0; i < PageCount(); ++i) {
        auto *p = dynamic_cast<TbsSkinCustomTabSheet *>(Pages(i));
        if (p && !p->TabVisible()) continue;
        if (n++ == tab) return p;
    }
    return nullptr;
}

int TbsSkinPageControl::TabIndex() const
{
    // -1 when there is no active page or its tab is hidden.
    for (int t = 0; t < VisibleTabCount(); ++t)
        if (PageOfTab(t) && PageOfTab(t) == ActivePage()) return t;
    return -1;
}

// Rebuilt from scratch on every call, so each TabRect call lays out every tab again from the
// current captions and sizes.
TbsTabLayout TbsSkinPageControl::Layout() const
{
    TbsTabLayoutInput in;
    const TFont font = TabFont();
    for (int t = 0; t < VisibleTabCount(); ++t)
        in.TextWidths.push_back(TextAdvance(font, PageOfTab(t) ? PageOfTab(t)->Caption() : ""));
    in.ItemWidth = FItemWidth;
    in.ItemHeight = FItemHeight;
    in.ImageRoom = FTabImageSize;
    // Layout works along a top strip, so side tabs measure their length against the height.
    in.StripLength = Vertical() ? Height() : Width();
    in.Buttons = FStyle != tsTabs;
    in.MultiLine = FMultiLine;
    in.FirstVisible = FMultiLine ? 0 : FFirstVisible;
    in.Selected = TabIndex();
    return LayoutTabs(in);
}

// Maps a rectangle from the top-strip frame, where x runs along the strip and y is depth from the
// edge, to the real side. For example, on height 200, (10,0,60,20) at the bottom becomes
// (10,180,60,200). At the left it becomes (0,10,20,60), and at the right with width 300 it becomes
// (280,10,300,60).
TRect TbsSkinPageControl::FromStrip(const TRect &r) const
{
    switch (FTabPosition) {
    case tpBottom: return Rect(r.Left, Height() - r.Bottom, r.Right, Height() - r.Top);
    case tpLeft: return Rect(r.Top, r.Left, r.Bottom, r.Right);
    case tpRight: return Rect(Width() - r.Bottom, r.Left, Width() - r.Top, r.Right);
    default: return r;
    }
}

TRect TbsSkinPageControl::TabRect(int tab) const
{
    const TbsTabLayout layout = Layout();
    // Null for any tab number outside the layout.
    if (tab < 0 || tab >= static_cast<int>(layout.Tabs.size())) return NullRect();
    TRect r = FromStrip(layout.Tabs[tab]);
    // Classic tabs are nudged 2 pixels outward, and single-line top and bottom tabs also 2 pixels
    // left. For example, (10,0,60,20) at the top becomes (8,-2,58,18), and then 9 on the left for
    // tab 0.
    if (FStyle == tsTabs) {
        switch (FTabPosition) {
        case tpTop:
            if (!FMultiLine) r = Rect(r.Left - 2, r.Top, r.Right - 2, r.Bottom);
            r = Rect(r.Left, r.Top - 2, r.Right, r.Bottom - 2);
            break;
        case tpBottom:
            if (!FMultiLine) r = Rect(r.Left - 2, r.Top, r.Right - 2, r.Bottom);
            r = Rect(r.Left, r.Top + 2, r.Right, r.Bottom + 2);
            break;
        case tpLeft: r = Rect(r.Left - 2, r.Top, r.Right - 2, r.Bottom); break;
        case tpRight: r = Rect(r.Left + 2, r.Top, r.Right + 2, r.Bottom); break;
        }
    }
    if (tab == 0 && !FMultiLine) r.Left += 1;
    return r;
}

TRect TbsSkinPageControl::DisplayRect() const
{
    // The tab depth plus 4, or 4 alone when no tab shows.
    const int depth = VisibleTabCount() > 0 ? Layout().Depth + 4 : 4;
    const int w = ClientWidth(), h = ClientHeight();
    TRect d;
    switch (FTabPosition) {
    case tpTop: d = Rect(4, depth, w - 4, h - 4); break;
    case tpBottom: d = Rect(4, 4, w - 4, h - depth); break;
    case tpLeft: d = Rect(depth, 4, w - 4, h - 4); break;
    case tpRight: d = Rect(4, 4, w - depth, h - 4); break;
    }
    // Built-in look: for example, at the top with depth 24 the display rectangle is
    // (1,19,w-1,h-1).
    if (FIndex == -1) {
        switch (FTabPosition) {
        case tpTop: return Rect(1, d.Top - 5, w - 1, h - 1);
        case tpBottom: return Rect(1, 1, w - 1, d.Bottom + 3);
        case tpLeft: return Rect(d.Left - 3, d.Top - 5, w - 1, h - 1);
        case tpRight: return Rect(d.Left - 3, d.Top - 5, d.Right + 3, h - 1);
        }
    }
    // Skinned look: inset by the frame picture's margins around its client part. cr and cb are the
    // right and bottom margins; for example, a 100-wide skin with ClRect.Right 95 gives cr 5.
    const int cl = FSkin.ClRect.Left, ct = FSkin.ClRect.Top;
    const int cr = RectWidth(FSkin.SkinRect) - FSkin.ClRect.Right, cb = RectHeight(FSkin.SkinRect) - FSkin.ClRect.Bottom;
    switch (FTabPosition) {
    case tpTop: return Rect(cl, d.Top - 6 + ct, w - cr, h - cb);
    case tpBottom: return Rect(cl, d.Top - 4 + ct, w - cr, d.Bottom + 4 - cb);
    case tpLeft: return Rect(d.Left - 4 + cl, d.Top - 4 + ct, w - cr, h - cb);
    case tpRight: return Rect(cl, d.Top - 4 + ct, d.Right - cr + 4, h - cb);
    }
    // Reached only for a tab position outside the four cases.
    return d;
}

void TbsSkinPageControl::AdjustClientRect(TRect &rect) const { rect = DisplayRect(); }

int TbsSkinPageControl::HiddenTabCount() const
{
    // Counts tabs that reach past the control's width less the up-down and 3 pixels, or that are
    // scrolled off to the left. For example, width 300 and a 40-wide up-down give a limit of 257.
    // It measures width only, so it serves horizontal tabs.
    const int limit = Width() - (FUpDown ? FUpDown->Width() : 0) - 3;
    int hidden = 0;
    for (int t = 0; t < VisibleTabCount(); ++t) {
        const TRect r = TabRect(t);
        if (r.Right > limit || r.Right < 1) ++hidden;
    }
    return hidden;
}

void TbsSkinPageControl::CheckScroll()
{
    // Re-entrant calls made while a check is running return at once.
    if (FInCheckScroll) return;
    FInCheckScroll = true;
    // Only a single line of tabs along the top or bottom scrolls.
    const int hidden = FMultiLine || Vertical() ? 0 : HiddenTabCount();
    // The up-down goes only when nothing is hidden and no scroll is in effect. While FFirstVisible
    // is above 0 it stays, so the user can scroll back.
    if (hidden == 0 && FFirstVisible == 0) {
        delete FUpDown;
        FUpDown = nullptr;
    } else if (hidden >= 1 && !FUpDown) {
        ShowSkinUpDown(hidden);
    }
    if (FUpDown) {
        // Counted again because HiddenTabCount depends on the up-down's own width, which exists
        // only now.
        FUpDown->SetMax(HiddenTabCount());
        PlaceUpDown();
    }
    FInCheckScroll = false;
}

// Needs a non-null FUpDown. It sits at the right edge, at the top for top tabs and at the bottom
// otherwise.
void TbsSkinPageControl::PlaceUpDown()
{
    FUpDown->SetLeft(Width() - FUpDown->Width());
    FUpDown->SetTop(FTabPosition == tpTop ? 0 : Height() - FUpDown->Height());
}

void TbsSkinPageControl::ShowSkinUpDown(int hidden)
{
    FUpDown = new TbsSkinUpDown(this);
    FUpDown->SetParent(this);
    // Sized two default item heights by one, whether or not a skin is loaded.
    FUpDown->SetBounds(0, 0, 2 * FDefaultItemHeight, FDefaultItemHeight);
    FUpDown->SetMin(0);
    FUpDown->SetMax(hidden);
    // Starts at the number of tabs already scrolled off the left, so its position matches
    // FFirstVisible.
    int scrolledOff = 0;
    for (int t = 0; t < VisibleTabCount(); ++t)
        if (TabRect(t).Right < 1) ++scrolledOff;
    FUpDown->SetPosition(scrolledOff);
    FUpDown->Increment = 1;
    PlaceUpDown();
    FUpDown->SetSkinDataName(FSkin.UpDownName);
    FUpDown->SetSkinData(FSD);
    // Placed again after the skin is applied, in case applying it changed the up-down's size.
    PlaceUpDown();
    FUpDown->BringToFront();
    // Refreshes the range, then posts the new position to this control; Dispatch's WM_HSCROLL case
    // clamps it into FFirstVisible.
    FUpDown->OnChange = [this](TObject *) {
        FUpDown->SetMax(HiddenTabCount());
        SendMessage(Handle(), WM_HSCROLL, MAKEWPARAM(static_cast<int>(SB_THUMBPOSITION), FUpDown->Position()), 0);
    };
}

void TbsSkinPageControl::Loaded()
{
    TPageControl::Loaded();
    // After streaming, the skin is loaded and the tabs measured before the first scroll check.
    GetSkinData();
    ItemSizeChanged();
    CheckScroll();
}

void TbsSkinPageControl::Change()
{
    // The selected tab is an input to the layout, so a change of page can change how many tabs are
    // hidden.
    if (FUpDown) FUpDown->SetMax(HiddenTabCount());
    TPageControl::Change();
    Invalidate();
    if (ActivePage()) ActivePage()->Invalidate();
}

bool TbsSkinPageControl::TabShown(const TTabSheet *page) const
{
    auto *sheet = dynamic_cast<const TbsSkinCustomTabSheet *>(page);
    // Non-skinned pages always show their tab.
    return !sheet || sheet->TabVisible();
}

// --- input --------------------------------------------------------------------------------------------

void TbsSkinPageControl::Dispatch(TMessage &m)
{
    switch (m.Msg) {
    case WM_HSCROLL:
        // Only thumb positions are handled. The position is read as signed 16-bit and clamped to
        // the tabs; for example, 7 with 5 tabs gives 4. Other scroll codes are swallowed.
        if (LOWORD(m.WParam) == SB_THUMBPOSITION) {
            FFirstVisible = std::clamp<int>(static_cast<int16_t>(HIWORD(m.WParam)), 0, std::max(0, VisibleTabCount() - 1));
            Repaint();
        }
        return;
    case WM_SIZE:
        // The base class runs first, so the new size is in place before the scroll check.
        TPageControl::Dispatch(m);
        if (!FMultiLine && !IsDesigning()) CheckScroll();
        Invalidate();
        return;
    case CM_MOUSELEAVE:
        TPageControl::Dispatch(m);
        SetHot(-1);
        FOldHotTab = -1;
        return;
    case WM_PARENTBACKCHANGED:
        // A transparent tab strip copies the parent's image, so it must redraw when that image
        // changes.
        if (FTabsBGTransparent) Repaint();
        return;
    case WM_CHECKSKINCONTROL:
        m.Result = SKINCONTROL_ANSWER;
        return;
    default:
        TPageControl::Dispatch(m);
    }
}

void TbsSkinPageControl::SetHot(int tab)
{
    if (tab == FHotTab) return;
    // FOldHotTab keeps the previous hot tab, so its close-button state can be reset.
    FOldHotTab = FHotTab;
    FHotTab = tab;
    // The active tab keeps a pressed close button while the pointer is off it, as a pressed button
    // does: coming back before the release shows it pressed again.
    if (auto *old = PageOfTab(FOldHotTab); old && FOldHotTab != TabIndex())
        old->CloseButtonMouseIn = old->CloseButtonDown = false;
    Repaint();
}

void TbsSkinPageControl::TestActive(int x, int y)
{
    if (IsDesigning()) return;
    int hot = -1;
    // The first tab containing the point becomes hot, and -1 when the point is on no tab.
    for (int t = 0; t < VisibleTabCount(); ++t)
        if (PtInRect(TabRect(t), Point(x, y))) {
            hot = t;
            break;
        }
    SetHot(hot);
    if (!FShowCloseButtons || hot == -1) return;
    TbsSkinCustomTabSheet *page = PageOfTab(hot);
    if (!page) return;
    const TRect tab = TabRect(hot);
    // The hit area is stored relative to the tab, so it is moved by the tab's top-left corner
    // before comparing with control coordinates.
    TRect area = page->CloseButtonArea;
    OffsetRect(area, tab.Left, tab.Top);
    const bool in = !IsNullRect(page->CloseButtonArea) && PtInRect(area, Point(x, y));
    // Repaints when the hover changes, or when the pointer moved off a pressed button; moving off
    // a button within the same tab drops its press.
    if (in != page->CloseButtonMouseIn || (!in && page->CloseButtonDown)) {
        page->CloseButtonMouseIn = in;
        if (!in) page->CloseButtonDown = false;
        Repaint();
    }
}

void TbsSkinPageControl::MouseMove(TShiftState shift, int x, int y)
{
    TestActive(x, y);
    TPageControl::MouseMove(shift, x, y);
}

void TbsSkinPageControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    // A left click on a tab activates its page before anything else.
    if (button == mbLeft) {
        for (int t = 0; t < VisibleTabCount(); ++t)
            if (PtInRect(TabRect(t), Point(x, y))) {
                ChangeActivePage(PageOfTab(t));
                break;
            }
    }
    TCustomControl::MouseDown(button, shift, x, y);  // the tab is chosen here, not by the plain control
    if (button != mbLeft) return;
    // Activation can change the layout, since the selected tab feeds LayoutTabs, so hover is
    // tested again against the new rectangles.
    TestActive(x, y);
    if (!FShowCloseButtons || FHotTab == -1) return;
    TbsSkinCustomTabSheet *page = PageOfTab(FHotTab);
    if (page && page->CloseButtonMouseIn) {
        page->CloseButtonDown = true;
        Repaint();
    }
}

void TbsSkinPageControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    TPageControl::MouseUp(button, shift, x, y);
    if (button != mbLeft) return;
    TestActive(x, y);
    if (!FShowCloseButtons) return;
    TbsSkinCustomTabSheet *page = FHotTab == -1 ? nullptr : PageOfTab(FHotTab);
    // A page closes only when its close button had both the press and the release.
    const bool close = page && page->CloseButtonMouseIn && page->CloseButtonDown;
    // The release ends a press wherever it lands: a close button left pressed would show pressed
    // again the next time the pointer came over it.
    for (int i = 0; i < PageCount(); ++i)
        if (auto *p = dynamic_cast<TbsSkinCustomTabSheet *>(Pages(i))) p->CloseButtonDown = false;
    Repaint();
    if (close) {
        // CloseActivePage acts only on the active page, so the clicked page is made active first.
        if (page != ActivePage()) SetActivePage(page);
        CloseActivePage();
    }
}

void TbsSkinPageControl::CloseActivePage()
{
    auto *page = dynamic_cast<TbsSkinCustomTabSheet *>(ActivePage());
    if (!page) return;
    bool canClose = true;
    // OnClose may veto by clearing canClose.
    if (OnClose) OnClose(page, canClose);
    if (!canClose) {
        // With the pointer now over another window, no later mouse move here would reset the
        // button, so it is cleared now.
        if (WindowFromPoint(CursorPos()) != Handle()) {
            page->CloseButtonMouseIn = page->CloseButtonDown = false;
            Repaint();
        }
        return;
    }
    // Hiding the tab moves activation to the next shown tab, as SetTabVisible does.
    page->SetTabVisible(false);
    // Tab numbers shift once the tab is hidden, so the stored hot numbers no longer match.
    FHotTab = FOldHotTab = -1;
    // The page is deleted only with FreeOnClose and must not be used after this line.
    if (FreeOnClose) delete page;
    CheckScroll();
    if (OnAfterClose) OnAfterClose(this);
}

// --- painting -----------------------------------------------------------------------------------------

void TbsSkinPageControl::PaintBackground(TCanvas &c, int width, int height) const
{
    TBitmap source;
    // The skin's own background picture wins. Otherwise the frame picture's client part is used,
    // with ClRect moved into picture coordinates by SkinRect's origin.
    if (TBitmap *picture = FSD ? FSD->GetActivePicture(FSkin.BGPictureIndex) : nullptr) {
        source = *picture;
    } else if (FSkin.Picture && RectWidth(FSkin.ClRect) > 0 && RectHeight(FSkin.ClRect) > 0) {
        source.SetSize(RectWidth(FSkin.ClRect), RectHeight(FSkin.ClRect));
        TRect part = FSkin.ClRect;
        OffsetRect(part, FSkin.SkinRect.Left, FSkin.SkinRect.Top);
        CopyFromPicture(source.Canvas(), 0, 0, *FSkin.Picture, part);
    }
    // No usable picture leaves the plain face colour.
    if (source.Empty()) {
        c.Brush.Style = bsSolid;
        c.Brush.Color = clBtnFace;
        c.FillRect(Rect(0, 0, width, height));
        return;
    }
    FillByStretch(c, Rect(0, 0, width, height), source, FSkin.StretchEffect, FSkin.StretchType);
}

TRect TbsSkinPageControl::SkinnedFrameRect() const
{
    const TRect d = DisplayRect();
    // Grows DisplayRect by the frame margins, so the frame picture's client part lands exactly on
    // the display area. For example, ClRect (5,5,95,45) in a 100x50 skin rectangle adds 5 on each
    // side.
    return Rect(d.Left - FSkin.ClRect.Left, d.Top - FSkin.ClRect.Top,
                d.Right + RectWidth(FSkin.SkinRect) - FSkin.ClRect.Right,
                d.Bottom + RectHeight(FSkin.SkinRect) - FSkin.ClRect.Bottom);
}

TRect TbsSkinPageControl::ActiveTabClip() const
{
    const int tab = TabIndex();
    if (tab < 0 || !ActivePage()) return NullRect();
    TRect r = TabRect(tab);
    // The active tab is extended toward the page by how much taller its picture is. For example,
    // an active tab 24 tall against a normal one of 20 adds 4 below at the top. Frame and strip
    // then leave that area to the active tab drawn last.
    const int d = FIndex != -1 ? RectHeight(FSkin.ActiveTabRect) - RectHeight(FSkin.TabRect) : 0;
    switch (FTabPosition) {
    case tpTop: r.Bottom += d; break;
    case tpBottom: r.Top -= d; break;
    case tpLeft: r.Right += d; break;
    case tpRight: r.Left -= d; break;
    }
    return r;
}

void TbsSkinPageControl::Paint()
{
    if (Width() < 1 || Height() < 1) return;
    GetSkinData();
    TCanvas &c = Canvas();
    if (FIndex == -1) {
        c.Brush.Style = bsSolid;
        c.Brush.Color = clBtnFace;
        c.FillRect(ClientRect());
        TRect frame = DisplayRect();
        // The built-in frame lies one pixel outside the display rectangle.
        frame = Rect(frame.Left - 1, frame.Top - 1, frame.Right + 1, frame.Bottom + 1);
        c.Brush.Color = clBtnShadow;
        c.FrameRect(frame);
    } else {
        // With tabs, the pages cover the display area, so the background is painted here only when
        // no tab shows.
        if (VisibleTabCount() == 0) PaintBackground(c, Width(), Height());
        DrawPageFrame(c);
    }
    // Tabs come last so the active tab overlaps the frame.
    DrawTabs(c);
}

void TbsSkinPageControl::DrawPageFrame(TCanvas &c)
{
    const TRect pr = SkinnedFrameRect();
    const int w = pr.Width(), h = pr.Height();
    if (w < 1 || h < 1 || !FSkin.Picture) return;
    // dW and dH are the growth over the skin rectangle. Every corner except the top-left, and the
    // client rectangle ncr, move with it.
    const int dW = w - RectWidth(FSkin.SkinRect), dH = h - RectHeight(FSkin.SkinRect);
    const TbsTabSkin &s = FSkin;
    const TRect ncr = Rect(s.ClRect.Left, s.ClRect.Top, s.ClRect.Right + dW, s.ClRect.Bottom + dH);
    TBitmap top, left, right, bottom;
    CreateSkinBorderImages(s.LTPoint, s.RTPoint, s.LBPoint, s.BottomStretch, s.RightStretch, s.TopStretch,
                           s.LeftStretch, h, w, s.SkinRect, *s.Picture, bottom, right, top, left, ncr,
                           Point(s.RBPoint.X + dW, s.RBPoint.Y + dH), Point(s.LBPoint.X, s.LBPoint.Y + dH),
                           Point(s.RTPoint.X + dW, s.RTPoint.Y), s.LTPoint, s.ClRect, s.RBPoint);
    // SaveDC and RestoreDC(-1) restore the clip after the active tab's area is cut out.
    c.SaveDC();
    const TRect clip = ActiveTabClip();
    if (!IsNullRect(clip)) c.ExcludeClipRect(clip);
    c.Draw(pr.Left, pr.Top, top);
    c.Draw(pr.Left, pr.Top + top.Height(), left);
    c.Draw(pr.Left + w - right.Width(), pr.Top + top.Height(), right);
    c.Draw(pr.Left, pr.Top + h - bottom.Height(), bottom);
    c.RestoreDC(-1);
}

void TbsSkinPageControl::DrawTabs(TCanvas &c)
{
    const int count = VisibleTabCount();
    if (count == 0) return;
    const int active = TabIndex();
    // Built-in look: each tab is drawn straight onto the canvas.
    if (FIndex == -1) {
        for (int t = 0; t < count; ++t) DrawTab(t, TabRect(t), c, t == FHotTab, t == active);
        return;
    }
    // The strip is the band between the control's edge and the skinned frame on the tab side.
    const TRect pr = SkinnedFrameRect();
    TRect strip;
    switch (FTabPosition) {
    case tpTop: strip = Rect(0, 0, Width(), pr.Top); break;
    case tpBottom: strip = Rect(0, pr.Bottom, Width(), Height()); break;
    case tpLeft: strip = Rect(0, 0, pr.Left, Height()); break;
    case tpRight: strip = Rect(pr.Right, 0, Width(), Height()); break;
    }
    if (strip.Width() >= 1 && strip.Height() >= 1) {
        TBitmap b(strip.Width(), strip.Height());
        if (FTabsBGTransparent) {
            GetParentImage2(this, strip, b.Canvas());
        } else {
            // Without a tabs-background rectangle, the frame's client piece is tiled over the
            // strip instead.
            TRect bg = FSkin.TabsBGRect;
            if (IsNullRect(bg)) {
                bg = FSkin.ClRect;
                OffsetRect(bg, FSkin.SkinRect.Left, FSkin.SkinRect.Top);
            }
            if (RectWidth(bg) > 0 && RectHeight(bg) > 0) {
                TBitmap tile(RectWidth(bg), RectHeight(bg));
                CopyFromPicture(tile.Canvas(), 0, 0, *FSkin.Picture, bg);
                TileOver(b.Canvas(), Rect(0, 0, b.Width(), b.Height()), tile);
            }
        }
        // Inactive tabs are drawn into the strip bitmap at strip-relative positions. The bitmap is
        // then copied with the active tab's area excluded, and the active tab is drawn on top
        // directly.
        for (int t = 0; t < count; ++t) {
            if (t == active) continue;
            TRect r = TabRect(t);
            OffsetRect(r, -strip.Left, -strip.Top);
            DrawTab(t, r, b.Canvas(), t == FHotTab, false);
        }
        c.SaveDC();
        const TRect clip = ActiveTabClip();
        if (!IsNullRect(clip)) c.ExcludeClipRect(clip);
        c.Draw(strip.Left, strip.Top, b);
        c.RestoreDC(-1);
    }
    if (active >= 0) {
        TRect r = TabRect(active);
        // At the bottom and right the taller active picture is moved back by the difference so it
        // also grows toward the page; at the top and left it already does, drawing from r's
        // top-left corner.
        const int d = RectHeight(FSkin.ActiveTabRect) - RectHeight(FSkin.TabRect);
        if (FTabPosition == tpBottom) OffsetRect(r, 0, -d);
        if (FTabPosition == tpRight) OffsetRect(r, -d, 0);
        DrawTab(active, r, c, active == FHotTab, true);
    }
}

void TbsSkinPageControl::DrawTab(int tab, const TRect &r, TCanvas &c, bool mouseIn, bool active)
{
    TbsSkinCustomTabSheet *page = PageOfTab(tab);
    // The tab is built horizontally, so for side tabs the length comes from the rectangle's
    // height; Turned swaps it back at the end.
    const int w = Vertical() ? r.Height() : r.Width(), h = Vertical() ? r.Width() : r.Height();
    if (!page || w < 1 || h < 1) return;
    const bool skinned = FIndex != -1;
    const bool focused = Focused();
    const bool hasImage = FImages && page->ImageIndex >= 0 && page->ImageIndex < FImages->Count();
    TBitmap b(w, h);
    TCanvas &bc = b.Canvas();
    if (skinned) {
        // The state picture is chosen in this order: hot for a non-active tab when the skin has
        // one, focused active, active, normal.
        const TRect state = mouseIn && !active && !IsNullRect(FSkin.MouseInTabRect) ? FSkin.MouseInTabRect
                            : active && focused                                  ? FSkin.FocusTabRect
                            : active                                             ? FSkin.ActiveTabRect
                                                                                 : FSkin.TabRect;
        // Without an explicit TabHeight, the state picture is stretched along the tab between its
        // left and right offsets. With one, the bitmap grows by the active or focused picture's
        // extra height and is built around a client area inset by the offsets and a quarter of the
        // normal tab height; for example, a height of 20 gives an inset of 5.
        if (TabHeight <= 0) {
            CreateHSkinImage(FSkin.TabLeftOffset, FSkin.TabRightOffset, b, FSkin.TabStretchEffect, h, w, state, *FSkin.Picture);
        } else {
            int grow = RectHeight(FSkin.ActiveTabRect) - RectHeight(FSkin.TabRect);
            if (!(active && grow > 0)) grow = active && focused ? RectHeight(FSkin.FocusTabRect) - RectHeight(FSkin.TabRect) : 0;
            b.SetSize(w, h + std::max(0, grow));
            const int q = RectHeight(FSkin.TabRect) / 4;
            CreateSkinImageByClient(b, *FSkin.Picture, state, true,
                                    Rect(FSkin.TabLeftOffset, q, RectWidth(state) - FSkin.TabRightOffset, RectHeight(state) - q));
        }
        // The pictures are drawn for top tabs, so bottom tabs are mirrored vertically.
        if (FTabPosition == tpBottom) {
            TbsEffectBmp source(b), flipped(source.Width(), source.Height());
            source.FlipVertTo(flipped);
            flipped.AssignTo(b);
        }
        bc.Font = TabFont();
        if (UseSkinFont) {
            bc.Font.SetName(FSkin.FontName);
            bc.Font.SetStyle(FSkin.FontStyle);
            bc.Font.SetHeight(FSkin.FontHeight);
        }
        bc.Font.SetColor(mouseIn && !active ? FSkin.MouseInFontColor
                         : active && focused ? FSkin.FocusFontColor
                         : active            ? FSkin.ActiveFontColor
                                             : FSkin.FontColor);
    } else {
        if (mouseIn && !active) {
            FrameAndFill(bc, Rect(0, 0, w, h), HotFill, HotFill);
        } else if (active) {
            FrameAndFill(bc, Rect(0, 0, w, h), HotFrame, focused ? PressedFill : HotFill);
        } else {
            FrameAndFill(bc, Rect(0, 0, w, h), clBtnFace, clBtnFace);
        }
        bc.Font = TabFont();
        // The hot and pressed fills are light in every theme, a dark theme's light text would fade
        // on them: their caption is black.
        if (mouseIn || active) bc.Font.SetColor(clBlack);
    }
    if (FSD && FSD->ResourceStrData()) bc.Font.SetCharset(FSD->ResourceStrData()->CharSet);
    bc.Brush.Style = bsClear;
    // The focus rectangle is inset by the skin's focus offsets.
    if (skinned && FSkin.ShowFocus && focused && active) {
        bc.Brush.Color = FSD->SkinColors.BtnFace;
        bc.DrawFocusRect(Rect(FSkin.FocusOffsetX, FSkin.FocusOffsetY, b.Width() - FSkin.FocusOffsetX,
                              b.Height() - FSkin.FocusOffsetY));
        bc.Brush.Style = bsClear;
    }
    int dy = 0;
    // When the skin's active tab is taller, inactive captions shift 2 pixels: down in the unturned
    // bitmap for top and left tabs, up for bottom and right.
    if (skinned && RectHeight(FSkin.TabRect) != RectHeight(FSkin.ActiveTabRect) && !active)
        dy = FTabPosition == tpTop || FTabPosition == tpLeft ? 2 : -2;
    // The caption keeps clear of the close button and 2 pixels beside it, and skinned tabs lose 3
    // more.
    const int closeW = FShowCloseButtons ? FCloseButtonSize + 2 : 0;
    TRect text = Rect(0, dy, b.Width() - closeW - (skinned ? 3 : 0), b.Height());
    // The handler replaces the caption and image entirely; it receives the page index, not the tab
    // number.
    if (OnDrawSkinTab) {
        OnDrawSkinTab(page->PageIndex(), Rect(0, 0, b.Width(), b.Height()), active, mouseIn, bc);
    } else if (hasImage) {
        // Image and caption centred together.
        TRect size = Rect(0, 0, 0, 0);
        DrawText(bc, page->Caption(), size, DT_CALCRECT | DT_SINGLELINE);
        const int tw = size.Width() + 2, th = size.Height();
        const int iw = FImages->Width(), ih = FImages->Height(), space = b.Width() - closeW;
        // Centres image, gap and caption together in the space left of the close button. For
        // example, space 100, caption 40 and image 16 give ix = 50 - 29 = 21.
        const int ix = space / 2 - (tw + iw + 2) / 2;
        FImages->Draw(bc, ix, b.Height() / 2 - ih / 2 + dy, page->ImageIndex, page->Enabled());
        TRect t = Bounds(ix + iw + 2, b.Height() / 2 - th / 2 + dy, tw, th);
        DrawText(bc, page->Caption(), t, DT_CENTER | DT_SINGLELINE);
    } else {
        DrawText(bc, page->Caption(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    if (FShowCloseButtons) {
        // A tab not under the pointer cannot have a hot close button.
        if (!mouseIn) page->CloseButtonMouseIn = false;
        const int imageOffset = hasImage ? dy : 0;
        DrawCloseButton(bc, Rect(text.Right, text.Top + imageOffset, b.Width(), text.Bottom), page, b.Width(), b.Height());
    }
    if (FTabPosition == tpLeft || FTabPosition == tpRight) {
        // Left tabs turn to the left, right tabs to the right.
        TBitmap turned = Turned(b, FTabPosition == tpLeft);
        c.Draw(r.Left, r.Top, turned);
    } else {
        c.Draw(r.Left, r.Top, b);
    }
}

void TbsSkinPageControl::DrawCloseButton(TCanvas &c, const TRect &r, TbsSkinCustomTabSheet *page, int tw, int th)
{
    // The button shows pressed only while the pointer is still on it.
    const bool hot = page->CloseButtonMouseIn, pressed = page->CloseButtonDown && hot;
    const TRect box = DrawTabCloseButton(c, r, hot, pressed, FIndex == -1 ? nullptr : FSD, FSkin, FCloseButtonSize);
    if (IsNullRect(box)) {
        page->CloseButtonArea = NullRect();  // no button is drawn, so none can be pressed
        return;
    }
    // The hit area in the tab's own coordinates: rotated tabs turn it with them.
    switch (FTabPosition) {
    // On the left, a point (x, y) of the unturned tab lands at (y, tw - x). For example, with tw
    // 80, box (60,3,74,17) becomes (3,6,17,20).
    case tpLeft: page->CloseButtonArea = Rect(box.Top, tw - box.Right, box.Bottom, tw - box.Left); break;
    case tpRight: page->CloseButtonArea = Rect(th - box.Bottom, box.Left, th - box.Top, box.Right); break;
    default: page->CloseButtonArea = box; break;
    }
}
