/*
 * Decodes a PNG file into packed RGB rows through libpng. ReadPng owns the file handle and the
 * libpng structs and releases them on one path, whether or not ReadRows succeeded.
 */
#include "platform/qvfb/tests/support/QvfbChild.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace qvfb::test {

namespace {

// Nothing with a destructor lives in this frame: libpng may longjmp out.
bool ReadRows(png_structp png, png_infop info, FILE* f, uint32_t* width, uint32_t* height, int* colorType,
              int* bitDepth, std::vector<uint8_t>* rgb)
{
    // With no error callbacks installed, libpng reports a damaged file by jumping back here, which
    // turns the error into false.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, f);
    png_read_info(png, info);
    *width = png_get_image_width(png, info);
    *height = png_get_image_height(png, info);
    *colorType = png_get_color_type(png, info);
    *bitDepth = png_get_bit_depth(png, info);
    // Other formats still count as a successful read: the caller gets size, colour type and depth,
    // and rgb is left untouched.
    if (*colorType != PNG_COLOR_TYPE_RGB || *bitDepth != 8)
        return true;
    rgb->resize(static_cast<size_t>(*width) * *height * 3);
    for (uint32_t y = 0; y < *height; ++y)
        png_read_row(png, rgb->data() + static_cast<size_t>(y) * *width * 3, nullptr);
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

bool ReadPng(const std::string& path, uint32_t* width, uint32_t* height, int* colorType, int* bitDepth,
             std::vector<uint8_t>* rgb)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool ok = png && info && ReadRows(png, info, f, width, height, colorType, bitDepth, rgb);
    // A pointer to a null struct is not passed on, so a failed creation ends here as well.
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    std::fclose(f);
    return ok;
}

}  // namespace qvfb::test
