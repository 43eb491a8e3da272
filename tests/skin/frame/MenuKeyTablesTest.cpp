// The menu keys as tables, in the built-in look and in every generated theme: the frame's menu bar
// keyboard mode (Alt and F10 to enter, the arrows along the bar and down its menus, Enter, Esc, a
// letter and Alt with a letter), the items' short-cuts, and the keys of an open pop-up level, each at the ends of its row
// and past a disabled, hidden or separating entry, and a scrolling level walked by keys.
#include <QTest>

#include "platform/ui/menus/Menus.h"
#include "skin/frame/SkinMainMenuBar.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinPopupWindow.h"
#include "tests/skin/frame/FrameFixture.h"

namespace {

const char *const kLooks[] = {"", "Corner", "Creative", "Express", "Mac", "MossLine", "VistaLight"};

using Keys = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

// A framed form with a menu bar whose menus hold every kind of entry a key must pass or stop at.
struct MenuKeyTablesTest : FrameTest {
    TbsSkinData skin{nullptr};
    TbsSkinMainMenu *menu = nullptr;
    TbsSkinMainMenuBar *bar = nullptr;
    std::vector<std::string> ran;

    TMenuItem *Add(TMenuItem *parent, const std::string &caption, bool enabled = true, bool visible = true,
                   TShortCut shortCut = 0)
    {
        auto *item = new TMenuItem(parent);
        item->SetCaption(caption);
        item->ShortCut = shortCut;
        item->SetEnabled(enabled);
        item->SetVisible(visible);
        // A menu's own click as it opens is no command.
        item->OnClick = [this, item, caption](TObject *) {
            if (item->Count() == 0) ran.push_back(caption);
        };
        parent->Add(item);
        return item;
    }

    // A fresh form in `look` ("" for the built-in one) whose bar holds, in order: a menu with a
    // separator, a disabled and a hidden row between its ends and a sub-menu; a disabled item; a
    // hidden one; a second menu; an item without children; and one too wide to fit the bar.
    void ShowIn(const std::string &look)
    {
        delete form;
        form = new TForm(Application);
        form->SetCaption("Keys");
        frame = new TbsSkinFrame(form);
        form->SetBounds(100, 100, 360, 240);
        if (!look.empty()) {
            ASSERT_TRUE(skin.LoadFromFile(ThemeIni(look))) << skin.LastLoadError();
            frame->SetSkinData(&skin);
        }
        menu = new TbsSkinMainMenu(form);
        TMenuItem *file = Add(menu->Items(), "&File");
        Add(file, "&New", true, true, scCtrl | 'N');
        Add(file, "-");
        Add(file, "&Disabled", false, true, scCtrl | 'D');
        Add(file, "&Hidden", true, false, scCtrl | 'H');
        TMenuItem *open = Add(file, "&Open");
        Add(open, "Deep &A");
        Add(open, "Deep &B", true, true, scCtrl | 'B');
        Add(file, "E&xit");
        Add(Add(menu->Items(), "&Gone", false), "&Lost", true, true, scCtrl | 'L');
        Add(Add(menu->Items(), "&Secret", true, false), "&Kept", true, true, scCtrl | 'K');
        TMenuItem *edit = Add(menu->Items(), "&Edit");
        Add(edit, "&Copy", true, true, scCtrl | 'C');
        Add(edit, "&Paste", true, true, scCtrl | scShift | 'C');
        Add(menu->Items(), "&Run");
        Add(menu->Items(), "&Wide " + std::string(120, 'w'));
        bar = new TbsSkinMainMenuBar(form);
        bar->SetParent(form);
        bar->SetSkinFrame(frame);
        bar->SetMainMenu(menu);
        if (!look.empty()) bar->SetSkinData(&skin);
        ShowActive();
        ASSERT_FALSE(bar->Item(bar->ItemCount() - 1)->Fits);
    }

    // What the user sees now: "off", or the bar's hot item and each open level's hot row, and the
    // commands run.
    std::string State() const
    {
        std::string s;
        for (const std::string &command : ran) s += "ran " + command + "; ";
        TbsSkinMenu &engine = frame->SkinMenu();
        if (!frame->MenuBarMode() && engine.LevelCount() == 0) return s + "off";
        s += "bar ";
        s += bar->HotIndex() >= 0 && bar->HotIndex() < bar->ItemCount() ? bar->Item(bar->HotIndex())->Caption : "-";
        for (int i = 0; i < engine.LevelCount(); ++i) {
            TbsSkinPopupWindow *level = engine.Level(i);
            s += " / ";
            s += level->ActiveItem >= 0 && level->ActiveItem < level->RowCount()
                     ? level->Row(level->ActiveItem)->MenuItem->Caption()
                     : "-";
        }
        return s;
    }

    // Back to no menu mode and nothing run, for the next row of a table.
    void Reset()
    {
        if (frame->MenuBarMode()) frame->LeaveMenuBarMode();
        if (frame->SkinMenu().Active()) frame->SkinMenu().CloseMenu(0);
        realinput::Pump();
        ran.clear();
        ASSERT_EQ(State(), "off");
    }
};

TEST_F(MenuKeyTablesTest, EveryBarAndMenuKeyAtTheEndsAndPastWhatCannotBeChosen)
{
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = kNone) { return std::make_pair(k, m); };
    const auto alt = key(Qt::Key_Alt), right = key(Qt::Key_Right), left = key(Qt::Key_Left), up = key(Qt::Key_Up),
               down = key(Qt::Key_Down), enter = key(Qt::Key_Return), esc = key(Qt::Key_Escape);
    struct Case {
        const char *what;
        Keys keys;
        const char *state;
    };
    const Case cases[] = {
        // entering and leaving the bar's mode
        {"Alt", {alt}, "bar &File"},
        {"F10", {key(Qt::Key_F10)}, "bar &File"},
        {"Alt twice", {alt, alt}, "off"},
        {"Esc on the bar", {alt, esc}, "off"},
        // along the bar: past the disabled, hidden and unfitting items, round at both ends
        {"Right past the disabled and hidden items", {alt, right}, "bar &Edit"},
        {"Right to the last that fits", {alt, right, right}, "bar &Run"},
        {"Right from the last round to the first", {alt, right, right, right}, "bar &File"},
        {"Left from the first round to the last that fits", {alt, left}, "bar &Run"},
        {"Left past the disabled and hidden items", {alt, left, left, left}, "bar &File"},
        {"Up on the bar with no menu open", {alt, up}, "bar &File"},
        {"a letter on the bar opens its menu", {alt, key(Qt::Key_E)}, "bar &Edit / &Copy"},
        {"a letter on the bar runs an item without children", {alt, key(Qt::Key_R)}, "ran &Run; off"},
        {"a disabled item's letter on the bar", {alt, key(Qt::Key_G)}, "bar &File"},
        // opening from the bar
        {"Down opens the hot item's menu", {alt, down}, "bar &File / &New"},
        {"Enter opens it", {alt, enter}, "bar &File / &New"},
        {"Enter on an item without children runs it", {alt, left, enter}, "ran &Run; off"},
        {"Down on an item without children runs it", {alt, left, down}, "ran &Run; off"},
        // down and up a menu: past the separator, disabled and hidden rows, at both ends
        {"Down past the separator, disabled and hidden rows", {alt, down, down}, "bar &File / &Open"},
        {"Down to the last row", {alt, down, down, down}, "bar &File / E&xit"},
        {"Down on the last row stays", {alt, down, down, down, down}, "bar &File / E&xit"},
        {"Up from the first row round to the last", {alt, down, up}, "bar &File / E&xit"},
        {"Up past the hidden, disabled and separator rows", {alt, down, down, up}, "bar &File / &New"},
        // sideways
        {"Right on a row with a sub-menu opens it", {alt, down, down, right}, "bar &File / &Open / Deep &A"},
        {"Right on a row without one opens the next bar menu", {alt, down, right}, "bar &Edit / &Copy"},
        {"Left in the first level opens the previous bar menu", {alt, right, down, left}, "bar &File / &New"},
        {"Left in the first level round the end to an item without children", {alt, down, left}, "bar &Run"},
        {"Left in a sub-menu closes only it", {alt, down, down, right, left}, "bar &File / &Open"},
        {"Esc in a sub-menu closes only it", {alt, down, down, right, esc}, "bar &File / &Open"},
        {"Esc in the first level leaves the bar its keys", {alt, down, esc}, "bar &File"},
        {"Esc twice leaves the mode", {alt, down, esc, esc}, "off"},
        // running rows
        {"Enter runs the hot row", {alt, down, enter}, "ran &New; off"},
        {"Enter runs a row deep down", {alt, down, down, right, down, enter}, "ran Deep &B; off"},
        {"a letter runs its row", {alt, down, key(Qt::Key_X)}, "ran E&xit; off"},
        {"a letter opens its row's sub-menu", {alt, down, key(Qt::Key_O)}, "bar &File / &Open / Deep &A"},
        {"a letter in a sub-menu runs its row", {alt, down, down, right, key(Qt::Key_B)}, "ran Deep &B; off"},
        {"a disabled row's letter runs nothing", {alt, down, key(Qt::Key_D)}, "bar &File / &Disabled"},
        {"a hidden row's letter runs nothing", {alt, down, key(Qt::Key_H)}, "bar &File / &New"},
        // F9 and F3 send the codes of 'x' and 'r': no letter for all that
        {"a function key in a menu", {alt, down, key(Qt::Key_F9)}, "bar &File / &New"},
        {"a function key on the bar", {alt, key(Qt::Key_F3)}, "bar &File"},
        // Alt with a letter
        {"Alt+letter opens its menu", {key(Qt::Key_E, kAlt)}, "bar &Edit / &Copy"},
        {"Alt+letter runs an item without children", {key(Qt::Key_R, kAlt)}, "ran &Run; off"},
        {"Alt+letter of a disabled item", {key(Qt::Key_G, kAlt)}, "off"},
        {"Alt+letter of a hidden item", {key(Qt::Key_S, kAlt)}, "off"},
        {"Alt+letter of an item that does not fit", {key(Qt::Key_W, kAlt)}, "off"},
        {"Alt+letter with another menu open", {key(Qt::Key_E, kAlt), key(Qt::Key_F, kAlt)}, "bar &File / &New"},
        {"Alt with a function key", {key(Qt::Key_F3, kAlt)}, "off"},
        {"Alt with a function key with a menu open", {key(Qt::Key_E, kAlt), key(Qt::Key_F3, kAlt)}, "bar &Edit / &Copy"},
        // the items' short-cuts, at any depth, outside any menu mode
        {"a short-cut", {key(Qt::Key_N, kCtrl)}, "ran &New; off"},
        {"a short-cut two levels down", {key(Qt::Key_B, kCtrl)}, "ran Deep &B; off"},
        {"a short-cut with Shift added", {key(Qt::Key_C, kCtrl | Qt::ShiftModifier)}, "ran &Paste; off"},
        {"the same key without Shift", {key(Qt::Key_C, kCtrl)}, "ran &Copy; off"},
        {"a disabled row's short-cut", {key(Qt::Key_D, kCtrl)}, "off"},
        {"a hidden row's short-cut", {key(Qt::Key_H, kCtrl)}, "off"},
        {"a short-cut in a disabled menu", {key(Qt::Key_L, kCtrl)}, "off"},
        {"a short-cut in a hidden menu", {key(Qt::Key_K, kCtrl)}, "off"},
    };
    for (const char *look : kLooks) {
        SCOPED_TRACE(*look ? look : "built-in look");
        ShowIn(look);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            Reset();
            for (const auto &[k, modifiers] : c.keys) realinput::Key(k, modifiers);
            realinput::Pump();
            EXPECT_EQ(State(), c.state);
        }
        Reset();
    }
}

// A level that shows three rows at a time, walked by Down to its end and by Up round to it: the
// hot row is always one the user sees, and a key that finds nothing to move to leaves the view.
TEST_F(MenuKeyTablesTest, AScrollingLevelKeepsTheHotRowInSightAtBothEnds)
{
    struct Step {
        Qt::Key key;
        const char *hot;
    };
    const Step walk[] = {
        {Qt::Key_Down, "B"},      {Qt::Key_Down, "C"},  {Qt::Key_Down, "E"},  // past the disabled row, scrolled
        {Qt::Key_Down, "F"},      {Qt::Key_Down, "F"},                        // the last row: stays, in sight
        {Qt::Key_Up, "E"},        {Qt::Key_Up, "C"},    {Qt::Key_Up, "B"},    {Qt::Key_Up, "A"},
        {Qt::Key_Up, "F"},                                                    // round from the first
        {Qt::Key_Down, "F"},      {Qt::Key_Up, "E"},
    };
    for (const char *look : kLooks) {
        SCOPED_TRACE(*look ? look : "built-in look");
        ShowIn(look);
        auto *popup = new TbsSkinPopupMenu(form);
        for (const char *caption : {"A", "B", "C", "D", "E", "-", "F"}) Add(popup->Items(), caption, *caption != 'D');
        frame->SkinMenu().MaxMenuItemsInWindow = 3;
        popup->Popup(400, 300);
        TbsSkinPopupWindow *level = frame->SkinMenu().LastLevel();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(level->ScrollMode());
        for (size_t i = 0; i < std::size(walk); ++i) {
            SCOPED_TRACE("step " + std::to_string(i + 1));
            realinput::Key(walk[i].key);
            ASSERT_EQ(frame->SkinMenu().LastLevel(), level);
            ASSERT_GE(level->ActiveItem, 0);
            TbsSkinMenuItem *hot = level->Row(level->ActiveItem);
            EXPECT_EQ(hot->MenuItem->Caption(), walk[i].hot);
            EXPECT_TRUE(hot->Visible) << "rows " << level->TopIndex << " to "
                                      << level->TopIndex + level->VisibleCount - 1 << " in sight";
        }
        Reset();
    }
}

}  // namespace
