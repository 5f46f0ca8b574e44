// JPEG decoding through libjpeg. Errors leave the decoder through longjmp, so
// everything that must be freed then is a plain pointer declared before the
// jump point.
#include "platform/kit/src/BitmapCodec.h"
#include "platform/kit/src/Color.h"

#include "kit/bitmap.h"

#include <csetjmp>
#include <cstdlib>

#include <jerror.h>
#include <jpeglib.h>

namespace kit {

namespace {

struct ErrorMgr {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    bool pixelsRead;
};

void onError(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorMgr*>(cinfo->err);
    std::longjmp(err->jump, 1);
}

// Warnings are not ours to print. Image data that ends before the last
// pixel (the file, or the scan at a marker) fails the load at once: libjpeg
// would pad the rest of the image, and a few bytes whose header claims the
// largest size would keep it busy for seconds on a picture of padding.
void onEmit(j_common_ptr cinfo, int level)
{
    auto* err = reinterpret_cast<ErrorMgr*>(cinfo->err);
    if (level < 0) {
        ++err->pub.num_warnings;
        const int code = err->pub.msg_code;
        if ((code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER) && !err->pixelsRead)
            std::longjmp(err->jump, 1);
    }
}

}  // namespace

int jpegDecode(FILE* fp, CDecoded& out)
{
    unsigned char sig[3];
    if (std::fread(sig, 1, 3, fp) != 3 || sig[0] != 0xFF || sig[1] != 0xD8 || sig[2] != 0xFF)
        return ERR_BMP_IMAGE_TYPE;
    std::rewind(fp);

    jpeg_decompress_struct cinfo;
    ErrorMgr err;
    uint8_t* volatile bits = nullptr;
    JSAMPLE* volatile row = nullptr;
    volatile int result = ERR_BMP_LOAD;

    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onError;
    err.pub.emit_message = onEmit;
    err.pixelsRead = false;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::free(bits);
        std::free(row);
        return result;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, fp);
    jpeg_read_header(&cinfo, TRUE);
    if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > kMaxImageSide ||
        cinfo.image_height > kMaxImageSide || uint64_t(cinfo.image_width) * cinfo.image_height > kMaxImagePixels) {
        jpeg_destroy_decompress(&cinfo);
        return ERR_BMP_MEM;
    }
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != 3) {
        jpeg_destroy_decompress(&cinfo);
        return ERR_BMP_LOAD;
    }
    uint32_t w = cinfo.output_width, h = cinfo.output_height;
    bits = static_cast<uint8_t*>(std::malloc(size_t(w) * 2 * h));
    row = static_cast<JSAMPLE*>(std::malloc(size_t(w) * 3));
    if (!bits || !row) {
        result = ERR_BMP_MEM;
        std::free(bits);
        std::free(row);
        jpeg_destroy_decompress(&cinfo);
        return result;
    }
    while (cinfo.output_scanline < h) {
        uint32_t y = cinfo.output_scanline;
        JSAMPROW rows[1] = {row};
        if (jpeg_read_scanlines(&cinfo, rows, 1) != 1)
            break;
        auto* dst = reinterpret_cast<uint16_t*>(bits + size_t(y) * w * 2);
        for (uint32_t x = 0; x < w; ++x)
            dst[x] = rgbTo565(row[x * 3], row[x * 3 + 1], row[x * 3 + 2]);
    }
    if (cinfo.output_scanline < h) {
        std::free(bits);
        std::free(row);
        jpeg_destroy_decompress(&cinfo);
        return ERR_BMP_LOAD;
    }
    // Only a missing end marker can follow the last pixel.
    err.pixelsRead = true;
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::free(row);
    out.w = w;
    out.h = h;
    out.bits = bits;
    return ERR_BMP_OK;
}

}  // namespace kit
