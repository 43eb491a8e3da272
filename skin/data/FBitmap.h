// The scan-line bitmap: a 24-bit top-down copy of a bitmap with a table of row addresses, for
// scanning pixels fast (three byte reads per pixel, blue, green, red).
#pragma once

#include <cstdint>
#include <vector>

class TBitmap;

// A 24-bit copy of a bitmap's pixels; rows are padded to a multiple of 4 bytes.
class TbsFBitmap {
public:
    explicit TbsFBitmap(const TBitmap &bitmap);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int RowInc() const { return FRowInc; }                 // row stride in bytes
    int Gap() const { return Width() % 4; }                // padding bytes at the end of each row
    int Size() const { return FRowInc * Height(); }        // bytes of all rows
    const uint8_t *Bits() const { return FBits.data(); }
    const uint8_t *ScanLine(int y) const { return FScanLines[y]; }  // y in 0 .. Height - 1

private:
    std::vector<uint8_t> FBits;
    int FWidth = 0;
    int FHeight = 0;
    int FRowInc = 0;
    std::vector<const uint8_t *> FScanLines;
};
