#include "platform/core/Registry.h"

#include "platform/core/IniFile.h"
#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"

#include <cstdlib>

namespace {

std::string &ConfigFolderSlot()
{
    static std::string folder;
    return folder;
}

std::string &AutostartFolderSlot()
{
    static std::string folder;
    return folder;
}

std::string XdgConfigHome()
{
    const char *config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config)
        return config;
    const char *home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.config";
}

// "\Software\X\" and "software\x" name the same key.
std::string NormaliseKey(const std::string &key)
{
    std::string path = LowerCase(key);
    while (!path.empty() && path.front() == '\\')
        path.erase(path.begin());
    while (!path.empty() && path.back() == '\\')
        path.pop_back();
    return path;
}

const char kRunKey[] = "software\\microsoft\\windows\\currentversion\\run";

std::string DesktopEntryPath(const std::string &name) { return IncludeTrailingPathDelimiter(AutostartFolder()) + name + ".desktop"; }

}  // namespace

void SetRegistryFolders(const std::string &configFolder, const std::string &autostartFolder)
{
    ConfigFolderSlot() = configFolder;
    AutostartFolderSlot() = autostartFolder;
}

std::string RegistryFilePath()
{
    std::string folder = ConfigFolderSlot().empty() ? XdgConfigHome() + "/Mossbrook" : ConfigFolderSlot();
    return IncludeTrailingPathDelimiter(folder) + "registry.ini";
}

std::string AutostartFolder()
{
    return AutostartFolderSlot().empty() ? XdgConfigHome() + "/autostart" : AutostartFolderSlot();
}

std::string TRegistry::Section(const std::string &key) const
{
    return std::string(RootKey == HKEY_LOCAL_MACHINE ? "HKLM\\" : "HKCU\\") + NormaliseKey(key);
}

bool TRegistry::IsRunKey() const { return currentKey_ == kRunKey; }

bool TRegistry::KeyExists(const std::string &key) const
{
    if (NormaliseKey(key) == kRunKey)
        return true;
    if (!FileExists(RegistryFilePath()))
        return false;
    TIniFile ini(RegistryFilePath());
    return ini.SectionExists(Section(key));
}

bool TRegistry::OpenKey(const std::string &key, bool canCreate)
{
    if (!KeyExists(key)) {
        if (!canCreate)
            return false;
        if (!ForceDirectories(ExtractFilePath(RegistryFilePath())))
            throw ERegistryException("Failed to create key " + key);
        try {
            TIniFile ini(RegistryFilePath());
            // A section needs a line to exist; the marker value keeps an empty key.
            ini.WriteString(Section(key), "@", "");
        } catch (const EIniFileException &) {
            throw ERegistryException("Failed to create key " + key);
        }
    }
    currentKey_ = NormaliseKey(key);
    return true;
}

std::string TRegistry::ReadString(const std::string &name) const
{
    if (currentKey_.empty())
        return {};
    if (IsRunKey()) {
        if (!FileExists(DesktopEntryPath(name)))
            return {};
        TMemIniFile entry(DesktopEntryPath(name));
        return entry.ReadString("Desktop Entry", "Exec", "");
    }
    TIniFile ini(RegistryFilePath());
    return ini.ReadString(Section(currentKey_), name, "");
}

bool TRegistry::ValueExists(const std::string &name) const
{
    if (currentKey_.empty())
        return false;
    if (IsRunKey())
        return FileExists(DesktopEntryPath(name));
    TIniFile ini(RegistryFilePath());
    return ini.ValueExists(Section(currentKey_), name);
}

void TRegistry::WriteString(const std::string &name, const std::string &value)
{
    if (currentKey_.empty())
        throw ERegistryException("Failed to set data for '" + name + "'");
    try {
        if (IsRunKey()) {
            ForceDirectories(AutostartFolder());
            WriteFileAtomically(DesktopEntryPath(name),
                                "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + value
                                    + "\nX-GNOME-Autostart-enabled=true\n");
            return;
        }
        TIniFile ini(RegistryFilePath());
        ini.WriteString(Section(currentKey_), name, value);
    } catch (const std::exception &) {
        throw ERegistryException("Failed to set data for '" + name + "'");
    }
}

bool TRegistry::DeleteValue(const std::string &name)
{
    if (currentKey_.empty())
        return false;
    if (IsRunKey())
        return DeleteFile(DesktopEntryPath(name));
    TIniFile ini(RegistryFilePath());
    if (!ini.ValueExists(Section(currentKey_), name))
        return false;
    ini.DeleteKey(Section(currentKey_), name);
    return true;
}
