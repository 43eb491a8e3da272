/*
 * Builds a file's identity text from stat: device, inode, size and nanosecond modification time
 * joined by colons, or empty for anything that is not a regular file.
 */
#include "platform/core/FileIdentity.h"

#include <sys/stat.h>

std::string FileIdentity(const std::string &path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    return std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino) + ":" + std::to_string(status.st_size) +
           ":" + std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec);
}
