// Every window in the plain look and in each generated theme: every caption a window shows (labels,
// check boxes, buttons, tabs, group boxes, the window's own caption) reads at least 4.5:1 against
// the pixels drawn behind it. Each text is measured by drawing the window with and without it: the
// pixels that change are the text's, and what shows without it is its background.
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/AlarmSettingForm.h"
#include "app/FmAbout.h"
#include "app/FmAddTree.h"
#include "app/FmExit.h"
#include "app/FmLogin.h"
#include "app/FmMain.h"
#include "app/FmMsg.h"
#include "app/FmPW.h"
#include "platform/core/ProgramDir.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "skin/controls/SkinPageControl.h"

namespace {

namespace fs = std::filesystem;

double Luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage Shot(TForm *form)
{
    realinput::Pump();
    return form->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The best contrast any pixel of a text reaches against what lies behind it; 0 when hiding the
// text changes no pixel (it is not drawn at all).
double TextContrast(const QImage &with, const QImage &without)
{
    double best = 0;
    if (with.size() != without.size()) return best;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                best = std::max(best, Contrast(with.pixel(x, y), without.pixel(x, y)));
    return best;
}

// How wide the drawn text is: the span of the pixels that change when it is hidden.
int DrawnWidth(const QImage &with, const QImage &without)
{
    int left = with.width(), right = -1;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right - left + 1;
}

// The captions a user can read: of visible, enabled controls inside their parent's client area
// (disabled text is meant to recede).
void CollectCaptioned(TWinControl *parent, std::vector<TControl *> &out)
{
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl *control = parent->Controls(i);
        const TRect bounds = control->BoundsRect();
        if (!control->Visible() || !control->Enabled() || bounds.Top >= parent->ClientHeight() ||
            bounds.Left >= parent->ClientWidth())
            continue;
        if (!control->Caption().empty()) out.push_back(control);
        if (auto *win = dynamic_cast<TWinControl *>(control)) CollectCaptioned(win, out);
    }
}

// Checks every caption of the window (and the window's own) against its background; answers how
// wide the window's own caption is drawn.
int ExpectReadable(TForm *form, const std::string &window)
{
    int captionWidth = 0;
    SCOPED_TRACE(window);
    std::vector<TControl *> captioned;
    CollectCaptioned(form, captioned);
    captioned.push_back(form);
    const QImage with = Shot(form);
    for (TControl *control : captioned) {
        const std::string caption = control->Caption();
        const TRect bounds = control->BoundsRect();
        control->SetCaption("");
        control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        const QImage without = Shot(form);
        control->SetCaption(caption);
        control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        const double contrast = TextContrast(with, without);
        EXPECT_GE(contrast, 4.5) << window << ": \"" << caption << "\"";
        if (control == form) captionWidth = DrawnWidth(with, without);
    }
    return captionWidth;
}

// The window's own caption against the frame drawn without it.
double OwnCaptionContrast(TForm *form)
{
    const std::string caption = form->Caption();
    const QImage with = Shot(form);
    form->SetCaption("");
    const QImage without = Shot(form);
    form->SetCaption(caption);
    return TextContrast(with, without);
}

// A tab's caption against the tab's face: the face is the tab's commonest colour, the text its pixel
// that stands out most. Hiding a tab's caption narrows the tab, so there the measure of a window
// drawn with and without the text would weigh the tab's edge instead.
double TabCaptionContrast(TbsSkinPageControl *tabs, int tab)
{
    realinput::Pump();
    const QImage shot = tabs->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const TRect r = tabs->TabRect(tab);
    std::map<QRgb, int> count;
    for (int y = r.Top + 3; y < r.Bottom - 3; ++y)
        for (int x = r.Left + 3; x < r.Right - 3; ++x) ++count[shot.pixel(x, y)];
    if (count.empty()) return 0;
    const QRgb face = std::max_element(count.begin(), count.end(), [](auto &a, auto &b) { return a.second < b.second; })->first;
    double best = 0;
    for (const auto &[colour, n] : count) best = std::max(best, Contrast(colour, face));
    return best;
}

class ThemeContrastTest : public ProgramFixture {};

TEST_F(ThemeContrastTest, EveryCaptionOfEveryWindowReadsInEveryTheme)
{
    for (const std::string &theme : EveryLook()) {
        SCOPED_TRACE(theme.empty() ? "plain look" : theme);
        TearDown();
        SetUp();
        UseTheme(theme);
        const std::string prefix = (theme.empty() ? "Plain" : theme) + "-";
        int loginCaption = 0;
        Start([&](TFM_Login *login) {
            login->Show();
            loginCaption = ExpectReadable(login, prefix + "login");
            TypeAndLogIn(login, "");
        });
        ASSERT_TRUE(LoggedIn);
        ShowMainWindow();
        AddEvent("读书");
        // The narrow log-in window's caption reads in full, as the wide main window's same caption.
        EXPECT_EQ(loginCaption, ExpectReadable(Fm_Main, prefix + "main"));

        OpenExitPasswordWindow("Mossbrook");
        ExpectReadable(Fm_Exit, prefix + "exit");
        Fm_Exit->Close();

        OpenSettingsWindow();
        ExpectReadable(FM_PW, prefix + "settings-picture");
        // Clicked, the tab is active and has the focus: its caption stands on the pressed face.
        const TRect tab = FM_PW->SPC_Setting->TabRect(1);
        realinput::Click(FM_PW->SPC_Setting, Point((tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2));
        ASSERT_EQ(FM_PW->SPC_Setting->ActivePage(), FM_PW->STS_Pass);
        ExpectReadable(FM_PW, prefix + "settings-password");
        EXPECT_GE(TabCaptionContrast(FM_PW->SPC_Setting, 1), 4.5) << prefix << "settings: the focused tab";
        FM_PW->Close();

        realinput::Click(Fm_Main->Tb_Add);
        ASSERT_NE(Fm_AddTree, nullptr);
        ExpectReadable(Fm_AddTree, prefix + "add");
        Fm_AddTree->Close();

        OpenAboutWindow();
        ExpectReadable(FM_About, prefix + "about");
        // Behind it the main window's inactive caption recedes, yet reads as large text must (3:1).
        ASSERT_FALSE(Fm_Main->Active());
        EXPECT_GE(OwnCaptionContrast(Fm_Main), 3.0) << prefix << "main, inactive";
        FM_About->Close();

        // Never activated, the reminder window always shows its inactive caption: that must read too.
        OpenAlarmWindow("喝水", "每天 [9:31:00]");
        RunSlideIn();
        ExpectReadable(FM_Msg, prefix + "reminder");
        FM_Msg->StartSlideOut();
        RunSlideOut();
        Settle();
    }
}

}  // namespace
