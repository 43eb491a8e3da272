// What every fuzz target shares: the Qt application the readers draw and decode with, and a
// scratch folder that a multi-file input unpacks into.
//
// A multi-file input (a skin folder, the two structure files) is a sequence of entries up to the
// input's end: one byte n, n bytes of file name, a little-endian 32-bit length L, then L bytes of
// content (fewer when the input ends first). Names keep only letters, digits, ".", "_" and "-", and
// at most 64 of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The named files of a multi-file input, in order.
std::vector<std::pair<std::string, std::string>> SplitFiles(const uint8_t *data, size_t size);
// The entries in the multi-file form: the inverse of SplitFiles.
std::string JoinFiles(const std::vector<std::pair<std::string, std::string>> &files);

// The process's scratch folder (with a trailing "/"), emptied: every input starts from nothing.
std::string EmptyScratchFolder();
// Writes the files of a multi-file input into the emptied scratch folder; returns the folder.
std::string UnpackIntoScratchFolder(const uint8_t *data, size_t size);
// Writes the bytes as one file of the emptied scratch folder; returns its path.
std::string WriteScratchFile(const std::string &name, const uint8_t *data, size_t size);

// libFuzzer's entry points; the replay program calls them the same way.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
