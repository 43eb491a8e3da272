// The menu bar of an MDI form with a maximised child, through real input on the bar: the child's
// four buttons (restore, close, minimise, its system menu), a press released off a button, and the
// child's menu merged into the bar's items while it stays maximised, in the built-in look and in a
// theme (with and without button pictures of its own).
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/core/IniFile.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/menus/Menus.h"
#include "skin/frame/SkinMainMenuBar.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinPopupWindow.h"
#include "tests/skin/frame/MDIFixture.h"

namespace {

// Makes a menu item under parent with the given caption and merge group, and returns it so calls
// nest: AddItem(AddItem(menu->Items(), "&File"), "&New") gives a bar entry with one row. When ran
// is given, a click appends the caption to it, so a test can check which items fired and in what
// order.
TMenuItem *AddItem(TMenuItem *parent, const std::string &caption, int groupIndex = 0,
                   std::vector<std::string> *ran = nullptr)
{
    auto *item = new TMenuItem(parent);
    item->SetCaption(caption);
    item->GroupIndex = groupIndex;
    if (ran) item->OnClick = [ran, caption](TObject *) { ran->push_back(caption); };
    parent->Add(item);
    return item;
}

// Centre by integer division: Rect(2, 2, 20, 20) gives (11, 11).
TPoint Middle(const TRect &r) { return Point((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }

// Adds a skinned main menu bar on the MDI form and picks children[1] as the child to maximise. ran
// collects the captions of the rows that ran.
struct MDIMenuBarTest : MDITest {
    TbsSkinMainMenu *menu = nullptr;
    TbsSkinMainMenuBar *menuBar = nullptr;
    TForm *child = nullptr;  // the child that is maximised
    TbsSkinFrame *childFrame = nullptr;
    std::vector<std::string> ran;

    void SetUp() override
    {
        MDITest::SetUp();
        menu = new TbsSkinMainMenu(form);
        AddItem(AddItem(menu->Items(), "&File"), "&New", 0, &ran);
        // Window and Tile sit in group 9, so a child menu item of group 9 takes the Window entry's
        // place when merged, while group 1 lands between File (0) and it.
        AddItem(AddItem(menu->Items(), "&Window", 9), "&Tile", 9, &ran);
        menuBar = new TbsSkinMainMenuBar(form);
        menuBar->SetParent(form);
        menuBar->SetSkinFrame(frame);
        menuBar->SetMainMenu(menu);
        child = children[1];
        childFrame = FindSkinFrame(child);
        // All three icons are set so that every one of the four bar buttons is enabled once the
        // child is maximised. ButtonsFollowTheChildsBorderIcons narrows this.
        childFrame->SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
        // Lets the queued layout and painting run before any test measures the bar.
        realinput::Pump();
    }

    void Maximise()
    {
        // The child is activated before it is maximised, since the bar shows the buttons of the
        // active maximised child.
        form->MDIActivate(child);
        childFrame->SetWindowState(kStateMaximized);
        realinput::Pump();
        ASSERT_TRUE(menuBar->MDIButtonsShown());
    }
    // A command with no button records a non-fatal failure and gives an empty rectangle, so the
    // caller keeps running.
    TRect ButtonRect(int command) const
    {
        TbsSkinMainMenuBarButton *button = menuBar->MDIButtonOf(command);
        EXPECT_NE(button, nullptr) << command;
        return button ? button->ObjectRect : TRect{};
    }
    TPoint ButtonCentre(int command) const { return Middle(ButtonRect(command)); }
    std::vector<std::string> BarCaptions() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < menuBar->ItemCount(); ++i) out.push_back(menuBar->Item(i)->Caption);
        return out;
    }
    // Scans the application's form list. A freed child drops out of it, so tests poll this with
    // PumpUntil because the freeing may come after later events.
    bool ChildLives() const
    {
        for (int i = 0; i < Application->FormCount(); ++i)
            if (Application->Forms(i) == child) return true;
        return false;
    }
    // The grab is in the bar's client coordinates, the same ones as ObjectRect and ItemsRect.
    QImage BarShot() const { return menuBar->Widget()->grab().toImage(); }
    TColor BarPixel(TPoint p) const { return FromQColor(BarShot().pixelColor(p.X, p.Y)); }
    // The frame's menu engine: LevelCount is the number of popup levels open.
    TbsSkinMenu &Engine() const { return frame->SkinMenu(); }
};

TEST_F(MDIMenuBarTest, AMaximisedChildsButtonsStandAtTheEndsOfTheBarAndRestoreTakesThemAway)
{
    EXPECT_EQ(menuBar->MDIButtonCount(), 0);
    Maximise();
    ASSERT_EQ(menuBar->MDIButtonCount(), 4);
    // Each button is an h by h square with 2 pixel gaps. With h = 18 and a 400 pixel bar, close
    // spans 380..398, restore 360..378 and minimise 340..358. The system menu spans 2..20 and the
    // first item starts at 22.
    const int h = menuBar->ItemsRect.Height();
    EXPECT_EQ(ButtonRect(kMDISysMenu), Rect(2, 2, 2 + h, 2 + h)) << "the system menu at the left end";
    EXPECT_EQ(ButtonRect(kMDIClose).Right, menuBar->Width() - 2);
    EXPECT_EQ(ButtonRect(kMDIRestore).Right, ButtonRect(kMDIClose).Left - 2);
    EXPECT_EQ(ButtonRect(kMDIMinimize).Right, ButtonRect(kMDIRestore).Left - 2);
    EXPECT_EQ(menuBar->Item(0)->ObjectRect.Left, ButtonRect(kMDISysMenu).Right + 2) << "items follow it";
    EXPECT_EQ(frame->CaptionText(), "Frame - [Note 2]");

    // The pointer over a button gives it the built-in hot look: a navy frame.
    const TRect restore = ButtonRect(kMDIRestore);
    EXPECT_EQ(BarPixel(Point(restore.Left, restore.Top)), ColorToRGB(clBtnFace));
    // Both the real cursor and a synthetic move are sent. The bar point goes to screen
    // coordinates, then to the form widget's coordinates, because the window's events are taken in
    // form coordinates.
    const TPoint screen = menuBar->ClientToScreen(Middle(restore));
    QCursor::setPos(screen.X, screen.Y);
    QTest::mouseMove(Window(), form->Widget()->mapFromGlobal(QPoint(screen.X, screen.Y)));
    realinput::Pump();
    EXPECT_EQ(BarPixel(Point(restore.Left, restore.Top)), TColor(0x800000));

    realinput::Click(menuBar, Middle(restore));
    EXPECT_EQ(childFrame->WindowState(), kStateNormal);
    EXPECT_EQ(frame->CaptionText(), "Frame");
    EXPECT_FALSE(menuBar->MDIButtonsShown());
    EXPECT_EQ(menuBar->MDIButtonCount(), 0);
    // With no system menu button the first item goes back to the bar's left margin.
    EXPECT_EQ(menuBar->Item(0)->ObjectRect.Left, 2);
}

TEST_F(MDIMenuBarTest, TheCloseButtonFreesTheChildAndTheMinimiseButtonMinimisesIt)
{
    // Takes the caption strip before maximising, so it can be compared after the close.
    const QImage caption = Shot().copy(0, 0, form->Width(), frame->GetDefCaptionHeight());
    Maximise();
    realinput::Click(menuBar, ButtonCentre(kMDIClose));
    EXPECT_TRUE(realinput::PumpUntil([&] { return !ChildLives(); })) << "the child is freed";
    EXPECT_FALSE(menuBar->MDIButtonsShown());
    EXPECT_EQ(frame->CaptionText(), "Frame");
    EXPECT_EQ(Shot().copy(0, 0, form->Width(), frame->GetDefCaptionHeight()), caption) << "the caption is redrawn";

    // Only children[1] had its border icons set in SetUp, so children[0] gets them here before it
    // is maximised.
    child = children[0];
    childFrame = FindSkinFrame(child);
    childFrame->SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
    Maximise();
    realinput::Click(menuBar, ButtonCentre(kMDIMinimize));
    EXPECT_EQ(childFrame->WindowState(), kStateMinimized);
    EXPECT_FALSE(menuBar->MDIButtonsShown());
    EXPECT_EQ(frame->CaptionText(), "Frame");
}

TEST_F(MDIMenuBarTest, ButtonsFollowTheChildsBorderIcons)
{
    // Only biMaximize is set: minimise and the system menu are disabled, while restore and close
    // stay enabled.
    childFrame->SetBorderIcons(biMaximize);
    Maximise();
    EXPECT_FALSE(menuBar->MDIButtonOf(kMDIMinimize)->Enabled);
    EXPECT_FALSE(menuBar->MDIButtonOf(kMDISysMenu)->Enabled);
    EXPECT_TRUE(menuBar->MDIButtonOf(kMDIRestore)->Enabled);
    EXPECT_TRUE(menuBar->MDIButtonOf(kMDIClose)->Enabled);
    // A disabled button draws its glyph greyed and takes no press.
    const TRect min = ButtonRect(kMDIMinimize);
    const QImage shot = BarShot();
    bool greyGlyph = false;
    // Any pixel in the button drawn in the shadow colour counts as the greyed glyph.
    for (int y = min.Top; y < min.Bottom; ++y)
        for (int x = min.Left; x < min.Right; ++x)
            greyGlyph |= FromQColor(shot.pixelColor(x, y)) == ColorToRGB(clBtnShadow);
    EXPECT_TRUE(greyGlyph);
    realinput::Click(menuBar, Middle(min));
    EXPECT_EQ(childFrame->WindowState(), kStateMaximized);
    EXPECT_TRUE(menuBar->MDIButtonsShown());
}

TEST_F(MDIMenuBarTest, APressReleasedOffTheButtonDoesNothing)
{
    Maximise();
    // The release point lies 30 pixels left of each button. For close and restore this can fall on
    // a neighbouring button, which must not act either. The ASSERT stops the loop if the buttons
    // are gone, since the later lookups would fail.
    for (int command : {kMDIClose, kMDIRestore, kMDIMinimize}) {
        const TRect r = ButtonRect(command);
        realinput::Drag(menuBar, Middle(r), menuBar, Point(r.Left - 30, Middle(r).Y));
        EXPECT_TRUE(ChildLives()) << command;
        EXPECT_EQ(childFrame->WindowState(), kStateMaximized) << command;
        ASSERT_TRUE(menuBar->MDIButtonsShown()) << command;
        EXPECT_FALSE(menuBar->MDIButtonOf(command)->Down) << command;
    }
}

TEST_F(MDIMenuBarTest, TheSystemMenuButtonOpensTheChildsSystemMenuBelowItAndStaysDownWhileItIsOpen)
{
    Maximise();
    const TRect button = ButtonRect(kMDISysMenu);
    realinput::Click(menuBar, Middle(button));
    // One level means the child's system menu opened as a single popup.
    ASSERT_EQ(Engine().LevelCount(), 1);
    TbsSkinPopupWindow *level = Engine().Level(0);
    std::vector<std::string> names;
    for (int i = 0; i < level->RowCount(); ++i) names.push_back(level->Row(i)->MenuItem->Name());
    EXPECT_NE(std::find(names.begin(), names.end(), "BSF_RESTORE"), names.end());
    EXPECT_EQ(names.back(), "BSF_CLOSE");
    // The popup's top-left corner is at the button's bottom-left corner, in screen coordinates.
    EXPECT_EQ(level->Top(), menuBar->ClientToScreen(Point(0, button.Bottom)).Y);
    EXPECT_EQ(level->Left(), menuBar->ClientToScreen(Point(button.Left, 0)).X);
    EXPECT_TRUE(menuBar->MDIButtonOf(kMDISysMenu)->Down);

    realinput::Key(Qt::Key_Escape);
    EXPECT_EQ(Engine().LevelCount(), 0);
    EXPECT_FALSE(menuBar->MDIButtonOf(kMDISysMenu)->Down);

    // Its rows act on the child.
    realinput::Click(menuBar, Middle(button));
    // R picks the Restore row by its accelerator while the popup is open.
    realinput::Key(Qt::Key_R);  // &Restore
    EXPECT_EQ(childFrame->WindowState(), kStateNormal);
    EXPECT_FALSE(menuBar->MDIButtonsShown());
    // InMenu false shows the menu loop ended once the row had run.
    EXPECT_FALSE(frame->InMenu());
}

TEST_F(MDIMenuBarTest, ADoubleClickOnTheSystemMenuButtonClosesTheChild)
{
    Maximise();
    // A double-click closes the child and must not leave the system menu or the menu loop open.
    realinput::DoubleClick(menuBar, ButtonCentre(kMDISysMenu));
    EXPECT_TRUE(realinput::PumpUntil([&] { return !ChildLives(); }));
    EXPECT_EQ(Engine().LevelCount(), 0);
    EXPECT_FALSE(frame->InMenu());
    EXPECT_FALSE(menuBar->MDIButtonsShown());
}

TEST_F(MDIMenuBarTest, TheMaximisedChildsMenuIsMergedIntoTheBarByGroupAndLeavesWithTheRestore)
{
    auto *childMenu = new TMainMenu(child);
    // Group 1 puts Note between File (0) and Window (9). The child's group-9 W&indow replaces the
    // form's Window. Ctrl+B is the shortcut checked below.
    AddItem(AddItem(childMenu->Items(), "&Note", 1), "&Bold", 1, &ran)->ShortCut = scCtrl | 'B';
    AddItem(AddItem(childMenu->Items(), "W&indow", 9), "&Cascade", 9, &ran);
    EXPECT_EQ(BarCaptions(), (std::vector<std::string>{"&File", "&Window"}));

    Maximise();
    EXPECT_EQ(BarCaptions(), (std::vector<std::string>{"&File", "&Note", "W&indow"}));
    EXPECT_EQ(menuBar->MergedMenu(), childMenu);

    // The child's items open through the bar, by the mouse and by keys typed in the child.
    realinput::Click(menuBar, Middle(menuBar->Item(2)->ObjectRect));
    ASSERT_EQ(Engine().LevelCount(), 1);
    EXPECT_EQ(Engine().Level(0)->Row(0)->MenuItem->Caption(), "&Cascade");
    realinput::Key(Qt::Key_Return);
    // A focused edit in the child shows that the keys below are taken while focus is in the child.
    auto *edit = new TEdit(child);
    edit->SetParent(child);
    edit->SetFocus();
    realinput::Pump();
    ASSERT_TRUE(edit->Focused());
    realinput::Key(Qt::Key_N, Qt::AltModifier);
    ASSERT_EQ(Engine().LevelCount(), 1);
    EXPECT_EQ(Engine().Level(0)->Row(0)->MenuItem->Caption(), "&Bold");
    // The first Escape closes the popup and the second leaves the bar's keyboard mode.
    realinput::Key(Qt::Key_Escape);
    realinput::Key(Qt::Key_Escape);
    EXPECT_FALSE(frame->MenuBarMode());
    realinput::Key(Qt::Key_Alt);  // the bar's keyboard mode, from the child
    EXPECT_TRUE(frame->MenuBarMode());
    realinput::Key(Qt::Key_Escape);
    realinput::Key(Qt::Key_B, Qt::ControlModifier);  // the child's short-cut
    EXPECT_EQ(ran, (std::vector<std::string>{"&Cascade", "&Bold"}));
    // None of the typed letters (N, B) reached the edit, because the menu keys consumed them.
    EXPECT_EQ(edit->Text(), "") << "no key reached the edit";

    // Restoring undoes the merge, so the bar's captions and its shortcut handling go back to the
    // form's own menu.
    childFrame->SetWindowState(kStateNormal);
    EXPECT_EQ(BarCaptions(), (std::vector<std::string>{"&File", "&Window"}));
    EXPECT_EQ(menuBar->MergedMenu(), nullptr);
    realinput::Key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(ran.size(), 2u) << "the child's short-cut goes with the merge";
}

TEST_F(MDIMenuBarTest, AMergedMenuFreedWhileShownTakesItsItemsOffTheBar)
{
    auto *childMenu = new TMainMenu(child);
    AddItem(childMenu->Items(), "&Note", 1);
    Maximise();
    ASSERT_EQ(menuBar->ItemCount(), 3);
    // The child's menu is freed while its items are on the bar. The bar must drop them, and
    // Repaint then draws it without them.
    delete childMenu;
    EXPECT_EQ(BarCaptions(), (std::vector<std::string>{"&File", "&Window"}));
    menuBar->Repaint();
}

TEST_F(MDIMenuBarTest, ActivatingAnotherChildTakesTheButtonsAway)
{
    Maximise();
    // children[0] is not maximised, so its activation hides the buttons. Activating the
    // still-maximised child again brings them back.
    form->MDIActivate(children[0]);
    realinput::Pump();
    EXPECT_FALSE(menuBar->MDIButtonsShown());
    form->MDIActivate(child);
    realinput::Pump();
    EXPECT_TRUE(menuBar->MDIButtonsShown());
}

// --- in a theme ------------------------------------------------------------------------------------------

// A copy of a generated theme whose menu bar names button descriptors of its own, cut from the bar
// item's normal, hot and pressed faces.
struct ThemedButtons {
    QTemporaryDir dir;
    // Each face is 16 x 16 in active picture 1, at x 2, 42 and 82 on the same rows 145..161.
    static constexpr TRect kNormal{2, 145, 18, 161};
    static constexpr TRect kHot{42, 145, 58, 161};
    static constexpr TRect kDown{82, 145, 98, 161};

    // Copies a theme into the temporary folder and appends four mainmenubarbutton objects after
    // the existing ones. If count was 30, the objects are "30" to "33" and count becomes 34. The
    // bar's key for each button names its object, and the ini path is returned for LoadFromFile.
    std::string Make(const std::string &theme, bool morphing = false)
    {
        const QDir from(QString::fromStdString(std::string(MB_PROGRAM_DIR) + "/Theme/" + theme));
        for (const QString &name : from.entryList(QDir::Files)) QFile::copy(from.filePath(name), dir.filePath(name));
        const std::string ini = dir.filePath("skin.ini").toStdString();
        TMemIniFile skin(ini);
        int count = skin.ReadInteger("SKINOBJECTS", "count", 0);
        const std::pair<const char *, const char *> buttons[] = {
            {"closebutton", "cmclose"}, {"maxbutton", "cmmaximize"}, {"minbutton", "cmminimize"}, {"sysmenubutton", "cmsysmenu"}};
        const auto rect = [](const TRect &r) {
            return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
                   std::to_string(r.Bottom);
        };
        for (const auto &[key, command] : buttons) {
            const std::string name = std::string("mdi") + key;
            // The post-increment gives each object its own index in SKINOBJECTS.
            skin.WriteString("SKINOBJECTS", std::to_string(count++), name + ":mainmenubarbutton");
            skin.WriteString("mainmenubar", key, name);
            skin.WriteString(name, "activepictureindex", "1");
            skin.WriteString(name, "skinrect", rect(kNormal));
            skin.WriteString(name, "activeskinrect", rect(kHot));
            skin.WriteString(name, "downrect", rect(kDown));
            skin.WriteString(name, "command", command);
            skin.WriteString(name, "morphing", morphing ? "1" : "0");
        }
        skin.WriteString("SKINOBJECTS", "count", std::to_string(count));
        // Writes the edited entries to disk so that LoadFromFile reads them.
        skin.UpdateFile();
        return ini;
    }
};

TEST_F(MDIMenuBarTest, InAThemeWithoutButtonPicturesTheButtonsKeepTheBuiltInLook)
{
    // The skin lives on the stack, and the frame and the bar are given its address. The test
    // therefore clears both before it ends.
    TbsSkinData skin(form);
    ASSERT_TRUE(skin.LoadFromFile(ThemeIni("Mac")));
    frame->SetSkinData(&skin);
    menuBar->SetSkinData(&skin);
    ASSERT_TRUE(menuBar->Skinned());
    Maximise();
    ASSERT_EQ(menuBar->MDIButtonCount(), 4);
    const TRect close = ButtonRect(kMDIClose);
    // With no descriptors, each button stays square at the items' height, as in the built-in look.
    EXPECT_EQ(close.Width(), menuBar->ItemsRect.Height()) << "square, as in the built-in look";
    const QImage shown = BarShot();
    bool glyph = false;
    for (int y = close.Top; y < close.Bottom; ++y)
        for (int x = close.Left; x < close.Right; ++x) glyph |= FromQColor(shown.pixelColor(x, y)) == ColorToRGB(clBtnText);
    EXPECT_TRUE(glyph);
    realinput::Click(menuBar, ButtonCentre(kMDIRestore));
    EXPECT_EQ(childFrame->WindowState(), kStateNormal);
    // Once restore removes the buttons, the pixel at the former close corner is unchanged. This
    // means the cold button had drawn the bar's picture there.
    EXPECT_EQ(BarShot().pixelColor(close.Left, close.Top), shown.pixelColor(close.Left, close.Top))
        << "a cold button stands on the bar's own picture";
    frame->SetSkinData(nullptr);
    menuBar->SetSkinData(nullptr);
}

TEST_F(MDIMenuBarTest, InAThemeWithButtonPicturesTheButtonsAreCutFromThem)
{
    ThemedButtons themed;
    TbsSkinData skin(form);
    ASSERT_TRUE(skin.LoadFromFile(themed.Make("Mac")));
    // Effects are switched off so the hot and pressed faces appear at once.
    skin.EnableSkinEffects = false;  // the looks switch at once
    frame->SetSkinData(&skin);
    menuBar->SetSkinData(&skin);
    Maximise();
    ASSERT_EQ(menuBar->MDIButtonCount(), 4);
    const TBitmap &picture = *skin.GetActivePicture(1);
    // Samples each face at (3, 5) inside its rectangle, and the button is sampled at the same
    // offset, so equal colours mean that face is shown.
    const auto face = [&](const TRect &r) { return FromQColor(picture.Image().pixelColor(r.Left + 3, r.Top + 5)); };
    const TRect close = ButtonRect(kMDIClose);
    EXPECT_EQ(close.Width(), 16);
    // With an items height of 22, a 16 pixel button starts 3 pixels below the items' top.
    EXPECT_EQ(close.Top, menuBar->ItemsRect.Top + (menuBar->ItemsRect.Height() - 16) / 2) << "centred";
    // The items end before the three right-hand buttons: 3 × 16 plus three 2 pixel gaps beyond
    // ItemsRect.Right.
    EXPECT_EQ(close.Right, menuBar->ItemsRect.Right + 16 * 3 + 2 * 3) << "three buttons at the right end";
    const TPoint sample = Point(close.Left + 3, close.Top + 5);
    EXPECT_EQ(BarPixel(sample), face(ThemedButtons::kNormal));

    // Hot under the pointer, pressed while the button is held.
    const TPoint screen = menuBar->ClientToScreen(Middle(close));
    QCursor::setPos(screen.X, screen.Y);
    QTest::mouseMove(Window(), form->Widget()->mapFromGlobal(QPoint(screen.X, screen.Y)));
    realinput::Pump();
    EXPECT_EQ(BarPixel(sample), face(ThemedButtons::kHot));
    QTest::mousePress(Window(), Qt::LeftButton, {}, form->Widget()->mapFromGlobal(QPoint(screen.X, screen.Y)));
    realinput::Pump();
    EXPECT_EQ(BarPixel(sample), face(ThemedButtons::kDown));
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, form->Widget()->mapFromGlobal(QPoint(screen.X, screen.Y)));
    // The descriptor's command cmclose makes the release free the child.
    EXPECT_TRUE(realinput::PumpUntil([&] { return !ChildLives(); })) << "its command comes from the descriptor";
    frame->SetSkinData(nullptr);
    menuBar->SetSkinData(nullptr);
}

TEST_F(MDIMenuBarTest, ASkinnedButtonMorphsToItsHotLookAndBack)
{
    ThemedButtons themed;
    TbsSkinData skin(form);
    ASSERT_TRUE(skin.LoadFromFile(themed.Make("Mac", true)));
    skin.EnableSkinEffects = true;
    frame->SetSkinData(&skin);
    menuBar->SetSkinData(&skin);
    Maximise();
    const TBitmap &picture = *skin.GetActivePicture(1);
    const auto face = [&](const TRect &r) { return FromQColor(picture.Image().pixelColor(r.Left + 3, r.Top + 5)); };
    // The hot and normal faces must differ, or the morph checks below would prove nothing.
    ASSERT_NE(face(ThemedButtons::kNormal), face(ThemedButtons::kHot));
    const TRect restore = ButtonRect(kMDIRestore);
    const TPoint sample = Point(restore.Left + 3, restore.Top + 5);
    TbsSkinMainMenuBarButton *button = menuBar->MDIButtonOf(kMDIRestore);

    const TPoint screen = menuBar->ClientToScreen(Middle(restore));
    QCursor::setPos(screen.X, screen.Y);
    QTest::mouseMove(Window(), form->Widget()->mapFromGlobal(QPoint(screen.X, screen.Y)));
    realinput::Pump();
    // The morph is driven only by explicit MorphTick calls. After two it is part way, and after
    // five in all it reaches 1 and shows the hot face.
    EXPECT_EQ(button->MorphKf, 0) << "the morph starts cold";
    menuBar->MorphTick();
    menuBar->MorphTick();
    EXPECT_GT(button->MorphKf, 0);
    EXPECT_LT(button->MorphKf, 1);
    for (int i = 0; i < 3; ++i) menuBar->MorphTick();
    EXPECT_EQ(button->MorphKf, 1);
    EXPECT_EQ(BarPixel(sample), face(ThemedButtons::kHot));

    // Moving the pointer off the bar makes the morph run back to 0 in five ticks.
    MoveTo(Point(5, form->Height() - 10));  // off the bar
    for (int i = 0; i < 5; ++i) menuBar->MorphTick();
    EXPECT_EQ(button->MorphKf, 0);
    EXPECT_EQ(BarPixel(sample), face(ThemedButtons::kNormal));
    frame->SetSkinData(nullptr);
    menuBar->SetSkinData(nullptr);
}


// A child the program frees outright, without closing or hiding it first, still takes its buttons
// off the bar: the form hears of it through the child's last message.
TEST_F(MDIMenuBarTest, AMaximisedChildFreedOutrightTakesItsButtonsAlong)
{
    const QImage caption = Shot().copy(0, 0, form->Width(), frame->GetDefCaptionHeight());
    Maximise();
    ASSERT_TRUE(menuBar->MDIButtonsShown());
    // The child is deleted directly rather than closed, and the bar and the caption must still
    // return to the un-maximised state.
    delete child;
    realinput::Pump();
    EXPECT_FALSE(menuBar->MDIButtonsShown());
    EXPECT_EQ(frame->CaptionText(), "Frame");
    EXPECT_EQ(Shot().copy(0, 0, form->Width(), frame->GetDefCaptionHeight()), caption) << "the caption is redrawn";
}

}  // namespace
