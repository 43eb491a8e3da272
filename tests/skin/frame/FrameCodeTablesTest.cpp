// The frame's tables of codes in every generated theme: each hit-test code at its limits (the
// corner points and the depth of the sizing band, and one pixel past them), no sizing code where the
// window cannot be sized, and each caption button running its own command in every look.
#include "FrameFixture.h"

#include "skin/data/SkinValues.h"
#include "platform/ui/desktop/Tray.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/TrayIcon.h"

#include <functional>

namespace {

const char *const kThemes[] = {"Corner", "Creative", "Express", "Mac", "MossLine", "VistaLight"};

bool IsSizing(LRESULT code) { return code >= HTLEFT && code <= HTBOTTOMRIGHT; }

struct FrameCodeTablesTest : FrameTest {
    TbsSkinData skin{nullptr};
    TrayScript tray;  // the notification area the tray button hides the window to
    bool toTray = false;

    // A fresh sizeable form at 100,100 300x200 in `theme` ("" for the built-in look), shown active;
    // `borderWidth` in place of the theme's sizing band width when given.
    void ShowIn(const std::string &theme, int borderWidth = -1)
    {
        NewSizeableForm(skin, theme, borderWidth);
        ShowActive();
    }
    LRESULT Hit(TPoint p) const { return form->Perform(WM_NCHITTEST, 0, MAKELPARAM(form->Left() + p.X, form->Top() + p.Y)); }
};

TEST_F(FrameCodeTablesTest, EveryHitTestCodeHoldsToItsLimitAndNotOnePixelPastIt)
{
    // Each theme as generated (its band reaches past its frame into the client area) and with a band
    // narrower than every edge of its frame, where the band's own width is the limit.
    for (const char *theme : kThemes)
    for (const int borderWidth : {-1, 2}) {
        SCOPED_TRACE(std::string(theme) + (borderWidth < 0 ? "" : ", narrow band"));
        ShowIn(theme, borderWidth);
        const int w = 300, h = 200;
        // The skin's points and client rect stretched to the window, as the user sees them.
        const int dx = w - skin.Picture->Width(), dy = h - skin.Picture->Height();
        const TPoint lt = skin.HitTestLTPoint, rt = Point(skin.HitTestRTPoint.X + dx, skin.HitTestRTPoint.Y),
                     lb = Point(skin.HitTestLBPoint.X, skin.HitTestLBPoint.Y + dy),
                     rb = Point(skin.HitTestRBPoint.X + dx, skin.HitTestRBPoint.Y + dy);
        const TRect client = Rect(skin.Frame.ClientRect.Left, skin.Frame.ClientRect.Top, skin.Frame.ClientRect.Right + dx,
                                  skin.Frame.ClientRect.Bottom + dy);
        ASSERT_EQ(form->ClientRectInWindow(), client);
        const int bw = skin.BorderWidth;
        const bool masked = skin.Mask && !skin.Mask->Empty();
        constexpr LRESULT notSizing = -1;
        struct Case {
            const char *where;
            TPoint at;
            LRESULT code;
        };
        std::vector<Case> cases = {
            {"top-left corner point, along the top", Point(lt.X, 0), HTTOPLEFT},
            {"one past it", Point(lt.X + 1, 0), HTTOP},
            {"top-left corner point, down the left", Point(0, lt.Y), HTTOPLEFT},
            {"one below it", Point(0, lt.Y + 1), HTLEFT},
            {"top-right corner point, along the top", Point(rt.X, 0), HTTOPRIGHT},
            {"one before it", Point(rt.X - 1, 0), HTTOP},
            {"top-right corner point, down the right", Point(w - 1, rt.Y), HTTOPRIGHT},
            {"one below it", Point(w - 1, rt.Y + 1), HTRIGHT},
            {"bottom-left corner point, along the bottom", Point(lb.X, h - 1), HTBOTTOMLEFT},
            {"one past it", Point(lb.X + 1, h - 1), HTBOTTOM},
            {"bottom-left corner point, up the left", Point(0, lb.Y), HTBOTTOMLEFT},
            {"one above it", Point(0, lb.Y - 1), HTLEFT},
            {"bottom-right corner point, along the bottom", Point(rb.X, h - 1), HTBOTTOMRIGHT},
            {"one before it", Point(rb.X - 1, h - 1), HTBOTTOM},
            {"bottom-right corner point, up the right", Point(w - 1, rb.Y), HTBOTTOMRIGHT},
            {"one above it", Point(w - 1, rb.Y - 1), HTRIGHT},
            {"client centre", Point(w / 2, h / 2), HTCLIENT},
            {"caption", CentreOf("caption"), HTCAPTION},
        };
        if (!masked) {
            // The band is as deep as the border width, but never reaches into the client area.
            const int left = std::min(bw, client.Left), right = w - std::min(bw, w - client.Right),
                      bottom = h - std::min(bw, h - client.Bottom);
            cases.push_back({"deepest pixel of the left band", Point(left - 1, h / 2), HTLEFT});
            cases.push_back({"one past the left band", Point(left, h / 2), notSizing});
            cases.push_back({"deepest pixel of the right band", Point(right, h / 2), HTRIGHT});
            cases.push_back({"one past the right band", Point(right - 1, h / 2), notSizing});
            cases.push_back({"deepest pixel of the bottom band", Point(w / 2, bottom), HTBOTTOM});
            cases.push_back({"one past the bottom band", Point(w / 2, bottom - 1), notSizing});
            cases.push_back({"deepest pixel of the top band", Point(w / 2, std::min(bw, client.Top) - 1), HTTOP});
            cases.push_back({"one past the top band", Point(w / 2, std::min(bw, client.Top)), notSizing});
        }
        // Last: a button the hit test finds turns hot, and the frame then answers HTOBJECT outside
        // the client and caption until the pointer is seen to have left it.
        for (const char *button : {"closebutton", "maxbutton", "minbutton", "rollupbutton", "sysmenubutton"})
            cases.push_back({button, CentreOf(button), HTOBJECT});
        for (const Case &c : cases) {
            const LRESULT got = Hit(c.at);
            if (c.code == notSizing)
                EXPECT_FALSE(IsSizing(got)) << c.where << " answers " << got;
            else
                EXPECT_EQ(got, c.code) << c.where << " at " << c.at.X << "," << c.at.Y;
        }
    }
}

// Maximised, rolled up or with a fixed border the window has no sizing band: its edges are frame.
TEST_F(FrameCodeTablesTest, NoSizingCodeWhereTheWindowCannotBeSized)
{
    for (const char *theme : kThemes) {
        SCOPED_TRACE(theme);
        const std::pair<const char *, std::function<void()>> states[] = {
            {"maximised", [&] { frame->SetWindowState(kStateMaximized); }},
            {"rolled up", [&] { frame->SetRollUpState(true); }},
            {"fixed border", [&] { form->SetBorderStyle(bsSingle); }},
        };
        for (const auto &[name, enter] : states) {
            SCOPED_TRACE(name);
            ShowIn(theme);
            enter();
            const int w = form->Width(), h = form->Height();
            for (const TPoint p : {Point(0, 0), Point(w - 1, 0), Point(0, h - 1), Point(w - 1, h - 1), Point(0, h / 2),
                                   Point(w - 1, h / 2), Point(w / 2, 0), Point(w / 2, h - 1)})
                EXPECT_FALSE(IsSizing(Hit(p))) << p.X << "," << p.Y << " answers " << Hit(p);
            EXPECT_EQ(Hit(CentreOf("caption")), HTCAPTION);
        }
    }
}

TEST_F(FrameCodeTablesTest, EveryCaptionButtonRunsItsOwnCommandInEveryLook)
{
    struct Button {
        const char *name;
        const char *does;
        std::function<bool(FrameCodeTablesTest &, bool closed)> done;
    };
    const Button buttons[] = {
        {"closebutton", "closes", [](FrameCodeTablesTest &, bool closed) { return closed; }},
        {"maxbutton", "maximises",
         [](FrameCodeTablesTest &t, bool closed) { return !closed && t.frame->WindowState() == kStateMaximized; }},
        {"minbutton", "minimises",
         [](FrameCodeTablesTest &t, bool closed) { return !closed && t.frame->WindowState() == kStateMinimized; }},
        {"rollupbutton", "rolls up",
         [](FrameCodeTablesTest &t, bool closed) { return !closed && t.frame->RollUpState() && t.frame->WindowState() == kStateNormal; }},
        {"sysmenubutton", "opens the system menu",
         [](FrameCodeTablesTest &t, bool closed) { return !closed && t.frame->SkinMenu().LevelCount() == 1 && t.form->Visible(); }},
        {"traybutton", "hides the window to the tray",
         [](FrameCodeTablesTest &t, bool closed) { return !closed && t.toTray && Application->Minimized(); }},
    };
    std::vector<std::string> looks = {""};
    looks.insert(looks.end(), std::begin(kThemes), std::end(kThemes));
    for (const std::string &look : looks) {
        SCOPED_TRACE(look.empty() ? "built-in look" : look);
        for (const Button &button : buttons) {
            ShowIn(look);
            if (!frame->ObjectByName(button.name)) continue;  // a theme without a tray button
            frame->SetTrayIcon(new TbsTrayIcon(form));
            frame->SetBorderIcons(biSystemMenu | biMinimize | biMaximize | biRollUp | biMinimizeToTray);
            toTray = false;
            frame->OnMinimizeToTray = [this](TObject *) { toTray = true; };
            bool closed = false;
            form->OnClose = [&](TObject *, TCloseAction &) { closed = true; };
            Click(CentreOf(button.name));
            EXPECT_TRUE(button.done(*this, closed)) << button.name << " " << button.does;
            frame->SkinMenu().CloseMenu(0);
            Application->Restore();
        }
    }
}

}  // namespace
