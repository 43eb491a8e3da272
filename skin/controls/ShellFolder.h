// One folder of the shell namespace: the item-identifier lists that name it (relative to its parent
// and absolute) and where it lies on disk. Item-identifier lists are plain buffers: items, each
// starting with its 16-bit little-endian byte count (the count included), ended by a zero count.
// The desktop is the root; it is the user's desktop folder of the freedesktop user-dirs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

using PItemIDList = std::uint8_t *;

PItemIDList AllocPidl(std::size_t size);  // zeroed; nullptr when the allocation fails
PItemIDList NextPidl(PItemIDList p);      // past the first item
std::size_t PidlSize(PItemIDList p);      // 0 for nullptr, else the items plus the 2-byte terminator
PItemIDList CopyPidl(PItemIDList p);      // nullptr for nullptr or a failed allocation
// p1 without its terminator, then p2 with its own; a copy of p2 when p1 is nullptr, a copy of p1
// when p2 is; nullptr when both are.
PItemIDList ConcatPidls(PItemIDList p1, PItemIDList p2);
void FreePidl(PItemIDList p);

// The user's desktop folder: XDG_DESKTOP_DIR of user-dirs.dirs, else ~/Desktop.
std::filesystem::path UserDesktopDir();

class TbsShellFolder {
public:
    // Keeps its own copy of pidl; the absolute list is the parent's followed by pidl (the desktop's,
    // which is empty, without a parent). Without a parent the desktop instance is the parent.
    TbsShellFolder(TbsShellFolder *parent, std::filesystem::path folder, PItemIDList pidl);
    ~TbsShellFolder();
    TbsShellFolder(const TbsShellFolder &) = delete;
    TbsShellFolder &operator=(const TbsShellFolder &) = delete;

    PItemIDList PIDL() const { return FPIDL; }
    PItemIDList FullPIDL() const { return FFullPIDL; }
    TbsShellFolder *Parent() const { return FParent; }
    const std::filesystem::path &Folder() const { return FFolder; }
    int Level() const { return FLevel; }

private:
    PItemIDList FPIDL;
    PItemIDList FFullPIDL;
    TbsShellFolder *FParent;
    std::filesystem::path FFolder;
    int FLevel = 0;
};

// The process-wide desktop folder, made by the first start and freed by the matching finish. Linux
// needs no per-process shell or COM set-up, so start and finish do nothing more.
void ShellFolderStart();
void ShellFolderFinish();
TbsShellFolder *DesktopShellFolder();
