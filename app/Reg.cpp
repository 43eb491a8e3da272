/*
 * Keeps the start-with-Windows choice in two places under HKEY_LOCAL_MACHINE. An "AutoRun" flag
 * sits under the program's own key, and a "Mossbrook" value under the Run key holds the program's
 * path while the choice is on. SetAutoRun writes both; GetAutoRun reads only the flag.
 */
#include "app/Reg.h"

#include <filesystem>

namespace {

const char *const BootKey = "\\software\\Mossbrook Boot";                       // holds "AutoRun"
const char *const RunKey = "\\software\\microsoft\\windows\\CurrentVersion\\run";  // the autostart entries

}  // namespace

std::string ProgramFilePath()
{
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // On failure the result is an empty path rather than an exception.
    return error ? std::string() : self.string();
}

TReg::TReg() { FReg.RootKey = HKEY_LOCAL_MACHINE; }

void TReg::OpenKey(const std::string &key, bool canCreate) { FReg.OpenKey(key, canCreate); }

void TReg::WriteString(const std::string &name, const std::string &text) { FReg.WriteString(name, text); }

void TReg::DeleteValue(const std::string &name) { FReg.DeleteValue(name); }

void TReg::SetAutoRun()
{
    OpenKey(BootKey, true);
    WriteString("AutoRun", AutoRun ? "1" : "0");
    OpenKey(RunKey, true);
    if (AutoRun)
        WriteString("Mossbrook", ProgramFilePath());
    else
        DeleteValue("Mossbrook");
}

bool TReg::GetAutoRun()
{
    // When the key cannot be opened, it is created with the flag off, so the read below finds "0"
    // and the answer is false.
    if (!FReg.OpenKey(BootKey, false)) {
        OpenKey(BootKey, true);
        WriteString("AutoRun", "0");
    }
    return FReg.ReadString("AutoRun") == "1";
}
