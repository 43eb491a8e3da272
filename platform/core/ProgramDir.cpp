/*
 * Resolves the program folder: a folder given to SetProgramDir wins, otherwise the running
 * executable's folder read from /proc/self/exe, with "./" when that link cannot be read;
 * ProgramPath maps the program's own file spellings onto it.
 */
#include "platform/core/ProgramDir.h"

#include "platform/core/SysUtils.h"

#include <climits>
#include <unistd.h>

namespace {

std::string &DirSlot()
{
    static std::string dir;
    return dir;
}

std::string ExecutableDir()
{
    char buffer[PATH_MAX];
    // readlink writes no terminating zero, so the returned length n, not the buffer's end, bounds
    // the path.
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return "./";
    return ExtractFilePath(std::string(buffer, static_cast<size_t>(n)));
}

}  // namespace

std::string ProgramDir() { return DirSlot().empty() ? ExecutableDir() : DirSlot(); }

void SetProgramDir(const std::string &dir) { DirSlot() = dir.empty() ? dir : IncludeTrailingPathDelimiter(dir); }

std::string ProgramPath(const std::string &relative)
{
    std::string path = StringReplaceAll(relative, "\\", "/");
    // SameText compares ignoring case, so "CONFIG.INI" and "config.ini" both become "Config.ini".
    if (SameText(path, "Config.ini"))
        path = "Config.ini";
    else if (SameText(path, "DB/Mossbrook.mdb"))
        path = "DB/Mossbrook.db";
    return ProgramDir() + path;
}
