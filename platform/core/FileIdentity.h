// What tells one version of a file from another without reading it: its device, inode, size and
// modification time. A file replaced by renaming a new one into place has a new identity, even at
// the same size within the same clock tick: the new file was made while the old one still held its
// inode.
#pragma once

#include <string>

// The file's identity as text; empty when the file is not there.
std::string FileIdentity(const std::string &path);
