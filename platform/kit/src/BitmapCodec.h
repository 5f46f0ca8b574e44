// Image decoders and encoder behind the bitmap calls.
#pragma once

#include <cstdint>
#include <cstdio>

namespace kit {

// A decoded image in the screen format: RGB 5-6-5, rows w * 2 bytes apart,
// pixels from malloc (the BITMAP takes them over).
struct CDecoded {
    uint32_t w = 0;
    uint32_t h = 0;
    uint8_t* bits = nullptr;
};

// Largest image a decoder accepts (side and pixel count), so a forged header
// cannot ask for gigabytes.
constexpr uint32_t kMaxImageSide = 16384;
constexpr uint64_t kMaxImagePixels = uint64_t(1) << 26;

// ERR_BMP_ codes; on failure nothing is left allocated in `out`.
int pngDecode(FILE* fp, CDecoded& out);
int jpegDecode(FILE* fp, CDecoded& out);

// Case-insensitive extension of a file name ("" when none).
const char* fileExtension(const char* path);
bool extensionIs(const char* ext, const char* want);

}  // namespace kit
