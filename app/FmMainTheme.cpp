// The main window's themes: the stored theme loaded at creation and the six theme items. Each load
// goes into SKD_Main, which announces the new skin to every open window; a theme that does not load
// changes nothing but says why.
#include "app/FmMain.h"

#include "app/Settings.h"
#include "app/ThemeColors.h"
#include "appvars/WrenReg.h"
#include "platform/core/IniFile.h"
#include "platform/core/ProgramDir.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/menus/Menus.h"
#include "skin/data/SkinData.h"

#include <iterator>

namespace {

constexpr int ThemeCount = static_cast<int>(std::size(ThemeNames));

bool HasExtension(const std::string &path, const char *upperExtension)
{
    return UpperCase(ExtractFileExt(path)).find(upperExtension) != std::string::npos;
}

}  // namespace

int ThemeIndexOfPath(const std::string &path)
{
    if (HasExtension(path, ".SKN"))
        return -1;
    std::string folder = UpperCase(ExtractFilePath(path));
    for (int i = 0; i < ThemeCount; ++i)
        if (folder.find(UpperCase(ThemeNames[i])) != std::string::npos)
            return i;
    return -1;
}

TbsSkinData *MainSkinData() { return Fm_Main ? Fm_Main->SKD_Main : nullptr; }

TMenuItem *TFm_Main::ThemeItem(int index) const
{
    TMenuItem *const items[] = {TI_01, TI_02, TI_03, TI_04, TI_05, TI_06};
    return items[index];
}

void TFm_Main::TickTheme(int index)
{
    for (int i = 0; i < ThemeCount; ++i)
        ThemeItem(i)->SetChecked(i == index);
}

void TFm_Main::LoadTheme()
{
    std::string theme = TIniFile(ConfigFilePath).ReadString(secForm, "Theme", "");
    if (theme.empty())
        return;  // a missing skin file is said below, as any skin that does not load
    bool loaded;
    if (HasExtension(theme, ".SKN"))
        loaded = SKD_Main->LoadFromCompressedFile(theme);
    else if (HasExtension(theme, ".INI"))
        loaded = SKD_Main->LoadFromFile(theme);
    else
        return;
    if (!loaded) {
        // The program starts with its plain look; the stored theme stays for the user to mend or replace.
        MessageDlg("主题无法加载，将以默认外观运行：" + SKD_Main->LastLoadError(), mtWarning, {mbOK});
        return;
    }
    LendThemeColors(*SKD_Main);
    TickTheme(ThemeIndexOfPath(theme));
}

void TFm_Main::ThemeClick(TMenuItem *item)
{
    std::string path = ProgramPath("Theme\\" + item->Caption() + "\\skin.ini");
    if (!SKD_Main->LoadFromFile(path)) {
        MessageDlg("主题 [" + item->Caption() + "] 无法加载：" + SKD_Main->LastLoadError(), mtError, {mbOK});
        return;
    }
    LendThemeColors(*SKD_Main);
    for (int i = 0; i < ThemeCount; ++i)
        ThemeItem(i)->SetChecked(ThemeItem(i) == item);
    TIniFile(ConfigFilePath).WriteString(secForm, "Theme", path);
}
