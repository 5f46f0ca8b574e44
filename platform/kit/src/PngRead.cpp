// PNG decoding through libpng's simplified reader.
#include "platform/kit/src/BitmapCodec.h"
#include "platform/kit/src/Color.h"

#include "kit/bitmap.h"

#include <png.h>

#include <cstdlib>
#include <cstring>

namespace kit {

// Fills out only on success; each error return leaves it untouched and frees what was allocated so
// far.
int pngDecode(FILE* fp, CDecoded& out)
{
    unsigned char sig[8];
    if (std::fread(sig, 1, sizeof sig, fp) != sizeof sig || png_sig_cmp(sig, 0, sizeof sig) != 0)
        return ERR_BMP_IMAGE_TYPE;
    // The signature check consumed eight bytes, and libpng expects to read the file from its
    // start.
    std::rewind(fp);

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_stdio(&image, fp)) {
        png_image_free(&image);
        return ERR_BMP_LOAD;
    }
    // Checked before anything is allocated, with the product taken in 64 bits so that it cannot
    // wrap.
    if (image.width == 0 || image.height == 0 || image.width > kMaxImageSide || image.height > kMaxImageSide ||
        uint64_t(image.width) * image.height > kMaxImagePixels) {
        png_image_free(&image);
        return ERR_BMP_MEM;
    }
    // Read with alpha and drop it: the pixels count as opaque.
    image.format = PNG_FORMAT_RGBA;
    // Four bytes per pixel are read and two are kept: an image 100 pixels wide needs 400 bytes per
    // row in rgba and 200 in bits, with no row padding in either.
    size_t stride = size_t(image.width) * 4;
    auto* rgba = static_cast<png_bytep>(std::malloc(stride * image.height));
    auto* bits = static_cast<uint8_t*>(std::malloc(size_t(image.width) * 2 * image.height));
    if (!rgba || !bits) {
        std::free(rgba);
        std::free(bits);
        png_image_free(&image);
        return ERR_BMP_MEM;
    }
    if (!png_image_finish_read(&image, nullptr, rgba, static_cast<png_int_32>(stride), nullptr)) {
        std::free(rgba);
        std::free(bits);
        png_image_free(&image);
        return ERR_BMP_LOAD;
    }
    auto* dst = reinterpret_cast<uint16_t*>(bits);
    size_t n = size_t(image.width) * image.height;
    for (size_t i = 0; i < n; ++i)
        dst[i] = rgbTo565(rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2]);
    std::free(rgba);
    out.w = image.width;
    out.h = image.height;
    // The malloc'd pixels now belong to out, so only rgba is freed here.
    out.bits = bits;
    png_image_free(&image);
    return ERR_BMP_OK;
}

}  // namespace kit
