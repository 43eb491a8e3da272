// The skinned menu bar's looks under the user's pointer: an item's hover animation played frame by
// frame forwards and (where the skin asks for it) backwards, and a transparent bar and transparent
// items showing the form's background through themselves; the built-in look's size and font.
#include <QImage>
#include <QPainter>
#include <QTest>

#include "platform/gfx/Color.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/kernel/WindowProcHook.h"
#include "platform/ui/menus/Menus.h"
#include "skin/data/SkinMessages.h"
#include "skin/frame/SkinMainMenuBar.h"
#include "tests/skin/data/SkinFixture.h"
#include "tests/skin/frame/FrameFixture.h"

namespace {

// The bands of the bar's picture, each a distinct colour.
const QRgb kStrip = qRgb(60, 60, 60);
const QRgb kNormal = qRgb(200, 0, 0);
const QRgb kHot = qRgb(0, 200, 0);
const QRgb kDown = qRgb(0, 0, 200);
const QRgb kCells[4] = {qRgb(10, 20, 30), qRgb(40, 50, 60), qRgb(70, 80, 90), qRgb(100, 110, 120)};

// A skin of just a menu bar and its item, written into a temporary folder; `formInfo`,
// `barKeys` and `itemKeys` are appended to their sections.
class MenuBarSkin : public SkinFolder {
public:
    MenuBarSkin(const std::string &formInfo, const std::string &barKeys, const std::string &itemKeys)
    {
        QImage picture(200, 200, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter p(&picture);
        p.fillRect(0, 100, 100, 22, QColor(kStrip));
        p.fillRect(0, 130, 40, 22, QColor(kNormal));
        p.fillRect(40, 130, 40, 22, QColor(kHot));
        p.fillRect(80, 130, 40, 22, QColor(kDown));
        for (int i = 0; i < 4; ++i) p.fillRect(40 * i, 160, 40, 22, QColor(kCells[i]));  // side by side
        p.end();
        WritePicture("controls.bmp", picture);
        WritePicture("frame.bmp", 40, 40, Qt::gray);
        WriteIni("[VERSION]\nskinname=Bar\n"
                 "[PICTURES]\npicture=frame.bmp\nactivepicturescount=1\n0=controls.bmp\n"
                 "[FORMINFO]\nclientrect=4,4,36,36\n" + formInfo +
                 "[SKINOBJECTS]\ncount=1\n0=mainmenubaritem:mainmenubaritem\n"
                 "[SKINCONTROLS]\ncount=1\n0=mainmenubar:mainmenubar\n"
                 "[mainmenubar]\npictureindex=0\nskinrect=0,100,100,122\nitemsrect=2,0,98,22\n"
                 "menubaritem=mainmenubaritem\nstretcheffect=1\n" + barKeys +
                 "[mainmenubaritem]\nactivepictureindex=0\nskinrect=0,130,40,152\nactiveskinrect=40,130,80,152\n"
                 "downrect=80,130,120,152\ntextrect=8,0,32,22\nitemleftoffset=4\nitemrightoffset=4\n"
                 "fontname=Arial\nfontheight=12\nfontcolor=0\nactivefontcolor=0\ndownfontcolor=0\n" + itemKeys);
    }
};

struct MenuBarLookTest : FrameTest {
    TbsSkinData skin{nullptr};
    TbsSkinMainMenu *menu = nullptr;
    TbsSkinMainMenuBar *bar = nullptr;

    // A bar of two items with menus, drawn from the skin at `skinIni`; a bar built before goes first.
    void Build(const std::string &skinIni)
    {
        delete bar;
        delete menu;
        ASSERT_TRUE(skin.LoadFromFile(skinIni)) << skin.LastLoadError();
        menu = new TbsSkinMainMenu(form);
        for (const char *caption : {"&File", "&Edit"}) {
            auto *item = new TMenuItem(menu->Items());
            item->SetCaption(caption);
            auto *open = new TMenuItem(item);
            open->SetCaption("&Open");
            item->Add(open);
            menu->Items()->Add(item);
        }
        bar = new TbsSkinMainMenuBar(form);
        bar->SetParent(form);
        bar->SetSkinFrame(frame);
        bar->SetMainMenu(menu);
        bar->SetSkinData(&skin);
        if (!form->Visible()) ShowActive();
        realinput::Pump();
        ASSERT_TRUE(bar->Skinned());
    }

    void MoveOnBar(TPoint p)
    {
        const TPoint screen = bar->ClientToScreen(p);
        QCursor::setPos(screen.X, screen.Y);
        QTest::mouseMove(Window(), form->Widget()->mapFromGlobal(QPoint(screen.X, screen.Y)));
        realinput::Pump();
    }
    TPoint ItemCentre(int i) const
    {
        const TRect r = bar->Item(i)->ObjectRect;
        return Point((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // A pixel of item i left of its caption.
    QRgb ItemFace(int i) const { return BarPixel(Point(bar->Item(i)->ObjectRect.Left + 2, 11)); }
    QRgb BarPixel(TPoint p) const { return bar->Widget()->grab().toImage().pixel(p.X, p.Y) | 0xFF000000u; }
    // The faces item 0 shows through `ticks` steps of the bar's animation.
    std::vector<QRgb> Frames(int ticks)
    {
        std::vector<QRgb> out;
        for (int i = 0; i < ticks; ++i) {
            bar->AnimateTick();
            out.push_back(ItemFace(0));
        }
        return out;
    }
};

TEST_F(MenuBarLookTest, HoverPlaysTheItemsFramesForwardsAndLeavingPlaysThemBackOnlyWhenTheSkinSaysSo)
{
    for (const bool inactiveAnimation : {true, false}) {
        SCOPED_TRACE(inactiveAnimation ? "inactiveanimation on" : "inactiveanimation off");
        MenuBarSkin source("", "", "framecount=4\nanimateskinrect=0,160,160,182\nanimateinterval=40\ninactiveanimation=" +
                                       std::string(inactiveAnimation ? "1" : "0") + "\n");
        Build(source.Path("skin.ini"));
        EXPECT_EQ(ItemFace(0), kNormal);
        EXPECT_FALSE(bar->AnimateTimer()->Enabled());

        MoveOnBar(ItemCentre(0));
        EXPECT_TRUE(bar->AnimateTimer()->Enabled()) << "the hover starts the animation";
        EXPECT_EQ(bar->AnimateTimer()->Interval(), 40u);
        EXPECT_EQ(Frames(5), (std::vector<QRgb>{kCells[0], kCells[1], kCells[2], kCells[3], kHot}));
        bar->AnimateTick();
        EXPECT_FALSE(bar->AnimateTimer()->Enabled()) << "the timer stops once every item shows its state";

        MoveOnBar(Point(bar->Width() - 4, 11));  // off the items, still on the bar
        if (inactiveAnimation) {
            EXPECT_EQ(Frames(5), (std::vector<QRgb>{kCells[3], kCells[2], kCells[1], kCells[0], kNormal}));
        } else {
            EXPECT_EQ(ItemFace(0), kNormal) << "the cold face comes at once";
            EXPECT_EQ(Frames(2), (std::vector<QRgb>{kNormal, kNormal})) << "and no frame follows";
        }

        // A press shows the pressed face whatever frame the animation stands at.
        MoveOnBar(ItemCentre(1));
        bar->AnimateTick();
        ASSERT_EQ(ItemFace(1), kCells[0]);
        realinput::Click(bar, ItemCentre(1));
        EXPECT_EQ(ItemFace(1), kDown);
        realinput::Key(Qt::Key_Escape);
        realinput::Key(Qt::Key_Escape);
    }
}

TEST_F(MenuBarLookTest, WithoutSkinEffectsTheHoverShowsTheHotFaceAtOnce)
{
    MenuBarSkin source("", "", "framecount=4\nanimateskinrect=0,160,160,182\n");
    Build(source.Path("skin.ini"));
    skin.EnableSkinEffects = false;
    MoveOnBar(ItemCentre(0));
    EXPECT_FALSE(bar->AnimateTimer()->Enabled());
    EXPECT_EQ(ItemFace(0), kHot);
}

TEST_F(MenuBarLookTest, ATransparentBarAndItsTransparentItemsShowTheFormsBackground)
{
    const QRgb background = ToQColor(clBtnFace).rgb() | 0xFF000000u;  // the unskinned frame's client
    struct Case {
        const char *name;
        std::string formInfo, barKeys;
        QRgb barFree, coldItem;
    };
    const Case cases[] = {
        {"opaque", "", "", kStrip, kNormal},
        {"bar transparent", "mainmenubartransparent=1\n", "", background, kNormal},
        {"items transparent", "", "itemtransparent=1\n", kStrip, kStrip},
        {"both", "mainmenubartransparent=1\n", "itemtransparent=1\n", background, background},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MenuBarSkin source(c.formInfo, c.barKeys, "");
        Build(source.Path("skin.ini"));
        EXPECT_EQ(BarPixel(Point(bar->Width() - 4, 11)), c.barFree);
        EXPECT_EQ(ItemFace(1), c.coldItem);
        MoveOnBar(ItemCentre(1));
        EXPECT_EQ(ItemFace(1), kHot) << "a hot item shows its own face";
        MoveOnBar(Point(bar->Width() - 4, 11));
    }
}

// Counts the paints of a control.
struct PaintLog {
    int paints = 0;
    TWindowProcHook hook;
    explicit PaintLog(TControl *control)
        : hook(*control, [this](TMessage &m) {
              if (m.Msg == WM_PAINT) ++paints;
              hook.CallPrevious(m);
          })
    {
    }
};

TEST_F(MenuBarLookTest, ATransparentBarPaintsAgainWhenTheBackgroundBehindItChanges)
{
    for (const bool transparent : {true, false}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        MenuBarSkin source(transparent ? "mainmenubartransparent=1\n" : "", "", "");
        Build(source.Path("skin.ini"));
        realinput::Pump();
        PaintLog log(bar);
        SendMessage(bar->Handle(), WM_PARENTBACKCHANGED, 0, 0);
        realinput::Pump();
        EXPECT_EQ(log.paints > 0, transparent);
    }
}

// The generated theme with a see-through bar shows it in the program: its frames lie between the
// idle item, which is the window's background, and the hot one.
TEST_F(MenuBarLookTest, TheSeeThroughThemesItemFadesInOverItsFrames)
{
    Build(ThemeIni("Creative"));
    const QRgb idle = ItemFace(0);
    EXPECT_EQ(idle, BarPixel(Point(bar->Width() - 4, 11))) << "the idle item shows what the bar shows";
    MoveOnBar(ItemCentre(0));
    const std::vector<QRgb> frames = Frames(4);
    const QRgb hot = frames.back();
    EXPECT_NE(hot, idle);
    for (int n = 0; n < 3; ++n) {
        EXPECT_NE(frames[n], idle) << n;
        EXPECT_NE(frames[n], hot) << n;
        if (n > 0) {
            EXPECT_NE(frames[n], frames[n - 1]) << n;
        }
    }
}

// The default size applies at once to a bar in the built-in look (a width of 0 leaves the width
// alone); a skinned bar keeps the skin's height.
TEST_F(MenuBarLookTest, TheBuiltInBarTakesItsDefaultSizeAtOnceWhileASkinnedBarKeepsTheSkins)
{
    MenuBarSkin source("", "", "");
    Build(source.Path("skin.ini"));
    bar->SetAlign(alNone);
    bar->SetBounds(0, 0, 120, 22);
    bar->SetDefaultHeight(30);
    bar->SetDefaultWidth(150);
    EXPECT_EQ(bar->Height(), 22);
    EXPECT_EQ(bar->Width(), 120);

    bar->SetSkinData(nullptr);
    bar->ApplySkinData();
    ASSERT_FALSE(bar->Skinned());
    EXPECT_EQ(bar->Height(), 30);
    EXPECT_EQ(bar->DefaultWidth(), 150);
    bar->SetDefaultWidth(0);
    EXPECT_EQ(bar->Width(), 120);
    bar->SetDefaultWidth(160);
    bar->SetDefaultHeight(26);
    EXPECT_EQ(bar->Width(), 160);
    EXPECT_EQ(bar->Height(), 26);
    EXPECT_EQ(TbsSkinMainMenuBar(nullptr).DefaultWidth(), 0);
}

// What the screen shows of the bar changes with its item font: the bar paints again.
TEST_F(MenuBarLookTest, ANewItemFontShowsOnTheBuiltInBarAtOnce)
{
    MenuBarSkin source("", "", "");
    Build(source.Path("skin.ini"));
    bar->SetSkinData(nullptr);
    bar->ApplySkinData();
    realinput::Pump();
    const TRect item = bar->Item(0)->ObjectRect;
    const auto shows = [&](QColor colour) {
        QApplication::processEvents();
        QWidget *w = form->Widget();
        const TPoint at = bar->ClientToScreen(Point(item.Left, item.Top));
        const QPoint origin = w->mapFromGlobal(QPoint(at.X, at.Y));
        const QImage shot =
            w->screen()->grabWindow(w->winId(), origin.x(), origin.y(), item.Width(), item.Height()).toImage();
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) == colour) return true;
        return false;
    };
    ASSERT_FALSE(shows(Qt::red));
    TFont font = bar->DefItemFont();
    font.SetColor(clRed);
    bar->SetDefItemFont(font);
    EXPECT_TRUE(shows(Qt::red));
    bar->DefItemFont().SetColor(clBlue);
    EXPECT_TRUE(shows(Qt::blue));
}

// Before a skin changes, the bar lets go of what it drew from the old one; the new skin brings its
// items back.
TEST_F(MenuBarLookTest, ResettingTheSkinIndexDropsTheSkinnedItemsUntilTheSkinIsApplied)
{
    MenuBarSkin source("", "", "");
    Build(source.Path("skin.ini"));
    bar->ResetSkinIndex();
    EXPECT_FALSE(bar->Skinned());
    EXPECT_EQ(bar->SkinIndex(), -1);
    EXPECT_EQ(bar->ItemCount(), 0);
    ASSERT_TRUE(skin.LoadFromFile(source.Path("skin.ini")));
    EXPECT_TRUE(bar->Skinned());
    EXPECT_EQ(bar->ItemCount(), 2);
}

}  // namespace
