// Every check box shows its state in the plain look and in each generated theme: an unticked box's
// edge stands 3:1 from the window around it, and the tick the user's click puts in it stands 3:1
// from the box. The add window's two boxes (the second comes to life once the first is ticked) and
// the log-in window's two, which stand on its picture.
#include "DrawnContrast.h"
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include <QCheckBox>
#include <QImage>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <map>
#include <string>

#include "app/AlarmSettingForm.h"
#include "app/FmAddTree.h"
#include "app/FmLogin.h"
#include "app/FmMain.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/kernel/Form.h"

namespace {

// The box of a check box, in device pixels of a grab of its window.
QRect BoxInWindow(TCheckBox *box, const QImage &shot)
{
    QCheckBox *widget = box->CheckBox();
    QStyleOptionButton option;
    option.initFrom(widget);
    option.rect = widget->rect();
    const QRect inBox = widget->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, widget);
    return DeviceArea(shot, inBox.translated(widget->mapTo(widget->window(), QPoint(0, 0))));
}

QImage WindowShot(TCheckBox *box) { return DrawnShot(box->CheckBox()->window()); }

// How the box's edge stands from the window around it: the window is the commonest colour of a band
// just outside the box; on each side, walking in across the edge, the pixel that stands out most
// from it; the weakest side counts.
double EdgeContrast(TCheckBox *box)
{
    const QImage shot = WindowShot(box);
    const QRect r = BoxInWindow(box, shot);
    const int scale = qRound(shot.devicePixelRatio());
    std::map<QRgb, int> count;
    const QRect outer = r.adjusted(-3 * scale, -3 * scale, 3 * scale, 3 * scale);
    const QRect inner = r.adjusted(-scale, -scale, scale, scale);
    for (int y = outer.top(); y <= outer.bottom(); ++y)
        for (int x = outer.left(); x <= outer.right(); ++x)
            if (!inner.contains(x, y) && shot.rect().contains(x, y)) ++count[shot.pixel(x, y)];
    if (count.empty()) return 0;
    const QRgb window = std::max_element(count.begin(), count.end(), [](auto &a, auto &b) { return a.second < b.second; })->first;
    const int depth = 2 * scale;
    auto side = [&](QPoint from, QPoint step) {
        double best = 0;
        for (int i = 0; i < depth; ++i) best = std::max(best, PixelContrast(shot.pixel(from + i * step), window));
        return best;
    };
    const QPoint middle = r.center();
    return std::min({side(QPoint(r.left(), middle.y()), QPoint(1, 0)), side(QPoint(r.right(), middle.y()), QPoint(-1, 0)),
                     side(QPoint(middle.x(), r.top()), QPoint(0, 1)), side(QPoint(middle.x(), r.bottom()), QPoint(0, -1))});
}

// The user ticks the box; answers how the tick stands from the box it is drawn in: the pixels the
// tick changes, against what they showed before.
double TickContrast(TCheckBox *box)
{
    const QImage before = WindowShot(box);
    realinput::Click(box);
    EXPECT_TRUE(box->Checked());
    const QImage after = WindowShot(box);
    const QRect r = BoxInWindow(box, after);
    double best = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) best = std::max(best, PixelContrast(after.pixel(x, y), before.pixel(x, y)));
    return best;
}

class CheckBoxContrastTest : public ProgramFixture {};

TEST_F(CheckBoxContrastTest, EveryBoxShowsItsEdgeAndItsTickInEveryLook)
{
    for (const std::string &theme : EveryLook()) {
        const std::string look = theme.empty() ? "plain look" : theme;
        SCOPED_TRACE(look);
        TearDown();
        SetUp();
        UseTheme(theme);
        Start([&](TFM_Login *login) {
            login->Show();
            realinput::Activate(login);
            for (TCheckBox *box : {login->CB_PS, login->CB_Auto}) {
                EXPECT_GE(EdgeContrast(box), kEdgeContrast) << look << ": log-in, " << box->Caption();
                EXPECT_GE(TickContrast(box), kEdgeContrast) << look << ": log-in, " << box->Caption();
                realinput::Click(box);
            }
            TypeAndLogIn(login, "");
        });
        ASSERT_TRUE(LoggedIn);
        ShowMainWindow();

        realinput::Click(Fm_Main->Tb_Add);
        ASSERT_NE(Fm_AddTree, nullptr);
        realinput::Activate(Fm_AddTree);
        for (TCheckBox *box : {Fm_AddTree->CB_Confirm, Fm_AddTree->Cb_cfm}) {
            // The work-days box comes to life once a daily reminder is asked for.
            if (box == Fm_AddTree->Cb_cfm) realinput::Pick(Fm_AddTree->Cb_Type, atDay);
            ASSERT_TRUE(box->Enabled());
            EXPECT_GE(EdgeContrast(box), kEdgeContrast) << look << ": add, " << box->Name();
            EXPECT_GE(TickContrast(box), kEdgeContrast) << look << ": add, " << box->Name();
        }
        Fm_AddTree->Close();
        Settle();
    }
}

}  // namespace
