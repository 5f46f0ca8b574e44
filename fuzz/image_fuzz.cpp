// The window kit's image loader, LoadBitmapFromFile, on a file of the type
// FUZZ_IMAGE_EXTENSION names ("png" or "jpg"); built once per type.
// Invariants: a refused file leaves the bitmap record empty; a loaded one is
// a 16-bit image within the loader's size limits whose every pixel can be
// read, and loading the same file again gives the same pixels.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "kit/bitmap.h"
#include "platform/kit/src/BitmapCodec.h"

namespace {

bool Empty(const BITMAP& bitmap)
{
    BITMAP zero;
    std::memset(&zero, 0, sizeof zero);
    return std::memcmp(&bitmap, &zero, sizeof zero) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::WriteScratchFile(std::string("image.") + FUZZ_IMAGE_EXTENSION, data, size);
    BITMAP first;
    std::memset(&first, 0xA5, sizeof first);
    if (LoadBitmapFromFile(0, &first, path.c_str()) != ERR_BMP_OK) {
        FUZZ_CHECK(Empty(first));
        return 0;
    }
    FUZZ_CHECK(first.bmBitsPerPixel == 16 && first.bmBytesPerPixel == 2 && first.bmBits != nullptr);
    FUZZ_CHECK(first.bmWidth > 0 && first.bmWidth <= kit::kMaxImageSide);
    FUZZ_CHECK(first.bmHeight > 0 && first.bmHeight <= kit::kMaxImageSide);
    FUZZ_CHECK(uint64_t(first.bmWidth) * first.bmHeight <= kit::kMaxImagePixels);
    FUZZ_CHECK(first.bmPitch == first.bmWidth * 2);

    BITMAP second;
    FUZZ_CHECK(LoadBitmapFromFile(0, &second, path.c_str()) == ERR_BMP_OK);
    FUZZ_CHECK(second.bmWidth == first.bmWidth && second.bmHeight == first.bmHeight);
    FUZZ_CHECK(std::memcmp(first.bmBits, second.bmBits, size_t(first.bmPitch) * first.bmHeight) == 0);
    UnloadBitmap(&first);
    UnloadBitmap(&second);
    FUZZ_CHECK(Empty(first));
    return 0;
}
