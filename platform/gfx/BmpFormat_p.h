// The BMP file format: reading every uncompressed (and bit-field) variant a desktop writes, with
// a clear error naming what is wrong for malformed bytes, and writing 24-bit files.
#pragma once

#include <string>

#include <QImage>

// Decodes a BMP file's bytes; `was32bit` tells whether the file held 32-bit pixels.
// EInvalidGraphic "Bitmap image is not valid: <cause>" on anything malformed or unsupported.
QImage ReadBmp(const std::string &bytes, bool &was32bit);
// A 24-bit, bottom-up, uncompressed BMP file of the image.
std::string WriteBmp24(const QImage &image);
