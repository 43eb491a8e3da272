#include "platform/db/DatabaseHold.h"

#include "platform/core/SysUtils.h"

#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <unistd.h>

namespace {

struct THold {
    int Descriptor = -1;  // the folder, opened for its lock
    int Connections = 0;  // this process's open connections to a database in it
    bool Kept = false;    // held on for the next connection
};

// By folder: two databases in one folder share the hold, so this process never blocks itself.
std::map<std::string, THold> &Holds()
{
    static std::map<std::string, THold> holds;
    return holds;
}

std::string FolderOf(const std::string &path)
{
    const std::string folder = ExtractFilePath(path);
    return folder.empty() ? std::string(".") : folder;
}

}  // namespace

bool AcquireDatabaseHold(const std::string &path)
{
    const std::string folder = FolderOf(path);
    auto held = Holds().find(folder);
    if (held == Holds().end()) {
        const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // Without a folder to hold, opening the file fails on its own and says why.
        if (descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            ::close(descriptor);
            return false;
        }
        held = Holds().emplace(folder, THold{descriptor}).first;
    }
    ++held->second.Connections;
    held->second.Kept = false;
    return true;
}

void ReleaseDatabaseHold(const std::string &path)
{
    auto held = Holds().find(FolderOf(path));
    if (held == Holds().end() || --held->second.Connections > 0 || held->second.Kept)
        return;
    if (held->second.Descriptor >= 0)
        ::close(held->second.Descriptor);
    Holds().erase(held);
}

void KeepDatabaseHeld(const std::string &path)
{
    auto held = Holds().find(FolderOf(path));
    if (held != Holds().end())
        held->second.Kept = true;
}
