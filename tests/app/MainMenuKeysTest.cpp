// Every command of the main window's menu bar reached by keys alone, in the plain look and in every
// generated theme: Alt, Right along the bar to its menu, Down to it, Down past separators to the
// row (Right into a sub-menu) and Enter run that row's own command and nothing else.
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/FmMain.h"
#include "platform/ui/menus/Menus.h"
#include "skin/data/SkinData.h"
#include "skin/frame/SkinFrame.h"
#include "skin/frame/SkinMainMenuBar.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinPopupWindow.h"

namespace {

namespace fs = std::filesystem;

// The program started in its own folder, with the themes it may switch to.
class MainMenuKeysTest : public ProgramFixture {
protected:
    // The built theme, seen from this test's program folder without copying it.
    void LinkTheme(const std::string &name)
    {
        fs::create_directories(Path("Theme"));
        fs::create_directory_symlink(fs::path(MB_PROGRAM_DIR) / "Theme" / name, Path("Theme/" + name));
    }

    // The rows a user can reach by keys before `item` in its menu: those shown, enabled and not
    // separators.
    static int ChoosableBefore(TMenuItem *item)
    {
        TMenuItem *parent = item->Parent();
        int count = 0;
        for (int i = 0; i < parent->Count() && parent->Items(i) != item; ++i) {
            TMenuItem *row = parent->Items(i);
            count += row->Visible() && row->Enabled() && !row->IsLine() ? 1 : 0;
        }
        return count;
    }

    // The user goes to `item` by keys: Alt, Right along the bar, Down into its menu, Down to each
    // row on its way and Right into its sub-menus, then Enter.
    static void ChooseByKeys(TMenuItem *item)
    {
        std::vector<TMenuItem *> path;
        for (TMenuItem *at = item; at->Parent() && at->Parent() != Fm_Main->MMenu->Items(); at = at->Parent())
            path.insert(path.begin(), at);
        TMenuItem *top = path.front()->Parent();
        TbsSkinMainMenuBar *bar = Fm_Main->MenuBar;
        TbsSkinMenu &menus = Fm_Main->BSF->SkinMenu();
        realinput::Key(Qt::Key_Alt);
        ASSERT_TRUE(bar->BarMode());
        for (int i = 0; i < ChoosableBefore(top); ++i) realinput::Key(Qt::Key_Right);
        ASSERT_EQ(bar->Item(bar->HotIndex())->MenuItem, top);
        realinput::Key(Qt::Key_Down);
        for (size_t level = 0; level < path.size(); ++level) {
            ASSERT_EQ(menus.LevelCount(), static_cast<int>(level) + 1);
            for (int i = 0; i < ChoosableBefore(path[level]); ++i) realinput::Key(Qt::Key_Down);
            TbsSkinPopupWindow *shown = menus.LastLevel();
            ASSERT_EQ(shown->Row(shown->ActiveItem)->MenuItem, path[level]) << path[level]->Caption();
            realinput::Key(level + 1 < path.size() ? Qt::Key_Right : Qt::Key_Return);
        }
    }

    // Every row of the menu bar's menus that runs a command.
    static std::vector<TMenuItem *> Commands()
    {
        std::vector<TMenuItem *> out;
        std::function<void(TMenuItem *)> walk = [&](TMenuItem *menu) {
            for (int i = 0; i < menu->Count(); ++i) {
                TMenuItem *row = menu->Items(i);
                if (!row->Visible() || !row->Enabled() || row->IsLine()) continue;
                if (row->Count() > 0)
                    walk(row);
                else
                    out.push_back(row);
            }
        };
        for (int i = 0; i < Fm_Main->MMenu->Items()->Count(); ++i) walk(Fm_Main->MMenu->Items()->Items(i));
        return out;
    }
};

TEST_F(MainMenuKeysTest, EveryCommandOfTheMenuBarRunsByKeysInEveryLook)
{
    for (const char *name : ThemeNames) LinkTheme(name);
    StartLoggedIn();
    ShowMainWindow();
    const std::vector<TMenuItem *> commands = Commands();
    TFm_Main &m = *Fm_Main;
    ASSERT_EQ(commands, (std::vector<TMenuItem *>{m.N34, m.MI_AutoRun, m.N37, m.N29, m.N5, m.N9, m.N23, m.N13, m.N10,
                                                  m.N14, m.N30, m.N24, m.TI_01, m.TI_02, m.TI_03, m.TI_04, m.TI_05,
                                                  m.TI_06, m.Mossbrook1}));
    for (int look = -1; look < 6; ++look) {
        SCOPED_TRACE(look < 0 ? "plain look" : ThemeNames[look]);
        if (look >= 0) realinput::Choose(Fm_Main->N42->Items(look));
        ASSERT_EQ(Fm_Main->SKD_Main->Empty, look < 0);
        // Each row's own handler is kept aside; the row tells which one ran.
        std::map<TMenuItem *, TNotifyEvent> handlers;
        std::vector<TMenuItem *> ran;
        for (TMenuItem *command : commands) {
            handlers[command] = command->OnClick;
            command->OnClick = [&ran, command](TObject *) { ran.push_back(command); };
        }
        for (TMenuItem *command : commands) {
            SCOPED_TRACE(command->Caption());
            ran.clear();
            ChooseByKeys(command);
            EXPECT_EQ(ran, std::vector<TMenuItem *>{command});
            EXPECT_EQ(Fm_Main->BSF->SkinMenu().LevelCount(), 0);
            EXPECT_FALSE(Fm_Main->MenuBar->BarMode());
            if (HasFailure()) break;
        }
        for (auto &[command, handler] : handlers) command->OnClick = handler;
        if (HasFailure()) break;
    }
}

}  // namespace
