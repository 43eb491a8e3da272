// Writes a picture as an uncompressed 24-bit BMP file (bottom-up rows padded to 4 bytes), the form
// skin pictures are stored in.
#pragma once

#include <QImage>

#include <string>

void SaveBmp24(const QImage &image, const std::string &path);  // throws std::runtime_error on failure
