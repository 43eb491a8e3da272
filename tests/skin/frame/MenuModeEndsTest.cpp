// An open skinned menu, and the menu bar's keyboard mode, ended by every way the user or the program
// can end them: Esc, a press on the form or its frame, another window activated, a modal box, the
// form hidden, disabled, resized or moved. Each leaves no level open, the frame out of its menu
// state, and the control that opened the menu told.
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/menus/Menus.h"
#include "skin/frame/SkinMainMenuBar.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinPopupWindow.h"
#include "tests/skin/frame/FrameFixture.h"

#include <functional>

namespace {

// A control that counts the menu-closed notices it hears.
class Opener : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    int Closed = 0;

protected:
    void Dispatch(TMessage &m) override
    {
        if (m.Msg == WM_CLOSESKINMENU) ++Closed;
        TCustomControl::Dispatch(m);
    }
};

struct Ending {
    const char *how;
    std::function<void(struct MenuModeEndsTest &)> end;
};

struct MenuModeEndsTest : FrameTest {
    TbsSkinPopupMenu *menu = nullptr;
    Opener *opener = nullptr;
    TForm *other = nullptr;
    DialogScript dialogs;

    void SetUp() override
    {
        FrameTest::SetUp();
        other = new TForm(Application);
        other->SetBounds(700, 300, 200, 150);
        other->Show();
    }
    // A fresh sizeable form with a pop-up menu and the control that opens it, shown active.
    void Fresh()
    {
        delete form;
        form = new TForm(Application);
        frame = new TbsSkinFrame(form);
        form->SetBounds(100, 100, 300, 200);
        form->SetBorderStyle(bsSizeable);
        menu = new TbsSkinPopupMenu(form);
        for (const char *caption : {"&Open", "&Quit"}) {
            auto *item = new TMenuItem(menu->Items());
            item->SetCaption(caption);
            menu->Items()->Add(item);
        }
        opener = new Opener(form);
        opener->SetParent(form);
        opener->SetBounds(10, 30, 40, 40);
        ShowActive();
    }
    void AddMenuBar()
    {
        auto *mainMenu = new TbsSkinMainMenu(form);
        for (const char *caption : {"&File", "&Edit"}) {
            auto *item = new TMenuItem(mainMenu->Items());
            item->SetCaption(caption);
            mainMenu->Items()->Add(item);
            auto *child = new TMenuItem(item);
            child->SetCaption("&Run");
            item->Add(child);
        }
        auto *bar = new TbsSkinMainMenuBar(form);
        bar->SetParent(form);
        bar->SetSkinFrame(frame);
        bar->SetMainMenu(mainMenu);
    }

    static std::vector<Ending> Endings()
    {
        return {
            {"Esc", [](MenuModeEndsTest &) { realinput::Key(Qt::Key_Escape); }},
            {"a click in the client area", [](MenuModeEndsTest &t) { t.Click(Point(150, 120)); }},
            {"a press on the caption", [](MenuModeEndsTest &t) { t.Drag(Point(60, 10), Point(60, 10)); }},
            {"another window activated", [](MenuModeEndsTest &t) { realinput::Activate(t.other); }},
            {"a modal box", [](MenuModeEndsTest &t) {
                 t.dialogs.Answer(mrOk);
                 ShowMessage("note");
             }},
            {"the form hidden", [](MenuModeEndsTest &t) { t.form->Hide(); }},
            {"the form disabled", [](MenuModeEndsTest &t) { t.form->SetEnabled(false); }},
            {"the form resized", [](MenuModeEndsTest &t) { t.form->SetWidth(t.form->Width() + 20); }},
            {"the form moved", [](MenuModeEndsTest &t) { t.form->SetLeft(t.form->Left() + 20); }},
        };
    }
};

TEST_F(MenuModeEndsTest, AnOpenMenuEndsEveryWay)
{
    for (const Ending &ending : Endings()) {
        SCOPED_TRACE(ending.how);
        Fresh();
        menu->PopupFromRect2(opener, Rect(400, 300, 400, 300), false);
        ASSERT_EQ(frame->SkinMenu().LevelCount(), 1);
        ASSERT_TRUE(frame->InMenu());
        ending.end(*this);
        realinput::Pump();
        EXPECT_EQ(frame->SkinMenu().LevelCount(), 0);
        EXPECT_FALSE(frame->SkinMenu().Active());
        EXPECT_FALSE(frame->InMenu());
        EXPECT_EQ(opener->Closed, 1);
    }
}

TEST_F(MenuModeEndsTest, TheMenuBarsKeyboardModeEndsEveryWay)
{
    for (const Ending &ending : Endings()) {
        SCOPED_TRACE(ending.how);
        Fresh();
        AddMenuBar();
        realinput::Key(Qt::Key_F10);
        ASSERT_TRUE(frame->MenuBarMode());
        ending.end(*this);
        realinput::Pump();
        EXPECT_FALSE(frame->MenuBarMode());
        EXPECT_EQ(frame->SkinMenu().LevelCount(), 0);
    }
}

// Alt pressed while the system menu hangs from its caption button ends that menu first: the
// button comes up, and the next click on it opens the menu again (with a menu bar, whose keyboard
// mode Alt then enters and the second Esc leaves, and without one).
TEST_F(MenuModeEndsTest, AltEndsTheSystemMenuOfTheCaptionButtonAndTheButtonComesUp)
{
    for (const bool withBar : {false, true}) {
        SCOPED_TRACE(withBar ? "with a menu bar" : "without a menu bar");
        Fresh();
        if (withBar) AddMenuBar();
        auto *button = dynamic_cast<TbsSkinButtonObject *>(frame->ObjectByName("sysmenubutton"));
        ASSERT_NE(button, nullptr);
        Click(CentreOf("sysmenubutton"));
        ASSERT_EQ(frame->SkinMenu().LevelCount(), 1);
        ASSERT_TRUE(button->Down);
        realinput::Key(Qt::Key_Alt);
        EXPECT_EQ(frame->SkinMenu().LevelCount(), 0);
        EXPECT_FALSE(button->Down);
        EXPECT_EQ(frame->MenuBarMode(), withBar);
        realinput::Key(Qt::Key_Escape);
        realinput::Key(Qt::Key_Escape);
        EXPECT_FALSE(button->Down);
        EXPECT_FALSE(frame->InMenu());
        EXPECT_FALSE(frame->MenuBarMode());
        EXPECT_FALSE(static_cast<bool>(Application->OnMessage));
        Click(CentreOf("sysmenubutton"));
        EXPECT_EQ(frame->SkinMenu().LevelCount(), 1) << "the next click opens the menu again";
        realinput::Key(Qt::Key_Escape);
        EXPECT_FALSE(button->Down);
    }
}

// The engine's end of a menu reaches the frame after the frame's in-menu state was already
// cleared (as the bar clears it when Esc closes one of its menus): the caption button that opened
// the menu still comes up, the keys are let go and the frame says the menu closed.
TEST_F(MenuModeEndsTest, TheMenusEndReleasesItsButtonAlsoWithTheMenuStateAlreadyCleared)
{
    Fresh();
    int closed = 0;
    frame->OnSkinMenuClose = [&](TObject *) { ++closed; };
    auto *button = dynamic_cast<TbsSkinButtonObject *>(frame->ObjectByName("sysmenubutton"));
    ASSERT_NE(button, nullptr);
    Click(CentreOf("sysmenubutton"));
    ASSERT_EQ(frame->SkinMenu().LevelCount(), 1);
    frame->MenuBarMenuClosed();
    ASSERT_FALSE(frame->InMenu());
    closed = 0;
    frame->SkinMenu().CloseAll();
    EXPECT_FALSE(button->Down);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(static_cast<bool>(Application->OnMessage));
}

}  // namespace
