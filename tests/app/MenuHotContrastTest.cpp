// The hot item of the skinned menus reads at the selection's contrast in the plain look and in every
// generated theme: pop-up rows (one with a sub-menu arrow, one with a check mark) made hot by the
// arrows and by the pointer, and the menu bar's item under the pointer once its hover look settles
// (a look that fades in starts from the cold face).
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/FmMain.h"
#include "platform/gfx/Contrast.h"
#include "platform/ui/menus/Menus.h"
#include "skin/frame/SkinFrame.h"
#include "skin/frame/SkinMainMenuBar.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinMenuItem.h"
#include "skin/frame/SkinPopupWindow.h"

namespace {

namespace fs = std::filesystem;

double Ratio(QRgb a, QRgb b) { return ContrastRatio(FromQColor(QColor(a)), FromQColor(QColor(b))); }

// The text of a drawn item against its fill: the fill is the item's commonest colour, the text the
// pixel that stands out most from it.
double ItemContrast(TControl *control, const TRect &item)
{
    realinput::Pump();
    const QImage shot = control->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Inside the plate's edge lines, on which no text stands.
    const QRect area = QRect(item.Left, item.Top, item.Right - item.Left, item.Bottom - item.Top).adjusted(2, 2, -2, -2).intersected(shot.rect());
    std::map<QRgb, int> count;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++count[shot.pixel(x, y)];
    if (count.empty()) return 0;
    const QRgb fill = std::max_element(count.begin(), count.end(), [](auto &a, auto &b) { return a.second < b.second; })->first;
    double best = 0;
    for (const auto &[colour, n] : count) best = std::max(best, Ratio(colour, fill));
    return best;
}

// The pointer moved onto `at` (client point of `control`), as a user's hand rests there.
void Hover(TControl *control, TPoint at)
{
    QWindow *window = control->Widget()->window()->windowHandle();
    const TPoint screen = control->ClientToScreen(at);
    QCursor::setPos(screen.X, screen.Y);
    QTest::mouseMove(window, window->mapFromGlobal(QPoint(screen.X, screen.Y)));
    realinput::Pump();
}

// The text of a bar item against its plate. The plate is a gradient edged by a darker line, so
// the item's commonest colour can be that line: each row of the plate inside the line has its own
// fill (its commonest colour), the text is the pixel that stands out most from the fills' median,
// and the result is that text against the plate's least favourable row. A row that a long stroke
// crosses has the text as its commonest colour and tells nothing of the plate.
double BarItemContrast(TbsSkinMainMenuBar *bar, const TRect &item)
{
    realinput::Pump();
    const QImage shot = bar->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The plate's edge line lies on the item's third row from the top and fourth from the bottom.
    const QRect plate = QRect(item.Left, item.Top, item.Right - item.Left, item.Bottom - item.Top).adjusted(3, 3, -3, -4).intersected(shot.rect());
    if (plate.isEmpty()) return 0;
    std::vector<QRgb> fills;
    for (int y = plate.top(); y <= plate.bottom(); ++y) {
        std::map<QRgb, int> count;
        for (int x = plate.left(); x <= plate.right(); ++x) ++count[shot.pixel(x, y)];
        fills.push_back(std::max_element(count.begin(), count.end(), [](auto &a, auto &b) { return a.second < b.second; })->first);
    }
    std::vector<QRgb> sorted = fills;
    std::sort(sorted.begin(), sorted.end(), [](QRgb a, QRgb b) { return qGray(a) < qGray(b); });
    const QRgb median = sorted[sorted.size() / 2];
    QRgb text = median;
    for (int y = plate.top(); y <= plate.bottom(); ++y)
        for (int x = plate.left(); x <= plate.right(); ++x)
            if (Ratio(shot.pixel(x, y), median) > Ratio(text, median)) text = shot.pixel(x, y);
    double weakest = Ratio(text, median);
    for (QRgb fill : fills)
        if (Ratio(fill, median) <= Ratio(fill, text)) weakest = std::min(weakest, Ratio(text, fill));
    return weakest;
}

QImage ItemPicture(TbsSkinMainMenuBar *bar, const TRect &item)
{
    realinput::Pump();
    return bar->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(
        QRect(item.Left, item.Top, item.Right - item.Left, item.Bottom - item.Top));
}

TPoint Centre(const TRect &r) { return Point((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }

// The hot row of the open menu's last level.
double HotRowContrast(TbsSkinPopupWindow *level)
{
    if (!level || level->ActiveItem < 0) return 0;
    return ItemContrast(level, level->Row(level->ActiveItem)->ObjectRect);
}

class MenuHotContrastTest : public ProgramFixture {
protected:
    void LinkTheme(const std::string &name)
    {
        fs::create_directories(Path("Theme"));
        fs::create_directory_symlink(fs::path(MB_PROGRAM_DIR) / "Theme" / name, Path("Theme/" + name));
    }
    // Lets a fading hot look reach its end.
    static void Settle() { realinput::PumpUntil([] { return false; }); }
};

TEST_F(MenuHotContrastTest, TheHotItemReadsByPointerAndByKeysInEveryLook)
{
    for (const char *name : ThemeNames) LinkTheme(name);
    StartLoggedIn();
    ShowMainWindow();
    TbsSkinMenu &menus = Fm_Main->BSF->SkinMenu();
    for (int look = -1; look < 6; ++look) {
        const std::string name = look < 0 ? "plain look" : ThemeNames[look];
        SCOPED_TRACE(name);
        if (look >= 0) realinput::Choose(Fm_Main->N42->Items(look));

        // By keys: the theme row, with its sub-menu arrow, then the current theme's row, checked.
        realinput::Key(Qt::Key_Alt);
        realinput::Key(Qt::Key_Right);
        realinput::Key(Qt::Key_Right);
        realinput::Key(Qt::Key_Down);
        ASSERT_EQ(menus.LevelCount(), 1);
        Settle();
        TbsSkinPopupWindow *level = menus.LastLevel();
        ASSERT_EQ(level->Row(level->ActiveItem)->MenuItem, Fm_Main->N42);
        EXPECT_GE(HotRowContrast(level), kSelectionContrast) << name << ": a row with a sub-menu, by keys";
        realinput::Key(Qt::Key_Right);
        ASSERT_EQ(menus.LevelCount(), 2);
        const int current = std::max(look, 0);
        for (int i = 0; i < current; ++i) realinput::Key(Qt::Key_Down);
        Settle();
        level = menus.LastLevel();
        ASSERT_EQ(level->Row(level->ActiveItem)->MenuItem, Fm_Main->N42->Items(current));
        EXPECT_GE(HotRowContrast(level), kSelectionContrast) << name << ": a checked row, by keys";

        // By the pointer: another theme's row.
        const int other = current == 0 ? 1 : 0;
        Hover(level, Centre(level->Row(other)->ObjectRect));
        Settle();
        ASSERT_EQ(level->ActiveItem, other);
        EXPECT_GE(HotRowContrast(level), kSelectionContrast) << name << ": a row under the pointer";
        realinput::Key(Qt::Key_Escape);
        realinput::Key(Qt::Key_Escape);
        realinput::Key(Qt::Key_Escape);
        realinput::Pump();
        ASSERT_EQ(menus.LevelCount(), 0);
    }
}

TEST_F(MenuHotContrastTest, TheBarItemUnderThePointerReadsOnceSettledInEveryLook)
{
    for (const char *name : ThemeNames) LinkTheme(name);
    StartLoggedIn();
    ShowMainWindow();
    TbsSkinMainMenuBar *bar = Fm_Main->MenuBar;
    for (int look = -1; look < 6; ++look) {
        const std::string name = look < 0 ? "plain look" : ThemeNames[look];
        SCOPED_TRACE(name);
        if (look >= 0) realinput::Choose(Fm_Main->N42->Items(look));
        ASSERT_GE(bar->ItemCount(), 2);
        for (int index : {0, 1}) {
            TbsSkinMainMenuBarItem *item = bar->Item(index);
            const QImage idle = ItemPicture(bar, item->ObjectRect);
            Hover(bar, Centre(item->ObjectRect));
            ASSERT_EQ(bar->HotIndex(), index);
            ASSERT_TRUE(item->Active);
            // Until its fade-in takes a first step the item keeps its cold face: no flash of the hot one.
            const bool unstepped = bar->CanAnimate() ? item->FrameIndex == 0 : item->MorphKf == 0;
            if (unstepped) EXPECT_EQ(ItemPicture(bar, item->ObjectRect), idle) << name << ": bar item " << index << " before its fade";
            // Every frame of the hover look runs to its end.
            ASSERT_TRUE(realinput::PumpUntil([&] {
                const bool animating = bar->CanAnimate() && item->FrameIndex <= bar->FrameCount();
                return !animating && item->MorphKf == 1;
            }));
            // The drawn text itself is measured, glyph edges and all, so the plain readable ratio holds.
            EXPECT_GE(BarItemContrast(bar, item->ObjectRect), kReadableContrast) << name << ": bar item " << index;
        }
        Hover(bar, Point(bar->Width() - 2, bar->Height() / 2));
        realinput::Pump();
    }
}

}  // namespace
