// The caption buttons stand in the order the look's users know, without gaps, on every window and in
// every look: from the right close, maximise, minimise (the desktop the program comes from), from the
// left close, minimise, maximise (Mac, whose discs are red, yellow, green); a button a window does
// not show leaves no hole, and the system-menu button beside a row on the left follows the row.
#include "DrawnContrast.h"
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <string>
#include <vector>

#include "app/FmAbout.h"
#include "app/FmAlarm.h"
#include "app/FmMain.h"
#include "platform/ui/menus/Menus.h"
#include "skin/frame/ActiveSkinObjects.h"
#include "skin/frame/SkinFrame.h"

namespace {

class CaptionButtonOrderTest : public ProgramFixture {};

struct Shown {
    std::string Name;
    TRect Place;
};

// The row's buttons the window shows, from the row's start (its right end, or its left end).
std::vector<Shown> RowFromItsStart(TbsSkinFrame *frame, bool fromLeft)
{
    std::vector<Shown> row;
    for (const char *name : {"closebutton", "maxbutton", "minbutton", "rollupbutton", "traybutton"})
        if (TbsActiveSkinObject *button = frame->ObjectByName(name); button && button->Visible)
            row.push_back({name, button->ObjectRect});
    std::sort(row.begin(), row.end(), [fromLeft](const Shown &a, const Shown &b) {
        return fromLeft ? a.Place.Left < b.Place.Left : a.Place.Left > b.Place.Left;
    });
    return row;
}

std::string Names(const std::vector<Shown> &row)
{
    std::string names;
    for (const Shown &s : row) names += s.Name + " ";
    return names;
}

// The order of the commands a user knows, from the row's start, for those the window shows.
std::vector<std::string> Known(const std::vector<Shown> &row, bool fromLeft)
{
    const std::vector<std::string> order =
        fromLeft ? std::vector<std::string>{"closebutton", "minbutton", "maxbutton", "rollupbutton", "traybutton"}
                 : std::vector<std::string>{"closebutton", "maxbutton", "minbutton", "rollupbutton", "traybutton"};
    std::vector<std::string> known;
    for (const std::string &name : order)
        if (std::any_of(row.begin(), row.end(), [&](const Shown &s) { return s.Name == name; })) known.push_back(name);
    return known;
}

TEST_F(CaptionButtonOrderTest, CaptionButtonsStandInTheOrderTheLooksUsersKnowWithoutGaps)
{
    for (const std::string &theme : EveryLook()) {
        const std::string look = theme.empty() ? "plain look" : theme;
        SCOPED_TRACE(look);
        RestartLoggedInWith(theme);
        ClickNode(AddEvent("喝水"));
        realinput::Key(Qt::Key_F10, Qt::ShiftModifier);
        realinput::Choose(Fm_Main->TI_Alarm, realinput::ByKeyboard);
        OpenAboutWindow();
        ASSERT_TRUE(FM_About && Fm_Alarm);
        int sysMenuGap = -1;  // the distance from a left row's end to the system-menu button
        for (auto [name, form, frame] : {std::tuple<const char *, TForm *, TbsSkinFrame *>{"main window", Fm_Main, Fm_Main->BSF},
                                         {"about window", FM_About, FM_About->BSF},
                                         {"change-reminder window", Fm_Alarm, Fm_Alarm->BSF}}) {
            SCOPED_TRACE(name);
            realinput::Activate(form);
            const TbsFrameMetrics metrics = frame->Metrics();
            const bool fromLeft = metrics.ButtonsInLeft;
            const std::vector<Shown> row = RowFromItsStart(frame, fromLeft);
            ASSERT_FALSE(row.empty());
            std::vector<std::string> names;
            for (const Shown &s : row) names.push_back(s.Name);
            EXPECT_EQ(names, Known(row, fromLeft)) << look << ", " << name << ": " << Names(row);
            // One distance between neighbours, whichever buttons the window shows.
            auto gapBefore = [&](size_t i) {
                return fromLeft ? row[i].Place.Left - row[i - 1].Place.Right : row[i - 1].Place.Left - row[i].Place.Right;
            };
            for (size_t i = 2; i < row.size(); ++i) EXPECT_EQ(gapBefore(i), gapBefore(1)) << look << ", " << name << ": " << Names(row);
            if (fromLeft) {
                TbsActiveSkinObject *sysMenu = frame->ObjectByName("sysmenubutton");
                ASSERT_TRUE(sysMenu && sysMenu->Visible);
                const int gap = sysMenu->ObjectRect.Left - row.back().Place.Right;
                if (sysMenuGap < 0) sysMenuGap = gap;
                EXPECT_EQ(gap, sysMenuGap) << look << ", " << name << ": the system-menu button follows the row";
                // The discs as the window shows them: red close, yellow minimise, green maximise.
                const QImage shot = DrawnShot(form->Widget()->window());
                const int scale = qRound(shot.devicePixelRatio());
                for (const Shown &s : row) {
                    const TRect r = s.Place;
                    const QColor disc = shot.pixelColor(QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2 + 2) * scale);
                    const int hue = disc.hsvHue();
                    if (s.Name == "closebutton") EXPECT_TRUE(hue < 15 || hue > 345) << look << ", close's disc hue " << hue;
                    if (s.Name == "minbutton") EXPECT_TRUE(hue > 30 && hue < 60) << look << ", minimise's disc hue " << hue;
                    if (s.Name == "maxbutton") EXPECT_TRUE(hue > 90 && hue < 150) << look << ", maximise's disc hue " << hue;
                }
            }
        }
        FM_About->Close();
        Fm_Alarm->Close();
        Settle();
    }
}

}  // namespace
