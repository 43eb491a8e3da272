// The skinned tray icon through the scripted notification area: a click told from a double click
// by the double-click time, a press held past it, the callback switched off, the tip, the icon index
// kept inside its list and cycling, minimising to the tray and the double click that restores, the
// skinned menu on a right click, and the hooks it shares with the frame let go in either order.
#include <QImage>
#include <QTest>

#include "platform/gfx/ImageList.h"
#include "platform/ui/kernel/WindowProcHook.h"
#include "platform/ui/menus/Menus.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinPopupWindow.h"
#include "tests/skin/frame/TrayFixture.h"

namespace {

// A 16x16 image filled with one colour; the tests tell images apart by comparing the colour of
// pixel (0, 0).
QImage Filled(Qt::GlobalColor colour)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// Each handler appends a word to `events`, so every test compares the exact order of reports; the
// handlers are set before ShowActive so the form is already on screen when the first message
// comes.
struct TrayIconTest : TrayFixture {
    void SetUp() override
    {
        TrayFixture::SetUp();
        tray->OnClick = [this](TObject *) { events.push_back("click"); };
        tray->OnDblClick = [this](TObject *) { events.push_back("double"); };
        tray->OnMouseDown = [this](TObject *, TMouseButton b, TShiftState, int, int) {
            // Any button other than the left one is reported as "right down".
            events.push_back(b == mbLeft ? "down" : "right down");
        };
        ShowActive();
    }
    // Hands a raw notification message to the icon directly, with `mouse` as its LParam, without
    // going through the scripted notification area.
    void Message(LPARAM mouse)
    {
        TMessage m;
        m.Msg = WM_TRAYICONNOTIFY;
        m.LParam = mouse;
        tray->HandleIconMessage(m);
    }
};

// A click reports only "down" at first and starts the click timer; the tick then reports "click".
// A click followed by a double click before the tick reports a single "down" and "double", and the
// tick after it adds nothing, so the double click dropped the pending click.
TEST_F(TrayIconTest, AClickIsReportedOnceTheDoubleClickTimeHasPassedAndADoubleClickOnlyAsOne)
{
    script.Click();
    EXPECT_EQ(events, (std::vector<std::string>{"down"})) << "no click before the double-click time";
    ASSERT_TRUE(tray->ClickTimerRunning());
    // Calling the timer procedure directly stands for the double-click time running out, so the
    // test never waits in real time.
    tray->ClickTimerProc();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "click"}));

    events.clear();
    script.Click();
    script.DoubleClick();
    tray->ClickTimerProc();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "double"}));

    events.clear();
    tray->ClickTimerProc();  // a stray tick reports nothing
    EXPECT_TRUE(events.empty());
}

// A tick while the press is still held reports nothing more than "down". The release then reports
// the click at once, and a later tick leaves the count at 2.
TEST_F(TrayIconTest, APressHeldPastTheDoubleClickTimeClicksAtRelease)
{
    Message(0x201);
    tray->ClickTimerProc();
    EXPECT_EQ(events, (std::vector<std::string>{"down"}));
    Message(0x202);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "click"}));
    tray->ClickTimerProc();
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TrayIconTest, SwitchedOffItReportsNothingButTheIconStays)
{
    // With the callback off, clicks, a double click, a right click and a tick all report nothing,
    // yet the script still shows the icon.
    tray->Enabled = false;
    script.Click();
    script.DoubleClick();
    script.RightClick();
    tray->ClickTimerProc();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(script.Visible());
}

TEST_F(TrayIconTest, TheTipIsTheHintCutToItsLengthOrNothing)
{
    // Two cases show the cut: 200 letters become 127, and 126 letters followed by one multi-byte
    // character give only the 126 letters. So the limit counts bytes, and a character that would
    // cross it is dropped whole rather than split.
    struct Case { std::string hint; bool show; std::string tip; };
    const std::string longHint(200, 'h');
    for (const Case &c : {Case{"Mossbrook", true, "Mossbrook"}, Case{longHint, true, std::string(127, 'h')},
                          Case{"Mossbrook", false, ""}, Case{std::string(63, 'a') + "备忘录", true,
                                                             std::string(63, 'a') + "备忘录"},
                          Case{std::string(126, 'a') + "备", true, std::string(126, 'a')}}) {
        tray->SetShowHint(c.show);
        tray->SetHint(c.hint);
        EXPECT_EQ(tray->Tip(), c.tip) << c.hint.size();
        EXPECT_EQ(script.Hint(), c.tip);
    }
}

TEST_F(TrayIconTest, TheIndexStaysInsideTheListAndCyclingWrapsAround)
{
    // With an empty list, index 4 falls back to 0, the shown image is left alone, and a cycle tick
    // stays at 0. With three images, 1 is kept, 7 is held to the last index 2, and -3 to 0.
    TImageList images(16, 16);
    for (Qt::GlobalColor c : {Qt::red, Qt::green, Qt::blue}) images.AddImage(Filled(c));
    const QImage before = tray->Icon().Native();
    TImageList none(16, 16);
    tray->SetIconList(&none);
    tray->SetIconIndex(4);
    EXPECT_EQ(tray->IconIndex(), 0);
    EXPECT_EQ(tray->Icon().Native(), before) << "with no images there is no image to take";
    tray->CycleTimerProc();
    EXPECT_EQ(tray->IconIndex(), 0);

    tray->SetIconList(&images);
    struct Case { int set; int kept; };
    for (const Case &c : {Case{1, 1}, Case{7, 2}, Case{-3, 0}}) {
        tray->SetIconIndex(c.set);
        EXPECT_EQ(tray->IconIndex(), c.kept) << c.set;
        EXPECT_EQ(tray->Icon().Native().pixelColor(0, 0), images.Image(c.kept).pixelColor(0, 0)) << c.set;
    }

    std::vector<int> next;
    tray->OnCycle = [&](TObject *, int n) { next.push_back(n); };
    // Switching cycling on puts the index back at 0. Four ticks then report 1, 2, 0, 1, wrapping
    // after the last image. The icon shows red (image 0) because each tick shows the current image
    // before moving on.
    tray->SetCycleIcons(true);
    EXPECT_EQ(tray->IconIndex(), 0);
    for (int i = 0; i < 4; ++i) tray->CycleTimerProc();
    EXPECT_EQ(next, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(tray->IconIndex(), 1);
    EXPECT_EQ(tray->Icon().Native().pixelColor(0, 0), QColor(Qt::red)) << "the step shows the image it started on";
    // Detaches the local list before it goes out of scope at the end of the test.
    tray->SetIconList(nullptr);
}

TEST_F(TrayIconTest, AFreedIconListIsLetGoAndCyclingGoesOnWithoutIt)
{
    auto *images = new TImageList(16, 16);
    for (Qt::GlobalColor c : {Qt::red, Qt::green}) images->AddImage(Filled(c));
    tray->SetIconList(images);
    tray->SetCycleIcons(true);
    tray->CycleTimerProc();
    delete images;
    EXPECT_EQ(tray->IconList(), nullptr);
    tray->CycleTimerProc();
    tray->SetIconIndex(1);
    EXPECT_EQ(tray->IconIndex(), 0);
    EXPECT_EQ(tray->Icon().Native().pixelColor(0, 0), QColor(Qt::red)) << "the icon it last showed stays";
}

// The preview is for a program being designed; at run time the icon shows as IconVisible says.
TEST_F(TrayIconTest, ThePreviewIsKeptButLeavesTheIconAsIconVisibleSays)
{
    // Preview starts off; while it is on, an icon that IconVisible hides stays hidden in the
    // script, and once it is off the icon shows.
    EXPECT_FALSE(tray->DesignPreview());
    tray->SetIconVisible(false);
    tray->SetDesignPreview(true);
    EXPECT_TRUE(tray->DesignPreview());
    EXPECT_FALSE(script.Visible());
    tray->SetIconVisible(true);
    tray->SetDesignPreview(false);
    EXPECT_TRUE(script.Visible());
}

TEST_F(TrayIconTest, MinimisingHidesToTheTrayAndADoubleClickRestores)
{
    // The handler is replaced so that a double click calls ShowMainForm.
    tray->OnDblClick = [this](TObject *) { tray->ShowMainForm(); };
    realinput::SetWindowState(form, Qt::WindowMinimized);
    EXPECT_FALSE(form->Visible());
    EXPECT_TRUE(script.Visible());

    script.DoubleClick();
    // Pumping lets the restore's queued events arrive before both the form and its Qt widget are
    // checked.
    realinput::Pump();
    EXPECT_TRUE(form->Visible());
    EXPECT_TRUE(form->Widget()->isVisible());
    EXPECT_NE(form->WindowState(), wsMinimized);
}

TEST_F(TrayIconTest, WithNoNotificationAreaMinimisingLeavesTheWindowWithinReach)
{
    script.SetHostAvailable(false);
    realinput::SetWindowState(form, Qt::WindowMinimized);
    EXPECT_TRUE(form->Visible()) << "nothing could bring it back from a missing tray";
}

TEST_F(TrayIconTest, ARightClickOpensTheSkinnedMenuAndADoubleClickChoosesItsDefault)
{
    auto *menu = new TbsSkinPopupMenu(form);
    std::vector<std::string> ran;
    for (const char *caption : {"Show", "Quit"}) {
        auto *item = new TMenuItem(menu->Items());
        item->SetCaption(caption);
        item->OnClick = [&ran, caption](TObject *) { ran.push_back(caption); };
        menu->Items()->Add(item);
    }
    menu->Items()->Items(0)->Default = true;
    tray->SetPopupMenu(menu);
    // The cursor override fixes where the menu opens, which the Left() check relies on.
    SetCursorPosOverride(Point(700, 500));

    int nulls = 0;
    // The hook only counts WM_NULL messages to the form and passes every message on to the
    // previous handler, so the form behaves as before.
    TWindowProcHook watch(*form, [&](TMessage &m) {
        if (m.Msg == WM_NULL) ++nulls;
        watch.CallPrevious(m);
    });
    script.RightClick();
    EXPECT_EQ(events, (std::vector<std::string>{"right down"}));
    ASSERT_EQ(frame->SkinMenu().LevelCount(), 1);
    realinput::Pump();
    EXPECT_EQ(nulls, 1) << "a message of its own follows the menu to the form";
    TbsSkinPopupWindow *level = frame->SkinMenu().Level(0);
    EXPECT_EQ(menu->PopupComponent, tray);
    EXPECT_EQ(level->Left(), 700);
    const TRect r = level->Row(1)->ObjectRect;
    const QPoint at((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    QTest::mouseMove(level->Widget()->windowHandle(), at);
    QTest::mouseClick(level->Widget()->windowHandle(), Qt::LeftButton, {}, at);
    realinput::Pump();
    EXPECT_EQ(ran, (std::vector<std::string>{"Quit"}));

    script.DoubleClick();
    EXPECT_EQ(ran, (std::vector<std::string>{"Quit", "Show"}));
    // Deleting the menu clears the tray's PopupMenu(), so the right click after it finds nothing
    // to open.
    delete menu;
    EXPECT_EQ(tray->PopupMenu(), nullptr);
    script.RightClick();  // nothing to open
}

TEST_F(TrayIconTest, FrameAndTrayLetGoOfTheFormAndTheApplicationInEitherOrder)
{
    // `previous` counts calls to the application's own OnMinimize handler. That handler is set
    // only after the fixture's icon is gone, so the icons made later must hand it back when they
    // go.
    int previous = 0;
    delete tray;
    Application->OnMinimize = [&](TObject *) { ++previous; };
    // Two icons on the same form are freed once in creation order and once in reverse.
    for (bool trayFirst : {true, false}) {
        auto *second = new TbsTrayIcon(form);
        auto *third = new TbsTrayIcon(form);
        if (trayFirst) {
            delete second;
            delete third;
        } else {
            delete third;
            delete second;
        }
    }
    auto *icon = new TbsTrayIcon(form);
    delete frame;  // the frame hooked the form first and goes first
    frame = nullptr;
    // The show message reaches the form after the frame is gone, while the icon is still hooked.
    form->Perform(WM_SHOWWINDOW, 1, 0);
    delete icon;
    Application->Minimize();
    EXPECT_EQ(previous, 1) << "the application's own handler is back";
    EXPECT_TRUE(form->Visible()) << "no tray icon hid the form";
    // The handler captures the local counter, so it is cleared before the test returns. `tray` is
    // set to null because its icon was already deleted.
    Application->Restore();
    Application->OnMinimize = nullptr;
    tray = nullptr;
}

} // namespace
