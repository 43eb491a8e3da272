// The main window's skin and hints: the generated themes load through the theme items of the menu
// bar (chosen by mouse and by keyboard) and at start, folder and compressed alike, and are announced
// to every form; a theme that does not load changes neither the look, the tick nor the stored theme;
// the tool-bar hints show in the office hint window.
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include <QCursor>
#include <QImage>
#include <QWindow>
#include <QtTest/QTest>
#include <QWidget>

#include <filesystem>
#include <utility>
#include <vector>

#include "app/FmAddTree.h"
#include "app/FmExit.h"
#include "app/FmMain.h"
#include "hints/OfficeHint.h"
#include "platform/core/IniFile.h"
#include "platform/core/ProgramDir.h"
#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/controls/ToolBar.h"
#include "skin/controls/SkinButton.h"
#include "skin/controls/SkinSpeedButton.h"
#include "skin/data/SkinData.h"
#include "skin/frame/SkinFrame.h"
#include "skin/frame/SkinMainMenuBar.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinPopupWindow.h"

namespace {

namespace fs = std::filesystem;

fs::path BuiltTheme(const std::string &name) { return fs::path(MB_PROGRAM_DIR) / "Theme" / name; }

class ThemeAndHintTest : public ProgramFixture {
protected:
    // The built theme, seen from this test's program folder without copying it.
    void LinkTheme(const std::string &name)
    {
        fs::create_directories(Path("Theme"));
        fs::create_directory_symlink(BuiltTheme(name), Path("Theme/" + name));
    }
    // A copy of the built theme that this test may damage.
    void CopyTheme(const std::string &name, const std::string &as)
    {
        fs::create_directories(Path(as));
        fs::copy(BuiltTheme(name), Path(as), fs::copy_options::recursive);
    }
    std::string Ini(const std::string &name) { return ProgramPath("Theme\\" + name + "\\skin.ini"); }
    // The user opens "界面设置", then "主题文件", and clicks the theme's row (the main window is up).
    static void ChooseTheme(int index) { realinput::Choose(Fm_Main->N42->Items(index)); }
    // The same by keyboard alone: Alt for the menu bar, the arrows along it and down the menus,
    // Enter on the theme's row.
    static void ChooseThemeByKeyboard(int index)
    {
        TbsSkinMainMenuBar *bar = Fm_Main->MenuBar;
        TbsSkinMenu &menus = Fm_Main->BSF->SkinMenu();
        realinput::Key(Qt::Key_Alt);
        ASSERT_TRUE(bar->BarMode());
        for (int step = 0; step < bar->ItemCount() && bar->Item(bar->HotIndex())->MenuItem != Fm_Main->N40; ++step)
            realinput::Key(Qt::Key_Right);
        ASSERT_EQ(bar->Item(bar->HotIndex())->MenuItem, Fm_Main->N40);
        realinput::Key(Qt::Key_Down);  // opens "界面设置"
        ASSERT_TRUE(realinput::PumpUntil([&] { return menus.LevelCount() == 1; }));
        MoveDownTo(menus.LastLevel(), Fm_Main->N42);
        realinput::Key(Qt::Key_Right);  // opens "主题文件"
        ASSERT_TRUE(realinput::PumpUntil([&] { return menus.LevelCount() == 2; }));
        MoveDownTo(menus.LastLevel(), Fm_Main->N42->Items(index));
        realinput::Key(Qt::Key_Return);
        EXPECT_EQ(menus.LevelCount(), 0);
        EXPECT_FALSE(bar->BarMode());
    }
    static void MoveDownTo(TbsSkinPopupWindow *level, TMenuItem *item)
    {
        auto active = [level] {
            return level->ActiveItem >= 0 && level->ActiveItem < level->RowCount() ? level->Row(level->ActiveItem)->MenuItem : nullptr;
        };
        for (int step = 0; step <= level->RowCount() && active() != item; ++step) realinput::Key(Qt::Key_Down);
        ASSERT_EQ(active(), item) << item->Caption();
    }
    std::vector<int> Ticked()
    {
        std::vector<int> ticked;
        for (int i = 0; i < 6; ++i)
            if (Fm_Main->N42->Items(i)->Checked())
                ticked.push_back(i);
        return ticked;
    }
};

// Records the skin messages every form hears, in the order they arrive.
class SkinMessageLog {
public:
    void Watch(TForm *form)
    {
        TWndMethod previous = form->WindowProc;
        form->WindowProc = [this, form, previous](TMessage &m) {
            if (m.Msg >= WM_BEFORECHANGESKINDATA && m.Msg <= WM_AFTERCHANGESKINDATA)
                heard.emplace_back(form, m.Msg);
            previous(m);
        };
    }
    std::vector<std::pair<TForm *, UINT>> heard;
};

TEST_F(ThemeAndHintTest, EveryGeneratedThemeLoadsThroughItsItemAndIsAnnouncedToEveryForm)
{
    for (const char *name : ThemeNames)
        LinkTheme(name);
    StartLoggedIn();
    ShowMainWindow();
    EXPECT_TRUE(Fm_Main->SKD_Main->Empty);  // no stored theme: the plain look
    TForm other(Application);
    SkinMessageLog log;
    log.Watch(Fm_Main);
    log.Watch(&other);

    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(ThemeNames[i]);
        dialogs.Clear();
        ChooseTheme(i);
        EXPECT_TRUE(dialogs.Calls().empty());
        EXPECT_FALSE(Fm_Main->SKD_Main->Empty);
        EXPECT_EQ(Fm_Main->SKD_Main->SkinName, ThemeNames[i]);
        EXPECT_GT(Fm_Main->SKD_Main->CtrlList.Count(), 0);
        EXPECT_EQ(Ticked(), std::vector<int>{i});
        EXPECT_EQ(Config("Form", "Theme"), Ini(ThemeNames[i]));
    }
    // Each load: before, changed, after; the owning main window first, then the other forms.
    ASSERT_GE(log.heard.size(), 6u);
    const std::vector<std::pair<TForm *, UINT>> first(log.heard.begin(), log.heard.begin() + 6);
    const std::vector<std::pair<TForm *, UINT>> expected = {
        {Fm_Main, WM_BEFORECHANGESKINDATA}, {&other, WM_BEFORECHANGESKINDATA},
        {Fm_Main, WM_CHANGESKINDATA},       {&other, WM_CHANGESKINDATA},
        {Fm_Main, WM_AFTERCHANGESKINDATA},  {&other, WM_AFTERCHANGESKINDATA}};
    EXPECT_EQ(first, expected);
    EXPECT_EQ(log.heard.size() % 6, 0u);
}

// Once broken in every theme: the tiled middle of a menu row repeated the blank before the
// divider's line and the hot plate's rounded end, so each divider showed a gap and the hot row a
// seam a little before its right end. Each theme's 选项 menu is opened by keyboard; the divider
// lines and the hot plate's top and bottom edges must run unbroken.
TEST_F(ThemeAndHintTest, MenuDividersAndTheHotRowRunUnbrokenInEveryTheme)
{
    for (const char *name : ThemeNames)
        LinkTheme(name);
    StartLoggedIn();
    ShowMainWindow();
    TbsSkinMainMenuBar *bar = Fm_Main->MenuBar;
    TbsSkinMenu &menus = Fm_Main->BSF->SkinMenu();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(ThemeNames[i]);
        ChooseTheme(i);
        realinput::Pump();
        realinput::Key(Qt::Key_Alt);
        ASSERT_TRUE(bar->BarMode());
        for (int step = 0; step < bar->ItemCount() && bar->Item(bar->HotIndex())->MenuItem != Fm_Main->N35; ++step)
            realinput::Key(Qt::Key_Right);
        realinput::Key(Qt::Key_Down);  // opens "选项" with its first row hot
        ASSERT_TRUE(realinput::PumpUntil([&] { return menus.LevelCount() == 1; }));
        TbsSkinPopupWindow *level = menus.LastLevel();
        ASSERT_TRUE(level->SkinLook());
        ASSERT_GE(level->ActiveItem, 0);
        TbsSkinMenuItem *active = level->Row(level->ActiveItem);
        ASSERT_TRUE(realinput::PumpUntil([&] { return !active->CanMorph() || active->MorphKf >= 1; }));  // fully hot
        const QImage image = level->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Pixels of one line of the image from past the glyph column to short of the row's end
        // that differ from the first of them.
        auto breaks = [&](const TRect &row, int y) {
            int count = 0;
            const QRgb first = image.pixel(row.Left + 28, y);
            for (int x = row.Left + 28; x < row.Right - 6; ++x)
                count += image.pixel(x, y) != first;
            return count;
        };
        int dividers = 0;
        for (int r = 0; r < level->RowCount(); ++r) {
            TbsSkinMenuItem *row = level->Row(r);
            if (!row->IsSeparator())
                continue;
            ++dividers;
            for (int y = row->ObjectRect.Top; y < row->ObjectRect.Bottom; ++y)
                EXPECT_EQ(breaks(row->ObjectRect, y), 0) << "divider " << dividers << " line " << y;
        }
        EXPECT_EQ(dividers, 3);
        const TRect hot = active->ObjectRect;
        EXPECT_EQ(breaks(hot, hot.Top + 1), 0);
        EXPECT_EQ(breaks(hot, hot.Bottom - 2), 0);
        realinput::Key(Qt::Key_Escape);
        realinput::Key(Qt::Key_Escape);
        realinput::Pump();
    }
}

// A theme chosen from the menu restyles the frames and skinned buttons of every open window at once.
TEST_F(ThemeAndHintTest, ThemeItemsRestyleTheSkinnedButtonsOfOpenWindows)
{
    LinkTheme("MossLine");
    LinkTheme("Mac");
    StartLoggedIn();
    ShowMainWindow();
    realinput::Click(Fm_Main->Tb_Add);
    ASSERT_NE(Fm_AddTree, nullptr);
    OpenExitPasswordWindow("Mossbrook");
    ASSERT_NE(Fm_Exit, nullptr);
    Fm_AddTree->Show();
    Fm_Exit->Show();
    auto face = [](TControl *c) { return c->Widget()->grab().toImage().pixel(c->Width() / 2, 2); };
    EXPECT_EQ(Fm_AddTree->BT_OK->SkinIndex(), -1);
    EXPECT_EQ(Fm_Exit->Bt_OK->SkinIndex(), -1);
    const QRgb plainTool = face(Fm_AddTree->BT_OK), plainButton = face(Fm_Exit->Bt_OK);
    ChooseTheme(2);  // MossLine, chosen while another window is active
    EXPECT_NE(Fm_AddTree->BT_OK->SkinIndex(), -1);
    EXPECT_NE(Fm_Exit->Bt_OK->SkinIndex(), -1);
    const QRgb mossTool = face(Fm_AddTree->BT_OK), mossButton = face(Fm_Exit->Bt_OK);
    EXPECT_NE(mossTool, plainTool);
    EXPECT_NE(mossButton, plainButton);
    // Their frames too: each window's border and caption now come from the theme.
    EXPECT_TRUE(Fm_Main->BSF->SkinLoaded());
    for (TbsSkinFrame *frame : {Fm_AddTree->BSF, Fm_Exit->BSF}) {
        EXPECT_TRUE(frame->SkinLoaded());
        EXPECT_EQ(frame->Form().ClientRectInWindow().Top, Fm_Main->SKD_Main->Frame.ClientRect.Top);
    }
    ChooseTheme(4);  // Mac
    EXPECT_NE(face(Fm_Exit->Bt_OK), mossButton);
    delete Fm_AddTree;
    delete Fm_Exit;
}

// Once crashed: the skinned menu bar painted from the previous theme's freed picture while the
// frame re-laid the window out for the new one. Every other theme is chosen by keyboard, the first
// from the plain look.
TEST_F(ThemeAndHintTest, ChoosingAThemeWithTheMainWindowUpKeepsTheProgramRunning)
{
    for (const char *name : ThemeNames)
        LinkTheme(name);
    StartLoggedIn();
    ShowMainWindow();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(ThemeNames[i]);
        if (i % 2 == 0)
            ChooseThemeByKeyboard(i);
        else
            ChooseTheme(i);
        realinput::Pump();  // the window repaints with the theme
        EXPECT_EQ(Fm_Main->SKD_Main->SkinName, ThemeNames[i]);
        EXPECT_EQ(Ticked(), std::vector<int>{i});
    }
}

TEST_F(ThemeAndHintTest, StoredFolderThemeLoadsAtStartAndTicksItsItem)
{
    LinkTheme("MossLine");
    WriteConfig("[Form]\r\nTheme=" + Ini("MossLine") + "\r\n");
    StartLoggedIn();
    EXPECT_TRUE(dialogs.MessageTexts().empty());
    EXPECT_FALSE(Fm_Main->SKD_Main->Empty);
    EXPECT_EQ(Fm_Main->SKD_Main->SkinName, "MossLine");
    EXPECT_EQ(Ticked(), std::vector<int>{2});
}

TEST_F(ThemeAndHintTest, StoredCompressedThemeLoadsAtStartAndTicksNoItem)
{
    LinkTheme("MossLine");
    {
        TbsCompressedStoredSkin packed(nullptr);
        ASSERT_TRUE(packed.LoadFromIniFile(Ini("MossLine")));
        TFileStream file(Path("Packed.SKN"), fmCreate);  // the extension in capitals is compressed too
        packed.SaveToStream(file);
    }
    WriteConfig("[Form]\r\nTheme=" + Path("Packed.SKN") + "\r\n");
    StartLoggedIn();
    EXPECT_TRUE(dialogs.MessageTexts().empty());
    EXPECT_FALSE(Fm_Main->SKD_Main->Empty);
    EXPECT_EQ(Fm_Main->SKD_Main->SkinName, "MossLine");
    EXPECT_TRUE(Ticked().empty());
}

TEST_F(ThemeAndHintTest, AThemeThatDoesNotLoadKeepsTheSkinTheTickAndTheStoredTheme)
{
    LinkTheme("Mac");
    CopyTheme("Corner", "Theme/Corner");
    fs::remove(Path("Theme/Corner/frame.bmp"));
    CopyTheme("Express", "Theme/Express");
    WriteFileAtomically(Path("Theme/Express/skin.ini"), "[VERSION]\r\nskinname=Express\r\n");
    StartLoggedIn();
    ShowMainWindow();
    ChooseTheme(4);
    ASSERT_EQ(Fm_Main->SKD_Main->SkinName, "Mac");
    const std::string stored = Config("Form", "Theme");

    struct Case {
        int index;
        const char *cause;  // part of the message's cause
    } cases[] = {{0, "frame.bmp"},  // a picture the skin names is missing
                 {3, "不是主题"},  // skin.ini lacks sections
                 {1, "不存在"}};  // no Creative folder
    for (const Case &c : cases) {
        SCOPED_TRACE(ThemeNames[c.index]);
        dialogs.Clear();
        ChooseTheme(c.index);
        ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
        EXPECT_EQ(dialogs.LastMessage().Icon, DialogIcon::Error);
        EXPECT_NE(dialogs.LastMessage().Text.find("主题 [" + std::string(ThemeNames[c.index]) + "] 无法加载"), std::string::npos);
        EXPECT_NE(dialogs.LastMessage().Text.find(c.cause), std::string::npos) << dialogs.LastMessage().Text;
        EXPECT_FALSE(Fm_Main->SKD_Main->Empty);
        EXPECT_EQ(Fm_Main->SKD_Main->SkinName, "Mac");
        EXPECT_EQ(Ticked(), std::vector<int>{4});
        EXPECT_EQ(Config("Form", "Theme"), stored);
    }
}

// The stored theme stays in Config.ini for the user to mend or replace; the program starts with its
// plain look and says why, naming the skin file.
TEST_F(ThemeAndHintTest, AStoredThemeThatNoLongerLoadsStartsThePlainLookAndSaysWhy)
{
    CopyTheme("VistaLight", "Theme/VistaLight");
    CopyTheme("Mac", "Theme/Mac");
    TIniFile(Path("Theme/Mac/skin.ini")).DeleteKey("FORMINFO", "clientrect");
    const struct {
        const char *theme;
        const char *cause;
    } cases[] = {
        {"VistaLight", "frame.bmp"},   // a picture that does not decode
        {"Mac", "clientrect"},         // a frame picture without the rectangle to cut it by
        {"Creative", "不存在"},        // the theme's folder is gone
    };
    WriteFileAtomically(Path("Theme/VistaLight/frame.bmp"), "not a bitmap");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.theme);
        WriteConfig("[Form]\r\nTheme=" + Ini(c.theme) + "\r\n");
        dialogs.Clear();
        StartLoggedIn();  // the log-in still runs
        EXPECT_TRUE(Fm_Main->SKD_Main->Empty);
        EXPECT_TRUE(Ticked().empty());
        ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
        const std::string shown = dialogs.MessageTexts().front();
        EXPECT_EQ(shown.rfind("主题无法加载，将以默认外观运行：主题文件 [" + Ini(c.theme) + "]", 0), 0u) << shown;
        EXPECT_NE(shown.find(c.cause), std::string::npos) << shown;
        EXPECT_EQ(Config("Form", "Theme"), Ini(c.theme));
        TearDown();
        SetUp();  // the next start, in the same folder
    }
}

TEST_F(ThemeAndHintTest, ToolBarHintsShowInTheOfficeHintWindow)
{
    StartLoggedIn();
    TOfficeHint *hint = Fm_Main->OfficeHint1;
    EXPECT_EQ(FindOfficeHint(), hint);
    EXPECT_EQ(hint->Font().Name(), "Tahoma");
    EXPECT_EQ(hint->Font().Height(), -11);
    EXPECT_EQ(hint->HintColorTo, 0xDDFFFF);

    ShowMainWindow();
    // The pointer comes to rest on the add button; the rest before a hint is made short here.
    struct Pause {
        int kept = Application->HintPause;
        Pause() { Application->HintPause = 1; }
        ~Pause() { Application->HintPause = kept; }
    } pause;
    QWindow *main = Fm_Main->Widget()->windowHandle();
    const TPoint over = Fm_Main->Tb_Add->ClientToScreen(Point(5, 5));
    QCursor::setPos(over.X, over.Y);
    QTest::mouseMove(main, main->mapFromGlobal(QPoint(over.X, over.Y)));
    ASSERT_TRUE(realinput::PumpUntil([] { return Application->HintWindow() && Application->HintWindow()->IsShowing(); }));
    auto *window = dynamic_cast<TOfficeHintWindow *>(Application->HintWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption(), "添加事件");
    EXPECT_EQ(hint->HintControl, Fm_Main->Tb_Add);
    // The main window's gradient runs from white to $DDFFFF, inside the grey border.
    const QImage image = window->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const TColor top = FromQColor(image.pixelColor(image.width() / 2, 1));
    const TColor bottom = FromQColor(image.pixelColor(image.width() / 2, image.height() - 3));
    EXPECT_GE(GetBValue(top), 0xFA);
    EXPECT_EQ(bottom & 0xFFFF, 0xFFFFu);  // full red and green
    EXPECT_LE(GetBValue(bottom), 0xE2);
    EXPECT_EQ(FromQColor(image.pixelColor(0, image.height() / 2)), 0x808080);
    Application->HideHint();
}

}  // namespace
