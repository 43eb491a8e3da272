/*
 * Builds item-identifier lists as zeroed heap buffers and keeps one desktop folder per process,
 * made by the first ShellFolderStart and deleted by the last matching ShellFolderFinish. Each
 * folder copies its relative list and joins its parent's absolute list with it. The desktop is
 * built while gDesktop is still null, so its own parent is null.
 */
#include "skin/controls/ShellFolder.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// Reads an item's leading count, low byte first.
std::uint16_t ItemCount(const std::uint8_t *p) { return std::uint16_t(p[0] | (p[1] << 8)); }

TbsShellFolder *gDesktop = nullptr;
// Calls to ShellFolderStart not yet matched by ShellFolderFinish.
int gStarts = 0;

// The desktop's own list: no items, only the terminator.
PItemIDList DesktopPidl() { return AllocPidl(2); }

std::filesystem::path HomeDir()
{
    const char *home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) : std::filesystem::path("/");
}

} // namespace

// Zero still allocates one byte; calloc's zeroing supplies every terminator the other functions
// rely on.
PItemIDList AllocPidl(std::size_t size) { return static_cast<PItemIDList>(std::calloc(size ? size : 1, 1)); }

PItemIDList NextPidl(PItemIDList p) { return p + ItemCount(p); }

std::size_t PidlSize(PItemIDList p)
{
    if (!p) return 0;
    std::size_t size = 2;
    // Adds each item's count until the zero count; items of 10 and 6 bytes give 2 + 10 + 6 = 18.
    for (; ItemCount(p) != 0; p = NextPidl(p)) size += ItemCount(p);
    return size;
}

PItemIDList CopyPidl(PItemIDList p)
{
    const std::size_t size = PidlSize(p);
    if (size == 0) return nullptr;
    PItemIDList copy = AllocPidl(size);
    if (copy) std::memcpy(copy, p, size);
    return copy;
}

PItemIDList ConcatPidls(PItemIDList p1, PItemIDList p2)
{
    if (!p1 && !p2) return nullptr;
    // Drops p1's 2-byte terminator so p2's items follow at once; p1 of 18 bytes and p2 of 8 give
    // 16 + 8 = 24 bytes.
    const std::size_t head = p1 ? PidlSize(p1) - 2 : 0;
    // A missing second list adds no items but the list still needs its terminator, which the
    // zeroed allocation supplies.
    const std::size_t tail = p2 ? PidlSize(p2) : 2;
    PItemIDList joined = AllocPidl(head + tail);
    if (!joined) return nullptr;
    if (head) std::memcpy(joined, p1, head);
    if (p2) std::memcpy(joined + head, p2, tail);
    return joined;
}

void FreePidl(PItemIDList p) { std::free(p); }

std::filesystem::path UserDesktopDir()
{
    const std::filesystem::path home = HomeDir();
    const char *config = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path dirs =
        (config && *config ? std::filesystem::path(config) : home / ".config") / "user-dirs.dirs";
    std::ifstream in(dirs);
    std::string line;
    const std::string key = "XDG_DESKTOP_DIR=";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // "$HOME/Desktop" becomes home / "Desktop"; a bare "$HOME" gives the home directory
        // itself.
        if (value.rfind("$HOME", 0) == 0) return home / value.substr(value.size() > 5 && value[5] == '/' ? 6 : 5);
        // A relative value is skipped and the search goes on with the next line.
        if (!value.empty() && value.front() == '/') return value;
    }
    return home / "Desktop";
}

TbsShellFolder::TbsShellFolder(TbsShellFolder *parent, std::filesystem::path folder, PItemIDList pidl)
    : FPIDL(CopyPidl(pidl)), FParent(parent ? parent : gDesktop), FFolder(std::move(folder))
{
    if (parent) {
        FFullPIDL = ConcatPidls(parent->FFullPIDL, pidl);
    } else {
        PItemIDList desktop = DesktopPidl();
        FFullPIDL = ConcatPidls(desktop, pidl);
        FreePidl(desktop);
    }
    // Counts the ancestors above the parent: a child of the desktop gets 0, its child 1.
    for (TbsShellFolder *above = parent ? parent->FParent : nullptr; above; above = above->FParent) ++FLevel;
}

TbsShellFolder::~TbsShellFolder()
{
    FreePidl(FPIDL);
    FreePidl(FFullPIDL);
}

void ShellFolderStart()
{
    // Only the first start builds the desktop; later ones just raise the count.
    if (gStarts++ != 0) return;
    PItemIDList desktop = DesktopPidl();
    gDesktop = new TbsShellFolder(nullptr, UserDesktopDir(), desktop);
    FreePidl(desktop);
}

void ShellFolderFinish()
{
    // A finish with no start left does nothing; only the finish matching the first start deletes
    // the desktop.
    if (gStarts == 0 || --gStarts != 0) return;
    delete gDesktop;
    gDesktop = nullptr;
}

TbsShellFolder *DesktopShellFolder() { return gDesktop; }
