// The two structure files that keep the tree's shape beside the database. "Tree.tr": one line per
// node in absolute order, a TAB per level, the caption in 8-bit text, CR LF. "Pointer.tr": a
// little-endian int32 count N, then N packed 213-byte TTreeData records (id, image index, parent id
// and a length-prefixed title; the last two always zero) in the same order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr size_t TreeDataSize = 213;       // bytes of one TTreeData record
constexpr size_t PointerHeaderSize = 4;    // the int32 record count
constexpr size_t TreeDataIdAt = 0;         // int32 event id
constexpr size_t TreeDataImageAt = 4;      // int32 image index
constexpr size_t TreeDataPidAt = 8;        // int32 parent id, written as 0
constexpr size_t TreeDataTitleAt = 12;     // length byte + 200 bytes, written as zeros
// The largest tree text written or read. A TAB per level makes the text grow with the square of a
// chain's length (a chain of 100 000 levels would take 5 GB): a tree that deep is not written
// (both files are written empty, as for an empty tree) and starts from the table instead, which is
// then the faster way; a larger file is not read.
constexpr int64_t MaxTreeFileBytes = int64_t{32} << 20;

// The number of lines of a tree text as the tree view reads it (CR LF, LF or CR ends a line).
size_t CountTreeLines(const std::string &text);
