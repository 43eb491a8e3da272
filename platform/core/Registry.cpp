#include "platform/core/Registry.h"

#include "platform/core/FileFaults.h"
#include "platform/core/IniFile.h"
#include "platform/core/Stream.h"
#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"

#include <cerrno>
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

// A command-line argument as an Exec line quotes it: a blank or another reserved character means
// double quotes, inside which '"', '`', '$' and '\\' take a backslash.
std::string QuotedArgument(const std::string &text)
{
    if (text.find_first_of(" \t\n\"'\\><~|&;$*?#()`") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// Starts the program given as its first argument. Launchers look for the Exec line's program before
// they turn "%%" into "%", so a program path holding '%' goes through the shell instead of first.
const char *const kShellStart = "sh -c \"exec \\\"\\$0\\\"\" ";

// A Run value is a program path; a desktop entry's Exec key holds a command line, so a path with a
// blank or another reserved character is quoted, "%" doubled, and the line escaped as a
// desktop-file string. Unquoted, such a path would name another program and the autostart would
// silently fail.
std::string ExecLine(const std::string &program)
{
    std::string command = QuotedArgument(program);
    if (program.find('%') != std::string::npos)
        command = kShellStart + command;
    command = StringReplaceAll(command, "%", "%%");
    std::string line;
    for (char c : command)
        line += c == '\\' ? "\\\\" : c == '\n' ? "\\n" : c == '\t' ? "\\t" : c == '\r' ? "\\r" : std::string(1, c);
    return line;
}

// The program path back from an Exec line written by ExecLine.
std::string ProgramOfExecLine(const std::string &line)
{
    std::string command;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\\' || i + 1 == line.size()) {
            command += line[i];
            continue;
        }
        char c = line[++i];
        command += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    }
    command = StringReplaceAll(command, "%%", "%");
    if (command.rfind(kShellStart, 0) == 0)
        command.erase(0, std::string(kShellStart).size());
    if (command.size() < 2 || command.front() != '"' || command.back() != '"')
        return command;
    std::string program;
    for (size_t i = 1; i + 1 < command.size(); ++i) {
        if (command[i] == '\\' && i + 2 < command.size())
            ++i;
        program += command[i];
    }
    return program;
}

// The program path of a desktop entry, read as written: UTF-8, the Exec line as it stands (an ini
// reader would take its quotes off and read it as code page 936).
std::string ProgramOfDesktopEntry(const std::string &path)
{
    TStringList lines;
    lines.SetText(ReadFileBytes(path));
    for (const std::string &line : lines.Items())
        if (line.rfind("Exec=", 0) == 0)
            return ProgramOfExecLine(line.substr(5));
    return {};
}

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

bool TRegistry::IsRunKey() const { return FCurrentKey == kRunKey; }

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
            throw ERegistryException(FileFailureText("无法创建文件夹", ExtractFilePath(RegistryFilePath()), errno));
        try {
            TIniFile ini(RegistryFilePath());
            // A section needs a line to exist; the marker value keeps an empty key.
            ini.WriteString(Section(key), "@", "");
        } catch (const EIniFileException &failure) {
            throw ERegistryException(failure.Message());  // names the file and the cause
        }
    }
    FCurrentKey = NormaliseKey(key);
    return true;
}

std::string TRegistry::ReadString(const std::string &name) const
{
    if (FCurrentKey.empty())
        return {};
    if (IsRunKey()) {
        if (!FileExists(DesktopEntryPath(name)))
            return {};
        return ProgramOfDesktopEntry(DesktopEntryPath(name));
    }
    TIniFile ini(RegistryFilePath());
    return ini.ReadString(Section(FCurrentKey), name, "");
}

bool TRegistry::ValueExists(const std::string &name) const
{
    if (FCurrentKey.empty())
        return false;
    if (IsRunKey())
        return FileExists(DesktopEntryPath(name));
    TIniFile ini(RegistryFilePath());
    return ini.ValueExists(Section(FCurrentKey), name);
}

void TRegistry::WriteString(const std::string &name, const std::string &value)
{
    if (FCurrentKey.empty())
        throw ERegistryException("Failed to set data for '" + name + "'");
    try {
        if (IsRunKey()) {
            ForceDirectories(AutostartFolder());
            WriteFileAtomically(DesktopEntryPath(name),
                                "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + ExecLine(value)
                                    + "\nX-GNOME-Autostart-enabled=true\n");
            return;
        }
        TIniFile ini(RegistryFilePath());
        ini.WriteString(Section(FCurrentKey), name, value);
    } catch (const std::exception &failure) {
        throw ERegistryException(failure.what());  // names the file and the cause
    }
}

bool TRegistry::DeleteValue(const std::string &name)
{
    if (FCurrentKey.empty())
        return false;
    if (IsRunKey())
        return DeleteFile(DesktopEntryPath(name));
    TIniFile ini(RegistryFilePath());
    if (!ini.ValueExists(Section(FCurrentKey), name))
        return false;
    ini.DeleteKey(Section(FCurrentKey), name);
    return true;
}
