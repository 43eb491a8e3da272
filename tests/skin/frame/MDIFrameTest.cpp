// The frames of an MDI form and its children under the user's hands: a child's caption buttons
// pressed where the child stands inside the form, which child's caption is drawn active, the
// children listed in the form's window menu, a child's system menu and keys, and the form's
// caption following the name of its maximised child.
#include <QTest>

#include <ranges>

#include "platform/ui/controls/Panel.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/kernel/WindowProcHook.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinPopupWindow.h"
#include "tests/skin/frame/MDIFixture.h"

namespace {

struct MDIFrameTest : MDITest {
    TbsSkinData skin{nullptr};

    // Every frame, the form's and the children's, drawn from a theme.
    void LoadTheme(const std::string &theme)
    {
        ASSERT_TRUE(skin.LoadFromFile(ThemeIni(theme))) << skin.LastLoadError();
        frame->SetSkinData(&skin);
        for (TForm *child : children) FindSkinFrame(child)->SetSkinData(&skin);
    }

    // A point of a child's window (its frame's coordinates) in the MDI form's window, where the
    // window system delivers input for it.
    QPoint InForm(TForm *child, TPoint p) const { return child->Widget()->mapTo(form->Widget(), QPoint(p.X, p.Y)); }
    // A press and release; the release is queued first, as a press on a caption runs the move
    // loop until it comes.
    void ClickChild(TForm *child, TPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint at = InForm(child, p);
        QCursor::setPos(form->Widget()->mapToGlobal(at));
        QTest::mouseMove(Window(), at);
        QWindow *window = Window();
        QTimer::singleShot(0, [window, button, at] { QTest::mouseRelease(window, button, {}, at); });
        QTest::mousePress(window, button, {}, at);
        realinput::Pump();
    }
    TPoint ObjectCentre(TForm *child, const std::string &name) const
    {
        TbsActiveSkinObject *o = FindSkinFrame(child)->ObjectByName(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? Point((o->ObjectRect.Left + o->ObjectRect.Right) / 2, (o->ObjectRect.Top + o->ObjectRect.Bottom) / 2)
                 : TPoint{};
    }
    TPoint CaptionPoint(TForm *child) const { return Point(30, FindSkinFrame(child)->GetDefCaptionHeight() / 2 + 3); }
};

// Records the MDI activations a child hears.
struct ActivationLog {
    std::vector<std::pair<WPARAM, LPARAM>> seen;
    TWindowProcHook hook;
    explicit ActivationLog(TForm *child)
        : hook(*child, [this](TMessage &m) {
              if (m.Msg == WM_MDIACTIVATE) seen.emplace_back(m.WParam, m.LParam);
              hook.CallPrevious(m);
          })
    {
    }
};

TEST_F(MDIFrameTest, APressOnAChildsCaptionActivatesItsFrameAndTellsBothChildren)
{
    const auto active = [&] {
        std::vector<bool> out;
        for (TForm *child : children) out.push_back(FindSkinFrame(child)->FormIsActive());
        return out;
    };
    EXPECT_EQ(active(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(frame->FormIsActive());
    ActivationLog going(children[2]), coming(children[0]);

    ClickChild(children[0], CaptionPoint(children[0]));
    EXPECT_EQ(form->ActiveMDIChild(), children[0]);
    EXPECT_EQ(active(), (std::vector<bool>{true, false, false}));
    const std::pair<WPARAM, LPARAM> change{children[2]->Handle(), static_cast<LPARAM>(children[0]->Handle())};
    EXPECT_EQ(going.seen, (std::vector<std::pair<WPARAM, LPARAM>>{change}));
    EXPECT_EQ(coming.seen, (std::vector<std::pair<WPARAM, LPARAM>>{change}));

}

TEST_F(MDIFrameTest, TheActiveChildsCaptionGoesInactiveWithItsFormAndComesBackOnAPress)
{
    auto *other = new TForm(Application);
    other->SetBounds(800, 100, 200, 150);
    other->Show();
    realinput::Activate(other);
    TbsSkinFrame *childFrame = FindSkinFrame(children[2]);
    EXPECT_FALSE(frame->FormIsActive());
    ASSERT_FALSE(childFrame->FormIsActive());

    ClickChild(children[2], CaptionPoint(children[2]));
    EXPECT_EQ(form->ActiveMDIChild(), children[2]);
    EXPECT_TRUE(form->Active());
    EXPECT_TRUE(frame->FormIsActive());
    EXPECT_TRUE(childFrame->FormIsActive());
}

// The MDI form with a menu bar whose "Window" menu lists the children, shown anew in order.
struct MDIWindowMenuTest : MDIFrameTest {
    TMainMenu *menu = nullptr;
    TMenuItem *windowMenu = nullptr;

    void SetUp() override
    {
        MDIFrameTest::SetUp();
        menu = new TMainMenu(form);
        windowMenu = new TMenuItem(menu);
        windowMenu->SetCaption("Window");
        menu->Items()->Add(windowMenu);
        form->SetMenu(menu);
        form->SetWindowMenu(windowMenu);
        for (TForm *child : children) child->Hide();
        for (TForm *child : children) child->Show();
        realinput::Pump();
    }
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < windowMenu->Count(); ++i) {
            const TMenuItem *item = windowMenu->Items(i);
            out.push_back(item->Name() + " " + item->Caption() + (item->Checked() ? " *" : ""));
        }
        return out;
    }
};

TEST_F(MDIWindowMenuTest, TheWindowMenuListsShownChildrenAndChecksTheActiveOne)
{
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Child1_BSFCHILDITEM Note 1", "Child2_BSFCHILDITEM Note 2",
                                                   "Child3_BSFCHILDITEM Note 3 *"}));
    ClickChild(children[0], CaptionPoint(children[0]));
    children[1]->SetCaption("Renamed");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Child1_BSFCHILDITEM Note 1 *", "Child2_BSFCHILDITEM Renamed",
                                                   "Child3_BSFCHILDITEM Note 3"}));
    children[1]->Hide();
    delete children[2];  // freed while shown
    children.pop_back();
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Child1_BSFCHILDITEM Note 1 *"}));
}

TEST_F(MDIWindowMenuTest, ChoosingAMinimisedChildInTheWindowMenuRestoresAndActivatesIt)
{
    TForm *child = children[2];
    const TRect normal = child->BoundsRect();
    ClickChild(child, ObjectCentre(child, "minbutton"));
    ASSERT_EQ(FindSkinFrame(child)->WindowState(), kStateMinimized);
    ClickChild(children[0], CaptionPoint(children[0]));
    ASSERT_EQ(form->ActiveMDIChild(), children[0]);

    realinput::Choose(FindSkinFrame(child)->WindowMenuItem());
    EXPECT_EQ(FindSkinFrame(child)->WindowState(), kStateNormal);
    EXPECT_EQ(child->BoundsRect(), normal);
    EXPECT_EQ(form->ActiveMDIChild(), child);
    EXPECT_TRUE(FindSkinFrame(child)->WindowMenuItem()->Checked());
}

// Counts the MDI form's requests to draw its frame again.
struct FrameRedrawCount {
    int requests = 0;
    TWindowProcHook hook;
    explicit FrameRedrawCount(TForm *form)
        : hook(*form, [this](TMessage &m) {
              if (m.Msg == WM_NCPAINT && m.WParam == 0) ++requests;
              hook.CallPrevious(m);
          })
    {
    }
};

TEST_F(MDIFrameTest, RenamingAMaximisedChildRedrawsTheFormsCaptionWithTheNewName)
{
    TbsSkinFrame *childFrame = FindSkinFrame(children[1]);
    childFrame->SetWindowState(kStateMaximized);
    ASSERT_EQ(frame->CaptionText(), "Frame - [Note 2]");
    FrameRedrawCount redraws(form);
    children[1]->SetCaption("Renamed");
    EXPECT_EQ(frame->CaptionText(), "Frame - [Renamed]");
    EXPECT_EQ(redraws.requests, 1);

    childFrame->SetWindowState(kStateNormal);
    redraws.requests = 0;
    children[1]->SetCaption("Again");
    EXPECT_EQ(redraws.requests, 0) << "a child with a frame of its own does not touch the form's caption";
}

TEST_F(MDIFrameTest, ARightClickOnAChildsCaptionOpensItsSystemMenuThroughTheFormsFrame)
{
    ASSERT_TRUE(skin.LoadFromFile(ThemeIni("Express")));
    frame->MenusSkinData = &skin;  // the form's menus only
    TForm *child = children[2];
    TbsSkinFrame *childFrame = FindSkinFrame(child);
    ClickChild(child, CaptionPoint(child), Qt::RightButton);
    ASSERT_EQ(frame->SkinMenu().LevelCount(), 1) << "the form's menu engine shows it";
    EXPECT_EQ(childFrame->SkinMenu().LevelCount(), 0);
    EXPECT_EQ(frame->SkinMenu().SkinData(), &skin) << "in the form's menu skin";
    EXPECT_TRUE(childFrame->InMenu());
    TbsSkinPopupWindow *level = frame->SkinMenu().Level(0);
    TMenuItem *close = level->Row(level->RowCount() - 1)->MenuItem;
    EXPECT_EQ(close->Name(), "BSF_CLOSE");
    EXPECT_EQ(close->ShortCut, scCtrl | VK_F4);

    // The keys reach the menu through the child's frame; Escape closes it and both frames' states.
    realinput::Key(Qt::Key_Escape);
    EXPECT_EQ(frame->SkinMenu().LevelCount(), 0);
    EXPECT_FALSE(childFrame->InMenu());
    EXPECT_FALSE(static_cast<bool>(Application->OnMessage));

    // The system-menu button opens it below itself, where the child stands on the screen.
    const TRect button = childFrame->ObjectByName("sysmenubutton")->ObjectRect;
    ClickChild(child, ObjectCentre(child, "sysmenubutton"));
    ASSERT_EQ(frame->SkinMenu().LevelCount(), 1);
    EXPECT_EQ(frame->SkinMenu().Level(0)->Left(), form->Widget()->mapToGlobal(InForm(child, button.TopLeft())).x());
    realinput::Key(Qt::Key_Escape);
    ASSERT_EQ(frame->SkinMenu().LevelCount(), 0);

    // Chosen by the arrows: Minimize, Maximize, Roll up, then Close.
    ClickChild(child, CaptionPoint(child), Qt::RightButton);
    ASSERT_EQ(frame->SkinMenu().LevelCount(), 1);
    for (int i = 0; i < 4; ++i) realinput::Key(Qt::Key_Down);
    realinput::Key(Qt::Key_Return);
    EXPECT_EQ(form->MDIChildCount(), 2);
    EXPECT_FALSE(static_cast<bool>(Application->OnMessage));

    // A maximised child cannot roll up.
    TbsSkinFrame *first = FindSkinFrame(children[0]);
    first->SetWindowState(kStateMaximized);
    std::vector<std::string> captions;
    for (TMenuItem *items = first->GetSystemMenuItems(); int i : std::views::iota(0, items->Count()))
        captions.push_back(items->Items(i)->Caption());
    EXPECT_EQ(captions, (std::vector<std::string>{"Mi&nimize", "&Restore", "-", "&Close"}));
}

TEST_F(MDIFrameTest, APressOnTheFormsFrameClosesAMenuItsActiveChildHasOpen)
{
    TForm *child = children[2];
    TbsSkinFrame *childFrame = FindSkinFrame(child);
    ClickChild(child, CaptionPoint(child), Qt::RightButton);
    ASSERT_EQ(frame->SkinMenu().LevelCount(), 1);
    ASSERT_TRUE(childFrame->InMenu());

    // A left press on the form's caption (its release queued, as the press runs the move loop).
    QCursor::setPos(form->Left() + 60, form->Top() + 10);
    QWindow *window = Window();
    QTimer::singleShot(0, [window] { QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(60, 10)); });
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(60, 10));
    realinput::Pump();
    EXPECT_EQ(frame->SkinMenu().LevelCount(), 0);
    EXPECT_FALSE(childFrame->InMenu());
}

TEST_F(MDIFrameTest, AChildsPopupMenuOpensThroughTheFormsFrame)
{
    ASSERT_TRUE(skin.LoadFromFile(ThemeIni("Express")));
    frame->MenusSkinData = &skin;  // the form's menus only
    TForm *child = children[2];
    TbsSkinFrame *childFrame = FindSkinFrame(child);
    auto *panel = new TPanel(child);
    panel->SetParent(child);
    panel->SetAlign(alClient);
    auto *popup = new TbsSkinPopupMenu(child);
    auto *entry = new TMenuItem(popup);
    entry->SetCaption("Entry");
    int clicks = 0;
    entry->OnClick = [&clicks](TObject *) { ++clicks; };
    popup->Items()->Add(entry);
    panel->SetPopupMenu(popup);
    realinput::Pump();

    realinput::Click(panel, Point(20, 20), Qt::RightButton);
    ASSERT_EQ(frame->SkinMenu().LevelCount(), 1) << "the form's menu engine shows it";
    EXPECT_EQ(childFrame->SkinMenu().LevelCount(), 0);
    EXPECT_EQ(frame->SkinMenu().SkinData(), &skin) << "in the form's menu skin";
    realinput::Key(Qt::Key_Escape);
    EXPECT_EQ(frame->SkinMenu().LevelCount(), 0);
    EXPECT_FALSE(frame->InMenu());
    EXPECT_FALSE(static_cast<bool>(Application->OnMessage));

    realinput::Click(panel, Point(20, 20), Qt::RightButton);
    ASSERT_EQ(frame->SkinMenu().LevelCount(), 1);
    realinput::Key(Qt::Key_Down);
    realinput::Key(Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(frame->SkinMenu().LevelCount(), 0);
}

TEST_F(MDIFrameTest, CtrlF4ClosesTheActiveChild)
{
    ClickChild(children[1], CaptionPoint(children[1]));
    realinput::Key(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(form->MDIChildCount(), 2);
    EXPECT_EQ(TabChildren(), (std::vector<TForm *>{children[0], children[2]}));
    realinput::Key(Qt::Key_F4);
    realinput::Key(Qt::Key_F4, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(form->MDIChildCount(), 2) << "only Ctrl+F4 itself";
}

TEST_F(MDIFrameTest, AChildFreedWithItsSystemMenuOpenClosesTheMenuFirst)
{
    ClickChild(children[2], CaptionPoint(children[2]), Qt::RightButton);
    ASSERT_EQ(frame->SkinMenu().LevelCount(), 1);
    delete children[2];
    children.pop_back();
    EXPECT_EQ(frame->SkinMenu().LevelCount(), 0);
    EXPECT_FALSE(static_cast<bool>(Application->OnMessage));
    realinput::Pump();
}

struct MDIFrameLookTest : MDIFrameTest, testing::WithParamInterface<const char *> {};

// A press on a child's caption button once landed on the caption (the child's place was taken
// for a place on the screen) and started a move that never ended.
TEST_P(MDIFrameLookTest, AChildsCaptionButtonsMaximiseMinimiseAndRestoreIt)
{
    if (*GetParam()) LoadTheme(GetParam());
    TForm *child = children[2];  // the one on top
    TbsSkinFrame *childFrame = FindSkinFrame(child);
    child->SetBorderStyle(bsSizeable);
    childFrame->SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
    const TRect normal = child->BoundsRect();
    const TRect client = form->MDIClient()->ClientRect();

    const TPoint onMax = ObjectCentre(child, "maxbutton");
    const QPoint screen = form->Widget()->mapToGlobal(InForm(child, onMax));
    ASSERT_EQ(child->Perform(WM_NCHITTEST, 0, MAKELPARAM(screen.x(), screen.y())), HTOBJECT) << "not the caption";
    ClickChild(child, onMax);
    EXPECT_EQ(childFrame->WindowState(), kStateMaximized);
    EXPECT_EQ(child->BoundsRect(), Rect(0, 0, client.Width(), client.Height()));
    EXPECT_EQ(child->BoundsRect().TopLeft(), Point(0, 0)) << "not moved by a caption drag";

    childFrame->SetWindowState(kStateNormal);  // the user's way back is the menu bar's restore button
    ASSERT_EQ(child->BoundsRect(), normal);

    ClickChild(child, ObjectCentre(child, "minbutton"));
    EXPECT_EQ(childFrame->WindowState(), kStateMinimized);
    EXPECT_EQ(child->Height(), childFrame->GetMinHeight());
    ClickChild(child, ObjectCentre(child, "minbutton"));  // the minimised child's restore button
    EXPECT_EQ(childFrame->WindowState(), kStateNormal);
    EXPECT_EQ(child->BoundsRect(), normal);
}

INSTANTIATE_TEST_SUITE_P(DefaultAndTheme, MDIFrameLookTest, testing::Values("", "Express"),
                         [](const auto &info) { return *info.param ? std::string(info.param) : std::string("Default"); });

}  // namespace
