// Layout limits of a real framed form, at the limit and one pixel past it, in the built-in look and
// in every generated theme: the caption text shortened exactly when it no longer fits between the
// icon and the caption buttons, the menu bar's items hidden behind the overflow mark exactly when
// they pass its end, the window sized by its corner to the work area's size and to its least size,
// and dragged by its caption near each work-area edge, where it snaps.
#include "FrameFixture.h"

#include <QImage>

#include <climits>
#include <optional>

#include "platform/gfx/Bitmap.h"
#include "platform/ui/menus/Menus.h"
#include "skin/data/SkinObjectDescriptors.h"
#include "skin/frame/ActiveSkinObjects.h"
#include "skin/frame/SkinMainMenuBar.h"

namespace {

const char *const kLooks[] = {"", "Corner", "Creative", "Express", "Mac", "MossLine", "VistaLight"};

// A sizeable framed form in any look, and the frame's hit test at a window point.
struct LayoutLimitsThroughFrameTest : FrameTest {
    TbsSkinData skin{nullptr};

    // A fresh sizeable form at 100,100 300x200 in `look` ("" for the built-in one), shown active.
    void ShowIn(const std::string &look)
    {
        NewSizeableForm(skin, look);
        ShowActive();
    }
    LRESULT Hit(TPoint p) const { return form->Perform(WM_NCHITTEST, 0, MAKELPARAM(form->Left() + p.X, form->Top() + p.Y)); }
    // A point of the caption bar a drag can take it by, in window coordinates.
    TPoint Grip() const
    {
        for (int y = 1; y < 40; ++y)
            if (Hit(Point(form->Width() / 2, y)) == HTCAPTION) return Point(form->Width() / 2, y);
        ADD_FAILURE() << "no caption to take";
        return Point(0, 0);
    }
    TbsDataSkinCaption *CaptionData() const
    {
        return dynamic_cast<TbsDataSkinCaption *>(skin.ObjectList[skin.GetIndex("caption")]);
    }
};

// The command of a caption button (a plain or an animated one), or nothing for another object.
std::optional<TbsStdCommand> ButtonCommand(const TbsActiveSkinObject &object)
{
    if (auto *button = dynamic_cast<const TbsSkinStdButtonObject *>(&object)) return button->Command;
    if (auto *button = dynamic_cast<const TbsSkinAnimateObject *>(&object)) return button->Command;
    return std::nullopt;
}

// The room the frame gives the caption text at the form's width now, in window coordinates: in a
// theme the rect it offers a caption painter, in the caption's own coordinates; in the built-in look
// the caption bar between the system-menu icon and the leftmost caption button.
TRect CaptionRoom(TbsSkinFrame *frame, TForm *form, bool themed)
{
    if (themed) {
        TRect room;
        frame->OnCaptionPaint = [&](TCanvas &, const TRect &r, bool) { room = r; };
        form->Widget()->grab();
        frame->OnCaptionPaint = nullptr;
        const TRect caption = frame->ObjectByName("caption")->ObjectRect;
        OffsetRect(room, caption.Left, caption.Top);
        return room;
    }
    int left = 0, right = form->Width();
    for (const auto &object : frame->Objects()) {
        const std::optional<TbsStdCommand> command = ButtonCommand(*object);
        if (!command || !object->Visible) continue;
        if (*command == cmSysMenu)
            left = object->ObjectRect.Right;
        else
            right = std::min(right, object->ObjectRect.Left);
    }
    return Rect(left, 0, right, 0);
}

// Whether the caption drawn now ends in a full letter "M" rather than in dots. The text's pixels are
// those of the caption bar (the top `height` rows) that differ from the window with an empty caption
// and are not the plain face the built-in look clears behind the text; a dot never reaches the upper
// half of the text.
bool CaptionEndsInFullLetter(TForm *form, const std::string &caption, int height, int letterWidth)
{
    form->SetCaption(caption);
    const QImage with = form->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    form->SetCaption("");
    const QImage without = form->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    form->SetCaption(caption);
    const QRgb face = ToQColor(clBtnFace).rgb() | 0xFF000000u;
    const auto text = [&](int x, int y) { return with.pixel(x, y) != without.pixel(x, y) && with.pixel(x, y) != face; };
    int right = -1, top = height, bottom = 0;
    for (int y = 0; y < std::min(height, with.height()); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (text(x, y)) {
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_GE(right, 0) << "no caption text drawn";
    const int middle = (top + bottom) / 2;
    for (int y = top; y < middle; ++y)
        for (int x = std::max(0, right - letterWidth / 2); x <= right; ++x)
            if (text(x, y)) return true;
    return false;
}

TEST_F(LayoutLimitsThroughFrameTest, TheCaptionIsShortenedExactlyWhenItNoLongerFitsBetweenIconAndButtons)
{
    const std::string caption(12, 'M');
    for (const char *look : kLooks) {
        SCOPED_TRACE(*look ? look : "built-in look");
        const bool themed = *look;
        ShowIn(look);
        TFont font = frame->DefCaptionFont();
        int height = 30;
        if (themed) {
            TbsDataSkinCaption *data = CaptionData();
            ASSERT_NE(data, nullptr);
            data->FrameRect = Rect(0, 0, 0, 0);  // a frame around the text would change with it too
            frame->SetSkinData(&skin);
            font = TFont();
            font.SetName(data->FontName);
            font.SetHeight(data->FontHeight);
            font.SetStyle(data->FontStyle);
            height = frame->ObjectByName("caption")->ObjectRect.Bottom;
        }
        TBitmap probe(1, 1);
        probe.Canvas().Font = font;
        const int textWidth = probe.Canvas().TextWidth(caption), letterWidth = probe.Canvas().TextWidth("M");
        // The width at which the room is exactly the text's.
        const int width = form->Width() + textWidth - CaptionRoom(frame, form, themed).Width();
        form->SetWidth(width);
        ASSERT_EQ(form->Width(), width);
        const TRect room = CaptionRoom(frame, form, themed);
        ASSERT_EQ(room.Width(), textWidth);
        EXPECT_TRUE(CaptionEndsInFullLetter(form, caption, height, letterWidth)) << "at the limit";
        form->SetWidth(width - 1);
        EXPECT_FALSE(CaptionEndsInFullLetter(form, caption, height, letterWidth)) << "one pixel past it";
        form->SetWidth(width);
        EXPECT_FALSE(CaptionEndsInFullLetter(form, caption + "M", height, letterWidth)) << "one letter past it";
        // A theme's text ends as far before the first caption button shown as the skin's text rect
        // ends before its row of buttons (further right when the form leaves some out); with the
        // buttons on the left it ends where the skin's does, moved with the window's right edge.
        if (themed) {
            int skinRow = INT_MAX, shown = INT_MAX;
            for (const auto &object : frame->Objects())
                if (const auto command = ButtonCommand(*object); command && *command != cmSysMenu) {
                    skinRow = std::min(skinRow, object->SkinRect.Left);
                    if (object->Visible) shown = std::min(shown, object->ObjectRect.Left);
                }
            // A skin that lays its buttons along a row of its own names the row's place.
            if (skin.ButtonsRect.Right > skin.ButtonsRect.Left) skinRow = skin.ButtonsRect.Left;
            const TRect text = CaptionData()->TextRect;
            EXPECT_EQ(room.Right, skinRow > text.Right ? shown - (skinRow - text.Right)
                                                       : text.Right + form->Width() - skin.Picture->Width());
        }
        // The room lies between the icon and the caption buttons.
        for (const auto &object : frame->Objects()) {
            if (!ButtonCommand(*object) || !object->Visible) continue;
            SCOPED_TRACE(object->IDName);
            EXPECT_TRUE(room.Right <= object->ObjectRect.Left || room.Left >= object->ObjectRect.Right);
        }
    }
}

TEST_F(LayoutLimitsThroughFrameTest, MenuBarItemsGoBehindTheOverflowMarkExactlyWhenTheyPassItsEnd)
{
    for (const char *look : kLooks) {
        SCOPED_TRACE(*look ? look : "built-in look");
        ShowIn(look);
        auto *menu = new TbsSkinMainMenu(form);
        for (const char *caption : {"&File menu", "&Edit menu", "&View menu", "&Tools menu", "&Window menu", "&Help menu"}) {
            auto *item = new TMenuItem(menu->Items());
            item->SetCaption(caption);
            menu->Items()->Add(item);
        }
        auto *bar = new TbsSkinMainMenuBar(form);
        bar->SetParent(form);
        bar->SetAlign(alTop);
        bar->SetSkinFrame(frame);
        bar->SetMainMenu(menu);
        if (*look) bar->SetSkinData(&skin);
        realinput::Pump();
        const int last = bar->ItemCount() - 1;
        // The last item ends exactly at the overflow mark's left edge, then a pixel past it.
        const int past = bar->Item(last)->ObjectRect.Right - bar->OverflowRect().Left;
        form->SetWidth(form->Width() + past);
        ASSERT_EQ(bar->Item(last)->ObjectRect.Right, bar->OverflowRect().Left);
        EXPECT_FALSE(bar->OverflowShown());
        EXPECT_TRUE(bar->Item(last)->Fits);
        EXPECT_TRUE(bar->Item(last)->Enabled);
        form->SetWidth(form->Width() - 1);
        EXPECT_TRUE(bar->OverflowShown());
        EXPECT_FALSE(bar->Item(last)->Fits);
        EXPECT_FALSE(bar->Item(last)->Enabled) << "never hot while hidden";
        EXPECT_TRUE(bar->Item(last - 1)->Fits);
        form->SetWidth(form->Width() + 1);
        EXPECT_FALSE(bar->OverflowShown());
        EXPECT_TRUE(bar->Item(last)->Enabled) << "its state back once it fits again";
    }
}

TEST_F(LayoutLimitsThroughFrameTest, TheCornerSizesTheWindowUpToTheWorkAreaAndDownToItsLeastSize)
{
    for (const char *look : kLooks) {
        SCOPED_TRACE(*look ? look : "built-in look");
        ShowIn(look);
        const int least = frame->GetMinWidth(), leastHeight = frame->GetMinHeight();
        // A theme's least size is its frame picture's, or the width it names.
        if (*look) {
            EXPECT_EQ(least, skin.FormMinWidth >= 1 ? skin.FormMinWidth : skin.Picture->Width());
            EXPECT_EQ(leastHeight, skin.Picture->Height() - skin.Frame.ClientRect.Height());
        }
        struct Case {
            const char *what;
            int at;             // the window's left and top: the corner stays on the screen
            int width, height;  // where the corner is dragged to, as a size
            int expectedWidth, expectedHeight;
        };
        const Case cases[] = {
            {"the work area's size", -10, 1280, 760, 1280, 760},
            {"one past it", -10, 1281, 761, 1280, 760},
            {"the least size", 0, least, leastHeight, least, leastHeight},
            {"one under it", 0, least - 1, leastHeight - 1, least, leastHeight},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            form->SetBounds(c.at, c.at, 300, 200);
            ASSERT_EQ(form->Left(), c.at);
            ASSERT_EQ(Hit(Point(299, 199)), HTBOTTOMRIGHT);
            Drag(Point(299, 199), Point(c.width - 1, c.height - 1));
            EXPECT_EQ(form->Width(), c.expectedWidth);
            EXPECT_EQ(form->Height(), c.expectedHeight);
        }
    }
}

TEST_F(LayoutLimitsThroughFrameTest, ACaptionDragSnapsToEachWorkAreaEdgeWithinTheDistanceAndNotAtIt)
{
    for (const char *look : kLooks) {
        SCOPED_TRACE(*look ? look : "built-in look");
        ShowIn(look);
        frame->Magnetic = true;
        const int d = frame->MagneticSize;
        struct Case {
            const char *what;
            int left, top;  // where the drag puts the window
            int snappedLeft, snappedTop;
        };
        // The work area is 1280 x 760; the window 300 x 200.
        const Case cases[] = {
            {"left edge, one inside the distance", d - 1, 300, 0, 300},
            {"left edge, at the distance", d, 300, d, 300},
            {"top edge, one inside", 400, d - 1, 400, 0},
            {"top edge, at the distance", 400, d, 400, d},
            {"right edge, one inside", 1280 - 300 - (d - 1), 300, 980, 300},
            {"right edge, at the distance", 1280 - 300 - d, 300, 1280 - 300 - d, 300},
            {"bottom edge, one inside", 400, 760 - 200 - (d - 1), 400, 560},
            {"bottom edge, at the distance", 400, 760 - 200 - d, 400, 760 - 200 - d},
            {"past the left edge, one inside", -(d - 1), 300, 0, 300},
            {"past the left edge, at the distance", -d, 300, -d, 300},
        };
        const TPoint grip = Grip();
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            form->SetBounds(400, 300, 300, 200);
            Drag(grip, Point(grip.X + c.left - 400, grip.Y + c.top - 300));
            EXPECT_EQ(form->Left(), c.snappedLeft);
            EXPECT_EQ(form->Top(), c.snappedTop);
        }
    }
}

}  // namespace
