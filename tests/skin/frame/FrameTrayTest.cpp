// The frame linked to a tray icon, through the scripted notification area: the tray caption button
// and the system menu hide the application to the tray, the tray menu and a double click on the icon
// bring it back, the minimise command goes there with AlwaysMinimizeToTray, the tray commands do
// nothing without an icon, and neither of frame and icon keeps a reference to the other once it is
// freed.
#include <QTest>

#include "platform/ui/menus/Menus.h"
#include "skin/data/SkinTexts.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinPopupWindow.h"
#include "tests/skin/frame/TrayFixture.h"

namespace {

constexpr TbsBorderIcons kAllBorderIcons = biSystemMenu | biMinimize | biMaximize | biRollUp | biMinimizeToTray;

std::vector<std::string> Captions(TMenuItem *items)
{
    std::vector<std::string> captions;
    for (int i = 0; i < items->Count(); ++i) captions.push_back(items->Items(i)->Caption());
    return captions;
}

struct FrameTrayTest : TrayFixture {
    void SetUp() override
    {
        TrayFixture::SetUp();
        frame->SetBorderIcons(kAllBorderIcons);
        frame->OnMinimizeToTray = [this](TObject *) { events.push_back("to tray"); };
        frame->OnRestoreFromTray = [this](TObject *) { events.push_back("from tray"); };
        frame->OnMinimize = [this](TObject *) { events.push_back("minimize"); };
    }

    bool InTray() const { return !form->Visible() && script.Visible(); }
    bool OnScreen() const { return form->Visible() && form->Widget()->isVisible(); }

    // A click on row `index` of the skinned menu open now, as the user makes it.
    void ClickMenuRow(int index)
    {
        ASSERT_EQ(frame->SkinMenu().LevelCount(), 1);
        TbsSkinPopupWindow *level = frame->SkinMenu().Level(0);
        const TRect r = level->Row(index)->ObjectRect;
        const QPoint at((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        QTest::mouseMove(level->Widget()->windowHandle(), at);
        QTest::mouseClick(level->Widget()->windowHandle(), Qt::LeftButton, {}, at);
        realinput::Pump();
    }
    // The system menu opened by a right click on the caption, and row `index` chosen in it.
    void ChooseFromSystemMenu(int index)
    {
        const TPoint at = Point(60, 10);  // on the caption, clear of its buttons
        QCursor::setPos(form->Left() + at.X, form->Top() + at.Y);
        QTest::mouseClick(Window(), Qt::RightButton, {}, QPoint(at.X, at.Y));
        realinput::Pump();
        ClickMenuRow(index);
    }
};

TEST_F(FrameTrayTest, TheTrayButtonHidesTheFormToTheTrayAndTheTrayMenuOrADoubleClickBringsItBack)
{
    frame->SetTrayIcon(tray);
    EXPECT_FALSE(script.Visible()) << "linked, the icon waits until the form goes to the tray";
    EXPECT_FALSE(tray->MinimizeToTray) << "a plain minimise stays a minimise";
    ASSERT_NE(tray->PopupMenu(), nullptr);
    EXPECT_EQ(Captions(tray->PopupMenu()->Items()), (std::vector<std::string>{"&Restore", "-", "&Close"}));
    EXPECT_EQ(tray->PopupMenu()->Items()->Items(2)->ShortCut, VK_F4 | scAlt);
    ShowActive();

    Click(CentreOf("traybutton"));
    EXPECT_TRUE(InTray());
    EXPECT_EQ(events, (std::vector<std::string>{"to tray"}));
    SetCursorPosOverride(Point(700, 500));
    script.RightClick();
    ASSERT_EQ(frame->SkinMenu().LevelCount(), 1);
    EXPECT_EQ(frame->SkinMenu().Level(0)->Left(), 700);
    ClickMenuRow(0);  // Restore
    EXPECT_TRUE(OnScreen());
    EXPECT_FALSE(script.Visible());
    EXPECT_EQ(events, (std::vector<std::string>{"to tray", "from tray"}));

    // The frame's double click on the icon restores too; an icon always shown stays.
    frame->AlwaysShowInTray = true;
    Click(CentreOf("traybutton"));
    ASSERT_TRUE(InTray());
    script.DoubleClick();
    realinput::Pump();
    EXPECT_TRUE(OnScreen());
    EXPECT_TRUE(script.Visible());
    EXPECT_EQ(frame->WindowState(), kStateNormal);

    // Close in the tray menu closes the form.
    bool closed = false;
    form->OnClose = [&](TObject *, TCloseAction &action) {
        closed = true;
        action = caNone;
    };
    script.RightClick();
    ClickMenuRow(2);
    EXPECT_TRUE(closed);
}

TEST_F(FrameTrayTest, TheSystemMenuListsMinimizeToTrayInTheDefaultLookAThemeAndAProgramsOwnMenu)
{
    TbsSkinData skin(nullptr);
    ASSERT_TRUE(skin.LoadFromFile(ThemeIni("Express"))) << skin.LastLoadError();
    TbsResourceStrData texts(nullptr);
    TStringList lines;
    for (const char *line : {"MI_MINCAPTION=Minimieren", "MI_MAXCAPTION=Maximieren", "MI_ROLLUPCAPTION=Aufrollen",
                             "MI_MINTOTRAYCAPTION=In den Infobereich", "MI_CLOSECAPTION=Schließen",
                             "MI_RESTORECAPTION=Wiederherstellen"})
        lines.Add(line);
    texts.SetResStrings(lines);
    TPopupMenu own(nullptr);
    auto *mine = new TMenuItem(own.Items());
    mine->SetCaption("Mine");
    own.Items()->Add(mine);

    struct Case {
        const char *look;
        TbsSkinData *skin;
        TPopupMenu *systemMenu;
        std::vector<std::string> captions;
    };
    for (const Case &c :
         {Case{"default", nullptr, nullptr, {"Mi&nimize", "Ma&ximize", "Ro&llUp", "Minimize to &Tray", "-", "&Close"}},
          Case{"theme", &skin, nullptr,
               {"Minimieren", "Maximieren", "Aufrollen", "In den Infobereich", "-", "Schließen"}},
          Case{"own menu", nullptr, &own,
               {"Mi&nimize", "Ma&ximize", "Ro&llUp", "Minimize to &Tray", "Mine", "&Close"}}}) {
        if (c.skin) skin.SetResourceStrData(&texts);
        frame->SetSkinData(c.skin);
        frame->SystemMenu = c.systemMenu;
        EXPECT_EQ(Captions(frame->GetSystemMenuItems()), c.captions) << c.look;
        EXPECT_EQ(Captions(frame->GetSystemMenuItems()), c.captions) << c.look << ", opened again";
    }
    frame->SystemMenu = nullptr;

    // The tray menu, built once, reads the skin's texts as they are now.
    frame->SetSkinData(&skin);
    frame->SetTrayIcon(tray);
    EXPECT_EQ(Captions(tray->PopupMenu()->Items()), (std::vector<std::string>{"Wiederherstellen", "-", "Schließen"}));
    skin.SetResourceStrData(nullptr);
    EXPECT_EQ(Captions(tray->PopupMenu()->Items()), (std::vector<std::string>{"&Restore", "-", "&Close"}));
    EXPECT_EQ(tray->PopupMenu()->SkinData(), &skin);
    frame->SetSkinData(nullptr);
    EXPECT_EQ(tray->PopupMenu()->SkinData(), nullptr);
}

TEST_F(FrameTrayTest, WithAlwaysMinimizeToTrayTheMinimiseButtonAndMenuItemGoToTheTray)
{
    frame->SetTrayIcon(tray);
    frame->AlwaysMinimizeToTray = true;
    ShowActive();
    Click(CentreOf("minbutton"));
    EXPECT_TRUE(InTray());
    EXPECT_EQ(events, (std::vector<std::string>{"to tray"})) << "not minimised on the task bar";
    script.DoubleClick();
    realinput::Pump();
    ASSERT_TRUE(OnScreen());

    ChooseFromSystemMenu(0);  // Minimize
    EXPECT_TRUE(InTray());
    script.DoubleClick();
    realinput::Pump();
    ASSERT_TRUE(OnScreen());

    frame->AlwaysMinimizeToTray = false;
    events.clear();
    ChooseFromSystemMenu(3);  // Minimize to tray
    EXPECT_TRUE(InTray());
    EXPECT_EQ(events, (std::vector<std::string>{"to tray"}));
}

TEST_F(FrameTrayTest, WithoutATrayIconTheTrayCommandsDoNothing)
{
    delete tray;
    tray = nullptr;
    frame->AlwaysMinimizeToTray = true;
    ShowActive();
    Click(CentreOf("traybutton"));
    ChooseFromSystemMenu(3);  // Minimize to tray
    Click(CentreOf("minbutton"));
    frame->RestoreFromTray();
    EXPECT_TRUE(OnScreen());
    EXPECT_EQ(frame->WindowState(), kStateNormal);
    EXPECT_TRUE(events.empty());
}

TEST_F(FrameTrayTest, AnIconWithItsOwnMenuAndDoubleClickKeepsThem)
{
    TbsSkinPopupMenu own(nullptr);
    int doubleClicks = 0;
    tray->SetPopupMenu(&own);
    tray->OnDblClick = [&](TObject *) { ++doubleClicks; };
    frame->AlwaysShowInTray = true;
    frame->SetTrayIcon(tray);
    EXPECT_TRUE(script.Visible());
    EXPECT_EQ(tray->PopupMenu(), &own);
    script.DoubleClick();
    EXPECT_EQ(doubleClicks, 1);
    delete frame;  // the icon's own handlers are not the frame's to take
    frame = nullptr;
    EXPECT_EQ(tray->PopupMenu(), &own);
    script.DoubleClick();
    EXPECT_EQ(doubleClicks, 2);
    tray->SetPopupMenu(nullptr);
}

TEST_F(FrameTrayTest, NeitherFrameNorIconKeepsAReferenceToTheOtherOnceItIsFreed)
{
    frame->SetTrayIcon(tray);
    delete tray;
    tray = nullptr;
    EXPECT_EQ(frame->TrayIcon(), nullptr);
    ShowActive();
    Click(CentreOf("traybutton"));
    EXPECT_TRUE(OnScreen());

    // The frame goes first: the icon lets go of its menu and its double click.
    tray = new TbsTrayIcon(form);
    frame->SetTrayIcon(tray);
    auto *other = new TbsTrayIcon(form);
    frame->SetTrayIcon(other);  // the first icon is let go as well
    EXPECT_EQ(tray->PopupMenu(), nullptr);
    EXPECT_FALSE(tray->OnDblClick);
    delete frame;
    frame = nullptr;
    EXPECT_EQ(other->PopupMenu(), nullptr);
    EXPECT_FALSE(other->OnDblClick);
    script.DoubleClick();
    script.RightClick();
    realinput::Pump();
    EXPECT_TRUE(events.empty());
}

}  // namespace
