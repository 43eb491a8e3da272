// Caption buttons that carry a menu of the program's own, under the user's pointer, in a skin built
// here with each look a distinct colour: a plain button pops its menu up on the press (below or
// above itself, or a whole skinned pop-up menu) and stays down until the menu closes; an animated
// button of the program's own pops its menu up on the release and afterwards runs back to its
// first frame. The caption buttons' default hints come by command.
#include <QImage>
#include <QPainter>

#include "platform/gfx/Color.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/menus/Menus.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinPopupWindow.h"
#include "tests/skin/data/SkinFixture.h"
#include "tests/skin/frame/FrameFixture.h"

namespace {

const QRgb kFrame = qRgb(128, 128, 128);
const QRgb kNormal = qRgb(200, 0, 0);
const QRgb kHot = qRgb(0, 200, 0);
const QRgb kDown = qRgb(0, 0, 200);
const QRgb kAnimateDown = qRgb(200, 200, 0);
const QRgb kCells[4] = {qRgb(10, 20, 30), qRgb(40, 50, 60), qRgb(70, 80, 90), qRgb(100, 110, 120)};

TColor ColorOf(QRgb rgb) { return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

// A frame skin of a plain button with a normal, hot and pressed look ("menubutton", in the frame
// picture's top-left corner), an animated button of the program's own ("custom", four frames and a
// pressed look), an animated picture with a command but no button style ("spinner") and a close
// button.
void WriteButtonsSkin(const SkinFolder &folder)
{
    QImage frame(200, 60, QImage::Format_RGB32);
    frame.fill(QColor(kFrame));
    QPainter f(&frame);
    f.fillRect(10, 6, 20, 20, QColor(kNormal));
    f.end();
    folder.WritePicture("frame.bmp", frame);
    QImage objects(200, 100, QImage::Format_RGB32);
    objects.fill(Qt::white);
    QPainter o(&objects);
    o.fillRect(0, 0, 20, 20, QColor(kHot));
    o.fillRect(20, 0, 20, 20, QColor(kDown));
    for (int i = 0; i < 4; ++i) o.fillRect(20 * i, 40, 20, 20, QColor(kCells[i]));  // side by side
    o.fillRect(0, 70, 20, 20, QColor(kAnimateDown));
    o.end();
    folder.WritePicture("objects.bmp", objects);
    folder.WriteIni("[VERSION]\nskinname=Buttons\n"
                    "[PICTURES]\npicture=frame.bmp\nactivepicturescount=1\n0=objects.bmp\n"
                    "[FORMINFO]\nlefttoppoint=40,30\nrighttoppoint=160,30\nleftbottompoint=40,56\n"
                    "rightbottompoint=160,56\nclientrect=4,30,196,56\nbuttonsrect=150,6,196,26\n"
                    "captionrect=40,6,140,26\nbuttonsoffset=2\nborderwidth=3\n"
                    "[SKINOBJECTS]\ncount=4\n0=menubutton:button\n1=custom:animate\n2=spinner:animate\n"
                    "3=closebutton:stdbutton\n"
                    "[SKINCONTROLS]\ncount=0\n"
                    "[menubutton]\nskinrectinapicture=0\nskinrect=10,6,30,26\nactivepictureindex=0\n"
                    "activeskinrect=0,0,20,20\ndownrect=20,0,40,20\nhint=Own hint\n"
                    "[custom]\nskinrectinapicture=1\nactivepictureindex=0\nskinrect=0,40,20,60\ncountframes=4\n"
                    "buttonstyle=1\ntimerinterval=25\ncommand=cmdefault\ndownskinrect=0,70,20,90\nhint=Custom\n"
                    "[spinner]\nskinrectinapicture=1\nactivepictureindex=0\nskinrect=0,40,20,60\ncountframes=4\n"
                    "buttonstyle=0\ncycle=1\ncommand=cmrollup\n"
                    "[closebutton]\nskinrectinapicture=1\nactivepictureindex=0\nskinrect=0,0,20,20\ncommand=cmclose\n");
}

struct CaptionButtonMenusTest : FrameTest {
    SkinFolder files;
    TbsSkinData skin{nullptr};
    std::vector<std::string> ran;

    void SetUp() override
    {
        FrameTest::SetUp();
        form->SetBorderStyle(bsSingle);
        WriteButtonsSkin(files);
        ASSERT_TRUE(skin.LoadFromFile(files.IniPath())) << skin.LastLoadError();
        frame->OnActivateCustomObject = [](const std::string &name, bool &visible) { visible = name == "custom"; };
        frame->SetSkinData(&skin);
        ShowActive();
    }

    // `menu`'s items "&One" and "&Two", each noting its run.
    template <class Menu>
    Menu *FillMenu(Menu *menu)
    {
        for (const char *caption : {"&One", "&Two"}) {
            auto *item = new TMenuItem(menu->Items());
            item->SetCaption(caption);
            item->OnClick = [this, caption](TObject *) { ran.push_back(caption); };
            menu->Items()->Add(item);
        }
        return menu;
    }
    TbsSkinMenu &Engine() const { return frame->SkinMenu(); }
    TColor LookOf(const std::string &object) { return PixelAt(CentreOf(object)); }
    TRect OnScreen(const std::string &object) const
    {
        TRect r = frame->ObjectByName(object)->ObjectRect;
        OffsetRect(r, form->Left(), form->Top());
        return r;
    }
};

TEST_F(CaptionButtonMenusTest, AButtonPopsUpItsMenuOnThePressAndStaysDownUntilTheMenuCloses)
{
    auto *button = dynamic_cast<TbsSkinButtonObject *>(frame->ObjectByName("menubutton"));
    ASSERT_NE(button, nullptr);
    button->MenuItem = FillMenu(new TPopupMenu(form))->Items();
    const TRect r = OnScreen("menubutton");
    EXPECT_EQ(LookOf("menubutton"), ColorOf(kNormal));

    Click(CentreOf("menubutton"));
    ASSERT_EQ(Engine().LevelCount(), 1);
    EXPECT_EQ(Engine().Level(0)->Left(), r.Left);
    EXPECT_EQ(Engine().Level(0)->Top(), r.Bottom) << "below the button";
    EXPECT_TRUE(button->Down) << "released, but its menu is open";
    EXPECT_EQ(LookOf("menubutton"), ColorOf(kDown));
    realinput::Key(Qt::Key_Return);
    EXPECT_EQ(ran, (std::vector<std::string>{"&One"}));
    EXPECT_FALSE(button->Down);
    EXPECT_EQ(LookOf("menubutton"), ColorOf(kHot)) << "up, under the pointer";

    button->PopupUp = true;
    Click(CentreOf("menubutton"));
    ASSERT_EQ(Engine().LevelCount(), 1);
    EXPECT_EQ(Engine().Level(0)->Top() + Engine().Level(0)->Height(), r.Top) << "above the button";
    realinput::Key(Qt::Key_Escape);
    EXPECT_FALSE(button->Down);
    EXPECT_FALSE(frame->InMenu());
}

// An item of a skinned pop-up menu shows that whole menu, through the menu's own opening; an item
// without children opens nothing, and the button comes up on the release as any button does.
TEST_F(CaptionButtonMenusTest, AButtonShowsASkinnedPopupMenuWholeAndAnEmptyMenuLeavesItUp)
{
    auto *button = dynamic_cast<TbsSkinButtonObject *>(frame->ObjectByName("menubutton"));
    auto *popup = FillMenu(new TbsSkinPopupMenu(form));
    int popups = 0;
    popup->OnPopup = [&](TObject *) { ++popups; };
    auto *three = new TMenuItem(popup->Items());
    three->SetCaption("&Three");
    popup->Items()->Add(three);
    auto *deep = new TMenuItem(three);
    deep->SetCaption("&Deep");
    three->Add(deep);
    button->MenuItem = three;
    Click(CentreOf("menubutton"));
    EXPECT_EQ(popups, 1);
    ASSERT_EQ(Engine().LevelCount(), 1);
    EXPECT_EQ(Engine().Level(0)->RowCount(), 3) << "the whole menu, not only the item's children";
    EXPECT_TRUE(button->Down);
    realinput::Key(Qt::Key_Escape);
    EXPECT_FALSE(button->Down);

    auto *loose = new TMenuItem(form);
    button->MenuItem = loose;
    Click(CentreOf("menubutton"));
    EXPECT_EQ(Engine().LevelCount(), 0);
    EXPECT_FALSE(button->Down);
    EXPECT_EQ(LookOf("menubutton"), ColorOf(kHot));
}

TEST_F(CaptionButtonMenusTest, AnAnimatedButtonPopsUpItsMenuOnTheReleaseAndThenRunsBackToItsFirstFrame)
{
    auto *custom = dynamic_cast<TbsSkinAnimateObject *>(frame->ObjectByName("custom"));
    ASSERT_NE(custom, nullptr);
    ASSERT_TRUE(custom->Visible);
    custom->MenuItem = FillMenu(new TPopupMenu(form))->Items();
    const TRect r = OnScreen("custom");
    const auto runAnimation = [&] {
        for (int i = 0; i < 20 && frame->AnimateTimer()->Enabled(); ++i) frame->AnimateTimerProc();
    };
    MoveTo(CentreOf("custom"));
    runAnimation();
    ASSERT_EQ(custom->FrameIndex, 4);
    EXPECT_EQ(LookOf("custom"), ColorOf(kCells[3]));

    Press(CentreOf("custom"));
    realinput::Pump();
    EXPECT_EQ(Engine().LevelCount(), 0) << "nothing on the press";
    EXPECT_EQ(LookOf("custom"), ColorOf(kAnimateDown));
    Release(CentreOf("custom"));
    realinput::Pump();
    ASSERT_EQ(Engine().LevelCount(), 1);
    EXPECT_EQ(Engine().Level(0)->Left(), r.Left);
    EXPECT_EQ(Engine().Level(0)->Top(), r.Bottom);
    EXPECT_EQ(LookOf("custom"), ColorOf(kAnimateDown)) << "pressed while its menu is open";

    realinput::Key(Qt::Key_Escape);
    ASSERT_EQ(Engine().LevelCount(), 0);
    EXPECT_FALSE(custom->MenuOpen);
    EXPECT_TRUE(frame->AnimateTimer()->Enabled());
    // From the last frame back to the first, one frame a step, not there at once.
    for (int frameIndex = 4; frameIndex >= 1; --frameIndex) {
        SCOPED_TRACE(frameIndex);
        EXPECT_EQ(custom->FrameIndex, frameIndex);
        EXPECT_EQ(LookOf("custom"), ColorOf(kCells[frameIndex - 1]));
        frame->AnimateTimerProc();
    }
    frame->AnimateTimerProc();
    EXPECT_FALSE(frame->AnimateTimer()->Enabled()) << "nothing left to run";
    EXPECT_EQ(custom->FrameIndex, 1);
}

// Every standard button and animated picture gets the default hint of its command, with or without
// a button style; a plain button and a command-less animated button keep the skin's own.
TEST_F(CaptionButtonMenusTest, TheDefaultHintsGoByCommandToEveryStandardAndAnimatedButton)
{
    const std::pair<const char *, const char *> hints[] = {
        {"closebutton", "Close"}, {"spinner", "Roll Up"}, {"custom", "Custom"}, {"menubutton", "Own hint"}};
    for (const auto &[object, hint] : hints) EXPECT_EQ(frame->ObjectByName(object)->Hint, hint) << object;
}

}  // namespace
