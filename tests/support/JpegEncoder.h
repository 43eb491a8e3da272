// JPEG files made in a test: one colour, written with libjpeg itself.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include <cstdio>  // jpeglib.h needs FILE
#include <jpeglib.h>

// A width x height JPEG in the colour (r, g, b), or with `gray` a one-channel one of grey r.
inline std::string EncodeJpeg(int width, int height, int r, int g, int b, bool gray = false)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = gray ? 1 : 3;
    info.in_color_space = gray ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row;
    for (int x = 0; x < width; ++x) {
        row.push_back(static_cast<unsigned char>(r));
        if (!gray) {
            row.push_back(static_cast<unsigned char>(g));
            row.push_back(static_cast<unsigned char>(b));
        }
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<char *>(buffer), size);
    std::free(buffer);
    jpeg_destroy_compress(&info);
    return bytes;
}
