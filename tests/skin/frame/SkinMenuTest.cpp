// The skinned menu engine through real input: a pop-up menu of a framed form opened, walked with
// the pointer and the keys, its commands run, and the faults of closing a menu from inside its own
// handlers (freed levels, freed openers, a freed form).
#include <QTest>

#include <utility>

#include "platform/gfx/ImageList.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/kernel/Timer.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinPopupWindow.h"
#include "tests/skin/frame/FrameFixture.h"

namespace {

// A control that counts the menu notices it hears.
class TNoticeCounter : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    // Each WM_CLOSESKINMENU that reaches this control adds one, so a test can tell which opener
    // was released and how many times.
    int Closed = 0;
    int AfterDispatch = 0;
    // Keeps the two menu notices in the order they arrived, so a test can check that the close
    // notice comes before the after-dispatch one.
    std::vector<UINT> Order;

protected:
    // Counts the notice first, then hands every message to TCustomControl::Dispatch, so the
    // control still handles all its messages as usual.
    void Dispatch(TMessage &m) override
    {
        if (m.Msg == WM_CLOSESKINMENU) ++Closed;
        if (m.Msg == WM_AFTERDISPATCH) ++AfterDispatch;
        if (m.Msg == WM_CLOSESKINMENU || m.Msg == WM_AFTERDISPATCH) Order.push_back(m.Msg);
        TCustomControl::Dispatch(m);
    }
};

// Creates a child of parent, sets its caption and appends it. OnClick is set only when a handler
// is given, so an item added without one has no click handler. The item is returned so the fixture
// can keep it and change it later.
TMenuItem *AddItem(TMenuItem *parent, const std::string &caption, std::function<void()> click = {})
{
    auto *item = new TMenuItem(parent);
    item->SetCaption(caption);
    // The handler is moved into the lambda, so the item keeps its own copy after AddItem returns.
    if (click) item->OnClick = [click = std::move(click)](TObject *) { click(); };
    parent->Add(item);
    return item;
}

// Every test starts from one pop-up menu on the fixture's form, with level-0 rows 0 to 4 in this
// order: Open, Sub (holding Deep A and Deep B), a separator, a disabled row and Quit. Each handler
// appends its caption to ran, so a test can see which commands ran and in what order.
struct SkinMenuTest : FrameTest {
    TbsSkinPopupMenu *menu = nullptr;
    // These rows are kept so that tests can replace their handlers, give them children or give
    // them image indices.
    TMenuItem *open = nullptr, *sub = nullptr, *deepA = nullptr, *disabled = nullptr, *quit = nullptr;
    std::vector<std::string> ran;

    void SetUp() override
    {
        FrameTest::SetUp();
        menu = new TbsSkinPopupMenu(form);
        TMenuItem *root = menu->Items();
        open = AddItem(root, "&Open", [this] { ran.push_back("Open"); });
        sub = AddItem(root, "Sub");
        deepA = AddItem(sub, "Deep &A", [this] { ran.push_back("Deep A"); });
        AddItem(sub, "Deep B", [this] { ran.push_back("Deep B"); });
        // A caption of "-" makes the separator row, which arrows and clicks are expected to pass
        // over.
        AddItem(root, "-");
        disabled = AddItem(root, "Disabled", [this] { ran.push_back("Disabled"); });
        disabled->SetEnabled(false);
        quit = AddItem(root, "&Quit", [this] { ran.push_back("Quit"); });
        // The form is shown and active before any test opens the menu.
        ShowActive();
    }

    // The levels live in the frame's menu engine, not in the menu component, so tests read level
    // counts, waits and timers through it.
    TbsSkinMenu &Engine() const { return frame->SkinMenu(); }
    TbsSkinPopupWindow *Level(int i) const { return Engine().Level(i); }

    // The pointer moved onto a row of an open level, as the user moves it.
    void HoverRow(TbsSkinPopupWindow *level, int row)
    {
        // Aims at the centre of the row's ObjectRect in the level's own coordinates. For example,
        // a rect of (2, 2, 100, 22) gives the point (51, 12).
        const TRect r = level->Row(row)->ObjectRect;
        const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        // The global cursor is placed there as well as the move being sent to the level's window.
        // The pump lets the engine handle the move before the caller asserts.
        QCursor::setPos(level->Widget()->mapToGlobal(p));
        QTest::mouseMove(level->Widget()->windowHandle(), p);
        realinput::Pump();
    }
    void ClickRow(TbsSkinPopupWindow *level, int row)
    {
        // Hovering first makes the row hot before the press, as it would be when a user clicks it.
        HoverRow(level, row);
        const TRect r = level->Row(row)->ObjectRect;
        QTest::mouseClick(level->Widget()->windowHandle(), Qt::LeftButton, {},
                          QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        realinput::Pump();
    }
    std::vector<std::string> Captions(TbsSkinPopupWindow *level) const
    {
        std::vector<std::string> out;
        // Captions are read exactly as given, with their ampersands, which is why tests expect
        // "&Open".
        for (int i = 0; i < level->RowCount(); ++i) out.push_back(level->Row(i)->MenuItem->Caption());
        return out;
    }
};

TEST_F(SkinMenuTest, PopupShowsOneLevelOfVisibleRowsWithTheFirstChoosableRowHot)
{
    // The point passed to Popup becomes the level's top-left corner, as the Left and Top checks
    // below show.
    menu->Popup(400, 300);
    ASSERT_EQ(Engine().LevelCount(), 1);
    TbsSkinPopupWindow *level = Level(0);
    EXPECT_TRUE(level->Widget()->isVisible());
    EXPECT_EQ(Captions(level), (std::vector<std::string>{"&Open", "Sub", "-", "Disabled", "&Quit"}));
    EXPECT_EQ(level->ActiveItem, 0);
    EXPECT_EQ(level->Left(), 400);
    EXPECT_EQ(level->Top(), 300);
    // The built-in look: 20 per row, 4 for the separator, 4 of frame.
    EXPECT_EQ(level->Height(), 4 * 20 + 4 + 4);
    EXPECT_TRUE(frame->InMenu());
}

TEST_F(SkinMenuTest, ArrowsSkipSeparatorsAndDisabledRowsAndEnterRunsTheCommandAfterTheMenuClosed)
{
    bool closedFirst = false;
    // Records whether the engine had already closed every level and gone inactive when the command
    // ran, which shows that the command runs after the close.
    quit->OnClick = [&](TObject *) { closedFirst = Engine().LevelCount() == 0 && !Engine().Active(); };
    menu->Popup(400, 300);
    realinput::Key(Qt::Key_Down);  // Sub
    realinput::Key(Qt::Key_Down);  // past "-" and "Disabled" to Quit
    // Row 4 is Quit. The separator at row 2 and the disabled row at row 3 were skipped.
    EXPECT_EQ(Level(0)->ActiveItem, 4);
    realinput::Key(Qt::Key_Down);  // nothing below: stays
    EXPECT_EQ(Level(0)->ActiveItem, 4);
    realinput::Key(Qt::Key_Return);
    EXPECT_TRUE(closedFirst);
    EXPECT_EQ(Engine().LevelCount(), 0);
    EXPECT_FALSE(frame->InMenu());
    // Pumping lets the deferred free of the closed level run.
    realinput::Pump();
    EXPECT_EQ(Engine().PendingFreeCount(), 0);  // the closed level is freed once the handler is done
}

TEST_F(SkinMenuTest, RightOpensTheSubMenuAtOnceAndEscBacksOutLevelByLevel)
{
    menu->Popup(400, 300);
    realinput::Key(Qt::Key_Down);
    realinput::Key(Qt::Key_Right);
    ASSERT_EQ(Engine().LevelCount(), 2);
    // Down marks the row whose sub-level is open, and it is cleared when that sub-level closes.
    EXPECT_TRUE(Level(0)->Row(1)->Down);
    EXPECT_EQ(Level(1)->Left(), Level(0)->Left() + Level(0)->Row(1)->ObjectRect.Right + 1);  // beside its row
    realinput::Key(Qt::Key_Escape);
    EXPECT_EQ(Engine().LevelCount(), 1);
    EXPECT_FALSE(Level(0)->Row(1)->Down);
    realinput::Key(Qt::Key_Escape);
    EXPECT_EQ(Engine().LevelCount(), 0);
    EXPECT_FALSE(frame->InMenu());
}

TEST_F(SkinMenuTest, AnAcceleratorRunsItsRowAndLettersReachTheDeepestLevel)
{
    menu->Popup(400, 300);
    realinput::Key(Qt::Key_Down);
    realinput::Key(Qt::Key_Right);
    // A matches the accelerator of "Deep &A" on level 1, the deepest open level. Running that
    // command closes both levels.
    realinput::Key(Qt::Key_A);
    EXPECT_EQ(ran, (std::vector<std::string>{"Deep A"}));
    EXPECT_EQ(Engine().LevelCount(), 0);
}

TEST_F(SkinMenuTest, HoveringARowWithChildrenOpensItAfterTheDelayAndLeavingCancelsTheWait)
{
    menu->Popup(400, 300);
    HoverRow(Level(0), 1);
    // Hovering a row that has children records it as the wait item and arms the 500 ms sub-menu
    // timer.
    EXPECT_EQ(Engine().WaitItem(), Level(0)->Row(1));
    EXPECT_TRUE(Engine().SubMenuTimer()->Enabled());
    EXPECT_EQ(Engine().SubMenuTimer()->Interval(), 500u);
    HoverRow(Level(0), 0);  // left before the delay
    EXPECT_EQ(Engine().WaitItem(), nullptr);
    EXPECT_FALSE(Engine().SubMenuTimer()->Enabled());
    HoverRow(Level(0), 1);
    // The tick is called directly instead of waiting 500 ms, so the test does not depend on
    // timing.
    Engine().SubMenuTimerTick();  // the delay has passed
    ASSERT_EQ(Engine().LevelCount(), 2);
    // Row 1 of the sub-level is Deep B.
    ClickRow(Level(1), 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"Deep B"}));
}

TEST_F(SkinMenuTest, ClicksOnASeparatorOrADisabledRowRunNothing)
{
    menu->Popup(400, 300);
    // Row 2 is the separator and row 3 is the disabled row. Clicking them runs nothing and leaves
    // the level open.
    ClickRow(Level(0), 2);
    ClickRow(Level(0), 3);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(Engine().LevelCount(), 1);
    ClickRow(Level(0), 0);
    EXPECT_EQ(ran, (std::vector<std::string>{"Open"}));
}

TEST_F(SkinMenuTest, TheSubMenuWaitEndsWhenTheLevelHoldingItsRowCloses)
{
    menu->Popup(400, 300);
    realinput::Key(Qt::Key_Down);
    realinput::Key(Qt::Key_Right);  // level 1 open, its first row hot
    TMenuItem *deeper = AddItem(deepA, "Deepest");
    (void)deeper;
    HoverRow(Level(1), 0);  // "Deep A" now has children: its wait starts on level 1
    EXPECT_EQ(Engine().WaitItem(), Level(1)->Row(0));
    // The wait item is a row of level 1, so closing that level must clear the wait and stop the
    // timer.
    realinput::Key(Qt::Key_Escape);  // level 1 closes
    EXPECT_EQ(Engine().WaitItem(), nullptr);
    EXPECT_FALSE(Engine().SubMenuTimer()->Enabled());
}

// The command frees the form that owns the frame, the menu engine and every level: nothing of
// them may be touched after the handler returns (AddressSanitizer reports it otherwise).
TEST_F(SkinMenuTest, ACommandThatFreesTheWholeFormLeavesNothingDangling)
{
    // The handler is freed with the form, so it takes what it needs before.
    quit->OnClick = [this](TObject *) { delete std::exchange(form, nullptr); };
    menu->Popup(400, 300);
    ClickRow(Level(0), 4);
    realinput::Pump();
    // form is null only if the handler ran, which confirms that the click reached Quit.
    EXPECT_EQ(form, nullptr);
}

TEST_F(SkinMenuTest, AKeyThatRunsACommandFreeingTheMenuComponentIsSafe)
{
    // The menu component is deleted from inside its own key handling; Q is Quit's accelerator.
    // After this, only the engine, which belongs to the frame, is read.
    quit->OnClick = [&](TObject *) { delete menu; };
    menu->Popup(400, 300);
    realinput::Key(Qt::Key_Q);
    realinput::Pump();
    EXPECT_EQ(Engine().LevelCount(), 0);
}

TEST_F(SkinMenuTest, TheOpenerHearsTheCloseBeforeTheDispatchNotice)
{
    // The opener belongs to the form and is parented to it, so it is a live control that receives
    // the menu's notices.
    auto *opener = new TNoticeCounter(form);
    opener->SetParent(form);
    // Opening from a control makes that control the engine's PopupCtrl, and it receives the close
    // and after-dispatch notices.
    menu->PopupFromRect2(opener, Rect(400, 300, 450, 320), false);
    ClickRow(Level(0), 0);
    EXPECT_EQ(opener->Order, (std::vector<UINT>{WM_CLOSESKINMENU, WM_AFTERDISPATCH}));
}

TEST_F(SkinMenuTest, AnOpenerFreedWhileItsMenuIsOpenClosesTheMenuAndHearsNothing)
{
    auto *opener = new TNoticeCounter(form);
    opener->SetParent(form);
    menu->PopupFromRect2(opener, Rect(400, 300, 450, 320), false);
    ASSERT_EQ(Engine().LevelCount(), 1);
    // Deleting the opener while its menu is open must close every level, clear PopupCtrl and end
    // menu mode. The pump that follows runs any deferred work after the opener has gone.
    delete opener;
    EXPECT_EQ(Engine().LevelCount(), 0);
    EXPECT_EQ(Engine().PopupCtrl(), nullptr);
    EXPECT_FALSE(frame->InMenu());
    realinput::Pump();
}

TEST_F(SkinMenuTest, ReopeningReleasesTheOldOpenerAndAnEmptyMenuReleasesItsOwnAtOnce)
{
    auto *first = new TNoticeCounter(form);
    auto *second = new TNoticeCounter(form);
    first->SetParent(form);
    second->SetParent(form);
    menu->PopupFromRect2(first, Rect(400, 300, 450, 320), false);
    menu->PopupFromRect2(second, Rect(500, 300, 550, 320), false);
    // Opening again from second releases first, with one close notice, before second takes over.
    // second hears nothing yet.
    EXPECT_EQ(first->Closed, 1);
    EXPECT_EQ(second->Closed, 0);
    EXPECT_EQ(Engine().PopupCtrl(), second);
    realinput::Key(Qt::Key_Escape);
    // Escape closes the only level, so second now gets its close notice.
    EXPECT_EQ(second->Closed, 1);

    // An empty menu opens no level, but it still releases its opener at once. That is why first's
    // count reaches 2 and the engine stays inactive.
    auto *empty = new TbsSkinPopupMenu(form);
    empty->PopupFromRect2(first, Rect(400, 300, 450, 320), false);
    EXPECT_EQ(first->Closed, 2);
    EXPECT_FALSE(Engine().Active());
    EXPECT_FALSE(frame->InMenu());
}

TEST_F(SkinMenuTest, OnMenuCloseFiresOnceAndIsNotKeptForTheNextPopup)
{
    int closes = 0;
    menu->OnMenuClose = [&](TObject *) { ++closes; };
    menu->Popup(400, 300);
    realinput::Key(Qt::Key_Escape);
    // OnMenuClose fired exactly once for the one close.
    EXPECT_EQ(closes, 1);
    // With the handler cleared, the next close must call nothing, so the count stays at 1.
    menu->OnMenuClose = nullptr;
    menu->Popup(400, 300);
    realinput::Key(Qt::Key_Escape);
    EXPECT_EQ(closes, 1);
}

TEST_F(SkinMenuTest, ALongMenuScrollsWithinTheWorkArea)
{
    // With 5 + 60 = 65 rows at 20 each, the level would need 1300 pixels. It is therefore cut to
    // the 760-high work area, moved up to top 0, and switched to scroll mode.
    for (int i = 0; i < 60; ++i) AddItem(menu->Items(), "Row " + std::to_string(i));
    menu->Popup(400, 300);
    TbsSkinPopupWindow *level = Level(0);
    EXPECT_TRUE(level->ScrollMode());
    EXPECT_EQ(level->Height(), 760);
    EXPECT_EQ(level->Top(), 0);
    EXPECT_LT(level->VisibleCount, level->RowCount());
    realinput::Key(Qt::Key_Up);  // from the first row up: wraps to the last, scrolled into view
    EXPECT_EQ(level->ActiveItem, level->RowCount() - 1);
    EXPECT_TRUE(level->Row(level->RowCount() - 1)->Visible);
}

TEST_F(SkinMenuTest, MaxMenuItemsInWindowLimitsTheLevelAndScrolls)
{
    // Limiting a level to 2 rows gives 2 * 20 + 24 = 64 pixels of height, and the remaining rows
    // scroll.
    Engine().MaxMenuItemsInWindow = 2;
    menu->Popup(400, 300);
    EXPECT_TRUE(Level(0)->ScrollMode());
    EXPECT_EQ(Level(0)->Height(), 2 * 20 + 24);
}

TEST_F(SkinMenuTest, TheMenuClosesWhenTheFormIsPressedOrMoved)
{
    menu->Popup(400, 300);
    // A button press delivered straight to the form must close the menu and end menu mode.
    form->Perform(WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ(Engine().LevelCount(), 0);
    EXPECT_FALSE(frame->InMenu());
    menu->Popup(400, 300);
    // Moving the form by 10 pixels must also close the menu.
    form->SetLeft(form->Left() + 10);
    EXPECT_EQ(Engine().LevelCount(), 0);
}

TEST_F(SkinMenuTest, ThePopupMenuShowsNothingWithoutASkinnedFrame)
{
    // This form has no skinned frame, so Popup must not show anything through the fixture frame's
    // engine, which stays inactive.
    auto *bare = new TForm(Application);
    auto *orphan = new TbsSkinPopupMenu(bare);
    AddItem(orphan->Items(), "x");
    orphan->Popup(10, 10);
    EXPECT_FALSE(Engine().Active());
}


// Returns the first menu-item descriptor in the theme's object list, or nullptr if the theme has
// none.
TbsDataSkinMenuItem *MenuItemDescriptor(TbsSkinData &skin)
{
    for (const auto &object : skin.ObjectList)
        if (auto *d = dynamic_cast<TbsDataSkinMenuItem *>(object.get())) return d;
    return nullptr;
}

TEST_F(SkinMenuTest, AThemesRowsAndWindowComeFromItsDescriptors)
{
    TbsSkinData skin(nullptr);
    ASSERT_TRUE(skin.LoadFromFile(ThemeIni("Express")));
    menu->SetSkinData(&skin);
    menu->Popup(400, 300);
    TbsSkinPopupWindow *level = Level(0);
    ASSERT_TRUE(level->SkinLook());
    const TbsDataSkinMenuItem *d = MenuItemDescriptor(skin);
    // Ordinary rows take their height from the descriptor's SkinRect and the separator at row 2
    // takes its height from DividerRect. The items area starts at the skin's PopupWindow client
    // left.
    EXPECT_EQ(level->Row(0)->ObjectRect.Height(), d->SkinRect.Height());
    EXPECT_EQ(level->Row(2)->ObjectRect.Height(), d->DividerRect.Height());
    EXPECT_EQ(level->ItemsRect.Left, skin.PopupWindow.ClientRect.Left);
    // The level is closed while skin, a local, still exists.
    realinput::Key(Qt::Key_Escape);
}

// A "menuitem" whose picture index points nowhere counts as absent: the rows take the built-in look
// instead of zero heights, and the skin itself is left as it was loaded.
TEST_F(SkinMenuTest, AMenuItemDescriptorWithoutAPictureGivesTheBuiltInLookAndLeavesTheSkinAlone)
{
    TbsSkinData skin(nullptr);
    ASSERT_TRUE(skin.LoadFromFile(ThemeIni("Express")));
    TbsDataSkinMenuItem *d = MenuItemDescriptor(skin);
    ASSERT_NE(d, nullptr);
    d->ActivePictureIndex = 999;
    // The rects are saved before the popup, so the checks afterwards show that the engine did not
    // rewrite the descriptor.
    const TRect skinRect = d->SkinRect, activeRect = d->ActiveSkinRect;
    menu->SetSkinData(&skin);
    menu->Popup(400, 300);
    TbsSkinPopupWindow *level = Level(0);
    EXPECT_FALSE(level->SkinLook());
    EXPECT_EQ(level->Row(0)->ObjectRect.Height(), 20);
    EXPECT_EQ(d->SkinRect, skinRect);
    EXPECT_EQ(d->ActiveSkinRect, activeRect);
    realinput::Key(Qt::Key_Escape);
}

TEST_F(SkinMenuTest, TheFramesMenuSettingsReachItsEngine)
{
    // The frame's row height of 26 replaces the built-in 20, and its skin-font setting is copied
    // into the engine.
    frame->SetDefMenuItemHeight(26);
    frame->UseSkinFontInMenu = false;
    menu->Popup(400, 300);
    EXPECT_EQ(Level(0)->Row(0)->ObjectRect.Height(), 26);
    EXPECT_FALSE(Engine().UseSkinFont);
}

TEST_F(SkinMenuTest, AltSpaceOpensTheSystemMenuUnderItsButtonUnlessTheButtonIsOff)
{
    frame->SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
    // With the system-menu icon on, Alt+Space opens one level whose first row is the item named
    // BSF_MINITEM.
    realinput::Key(Qt::Key_Space, Qt::AltModifier);
    ASSERT_EQ(Engine().LevelCount(), 1);
    EXPECT_EQ(Level(0)->Row(0)->MenuItem->Name(), "BSF_MINITEM");
    realinput::Key(Qt::Key_Escape);
    frame->SetDisableSystemMenu(true);
    // With the system menu disabled, the same keys open no level.
    realinput::Key(Qt::Key_Space, Qt::AltModifier);
    EXPECT_EQ(Engine().LevelCount(), 0);
}


// A theme switch run from a skinned menu replaces the skin the menu was drawn from while its levels
// wait to be freed.
TEST_F(SkinMenuTest, ACommandThatSwitchesTheThemeOfItsOwnMenu)
{
    // The skin serves both the frame and its menus, so menu levels are drawn from the same data
    // that the commands reload.
    TbsSkinData skin(form);
    ASSERT_TRUE(skin.LoadFromFile(ThemeIni("Mac")));
    frame->SetSkinData(&skin);
    frame->MenusSkinData = &skin;
    // Quit and Open each reload the theme while their just-closed levels wait to be freed. Each
    // following pump frees them after the swap.
    quit->OnClick = [&](TObject *) { ASSERT_TRUE(skin.LoadFromFile(ThemeIni("Express"))); };
    open->OnClick = [&](TObject *) { ASSERT_TRUE(skin.LoadFromFile(ThemeIni("Mac"))); };
    menu->Popup(400, 300);
    realinput::Key(Qt::Key_Q);
    realinput::Pump();
    menu->Popup(400, 300);
    // Return runs the hot first row, Open.
    realinput::Key(Qt::Key_Return);
    realinput::Pump();
    // Deep A sits on the sub-level, so here two closed levels wait to be freed across the reload.
    deepA->OnClick = [&](TObject *) { ASSERT_TRUE(skin.LoadFromFile(ThemeIni("Express"))); };
    menu->Popup(400, 300);
    realinput::Key(Qt::Key_Down);
    realinput::Key(Qt::Key_Right);
    realinput::Key(Qt::Key_Return);
    realinput::Pump();
    // The frame is detached from skin before the local skin goes away.
    frame->SetSkinData(nullptr);
    frame->MenusSkinData = nullptr;
}


// Grabs the level's widget and scans the row's ObjectRect, with Right and Bottom exclusive, for an
// exact colour match. It returns true at the first match.
bool RowShows(TbsSkinPopupWindow *level, int row, QColor colour)
{
    const QImage shot = level->Widget()->grab().toImage();
    const TRect r = level->Row(row)->ObjectRect;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (shot.pixelColor(x, y) == colour) return true;
    return false;
}

// Rows show their pictures from the menu's image list, at every level and in both looks, and the
// glyph column widens to the list's images.
TEST_F(SkinMenuTest, RowsShowTheirImagesFromTheMenusImageListInBothLooks)
{
    // Two solid 20x20 images: red at index 0 and blue at index 1.
    TImageList images(20, 20);
    for (const QColor &colour : {QColor(Qt::red), QColor(Qt::blue)}) {
        TBitmap picture(20, 20);
        picture.Canvas().Brush.Color = RGB(colour.red(), colour.green(), colour.blue());
        picture.Canvas().FillRect(Rect(0, 0, 20, 20));
        images.Add(picture);
    }
    menu->Images = &images;
    // Quit is row 4 of level 0 and shows red; Deep A is row 0 of level 1 and shows blue.
    quit->ImageIndex = 0;
    deepA->ImageIndex = 1;
    disabled->ImageIndex = 7;  // names no image: no glyph, no fault
    TbsSkinData skin(nullptr);
    ASSERT_TRUE(skin.LoadFromFile(ThemeIni("Express")));
    // The loop makes one pass with no skin, which is the built-in look, and one pass with Express.
    for (TbsSkinData *theme : {static_cast<TbsSkinData *>(nullptr), &skin}) {
        menu->SetSkinData(theme);
        menu->Popup(400, 300);
        TbsSkinPopupWindow *level = Level(0);
        // The glyph column is 25 pixels wide for the list's 20-pixel images.
        EXPECT_EQ(level->GlyphWidth, 25);
        EXPECT_TRUE(RowShows(level, 4, Qt::red)) << (theme ? "skin" : "built-in");
        // Open, row 0, has no image, so no red may show there.
        EXPECT_FALSE(RowShows(level, 0, Qt::red));
        // Down moves to Sub and Right opens its level, so the sub-level's glyphs can be checked.
        realinput::Key(Qt::Key_Down);
        realinput::Key(Qt::Key_Right);
        ASSERT_EQ(Engine().LevelCount(), 2);
        EXPECT_TRUE(RowShows(Level(1), 0, Qt::blue)) << "a sub-level finds the menu's list";
        // Both levels are closed, so the next pass starts with none open.
        realinput::Key(Qt::Key_Escape);
        realinput::Key(Qt::Key_Escape);
        ASSERT_EQ(Engine().LevelCount(), 0);
    }
}

}  // namespace
