// The PNG encoder: 8-bit RGB rows through libpng. libpng leaves on errors by
// longjmp, so the row buffer is a plain pointer declared before the jump point.
#include "platform/kit/src/Color.h"

#include "kit/bitmap.h"
#include "kit/ext_api.h"

#include <png.h>

using namespace kit;

namespace {

// A failed write ends in png_error, which reaches onError and abandons the whole encoding.
void onWrite(png_structp png, png_bytep data, png_size_t length)
{
    auto* area = static_cast<MG_RWops*>(png_get_io_ptr(png));
    if (length == 0)
        return;
    if (MGUI_RWwrite(area, data, static_cast<int>(length), 1) != 1)
        png_error(png, "PNGWrite Error");
}

void onFlush(png_structp) {}

void onError(png_structp png, png_const_charp)
{
    // libpng requires that an error handler does not return, so control jumps back to the setjmp
    // in kit_WritePng.
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

}  // namespace

extern "C" BOOL kit_Pixel2RGBDepth(int depth, uint32_t pixel, BYTE* r, BYTE* g, BYTE* b)
{
    uint8_t rr, gg, bb;
    if (!rgbFromPixel(depth, pixel, rr, gg, bb))
        return FALSE;
    // A caller may pass null for the components it does not need.
    if (r)
        *r = rr;
    if (g)
        *g = gg;
    if (b)
        *b = bb;
    return TRUE;
}

extern "C" int kit_WritePng(MG_RWops* area, const MYBITMAP* bmp, int level)
{
    if (!area || !bmp || !bmp->bits || bmp->w == 0 || bmp->h == 0)
        return -1;
    int depth = bmp->depth;
    if (depth != 15 && depth != 16 && depth != 24 && depth != 32)
        return -1;
    // Rounds up to whole bytes: depth 15 gives 22 / 8 = 2, the same as 16, while 24 gives 3 and 32
    // gives 4.
    const uint32_t bpp = static_cast<uint32_t>((depth + 7) / 8);
    if (bmp->pitch < bmp->w * bpp || bmp->w > 0x7FFFFFFF / 3)
        return -1;

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    if (!png)
        return -1;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return -1;
    }
    // Assigned after setjmp, so it must be volatile to keep its value across the longjmp; while
    // still null, png_free ignores it.
    png_bytep volatile row = nullptr;
    if (setjmp(png_jmpbuf(png))) {
        png_free(png, row);
        png_destroy_write_struct(&png, &info);
        return -1;
    }
    png_set_write_fn(png, area, onWrite, onFlush);
    // A level outside 0 to 9 leaves libpng's default compression in place.
    if (level >= 0 && level <= 9)
        png_set_compression_level(png, level);
    png_set_IHDR(png, info, bmp->w, bmp->h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The header must be set first, since the row size comes from it. If the allocation fails,
    // png_calloc raises an error and the jump point cleans up.
    row = static_cast<png_bytep>(png_calloc(png, png_get_rowbytes(png, info)));
    for (uint32_t y = 0; y < bmp->h; ++y) {
        const uint8_t* src = bmp->bits + static_cast<size_t>(y) * bmp->pitch;
        png_bytep out = row;
        for (uint32_t x = 0; x < bmp->w; ++x, src += bpp) {
            uint32_t p = 0;
            // Assembles the pixel with its lowest byte first, whatever the host's byte order: the
            // bytes 0x34, 0x12 become 0x1234.
            for (uint32_t i = 0; i < bpp; ++i)
                p |= uint32_t(src[i]) << (8 * i);
            rgbFromPixel(depth, p, out[0], out[1], out[2]);
            out += 3;
        }
        png_write_row(png, row);
    }
    png_write_end(png, info);
    png_free(png, row);
    png_destroy_write_struct(&png, &info);
    return 0;
}
