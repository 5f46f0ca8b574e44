// LoadBitmapFromFile and UnloadBitmap.
#include "platform/kit/src/BitmapCodec.h"

#include "kit/bitmap.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace kit {

const char* fileExtension(const char* path)
{
    if (!path)
        return "";
    const char* slash = std::strrchr(path, '/');
    const char* base = slash ? slash + 1 : path;
    const char* dot = std::strrchr(base, '.');
    return dot && dot != base ? dot + 1 : "";
}

bool extensionIs(const char* ext, const char* want)
{
    return strcasecmp(ext, want) == 0;
}

}  // namespace kit

using namespace kit;

extern "C" int LoadBitmapFromFile(HDC, PBITMAP pBitmap, const char* spFileName)
{
    if (!pBitmap)
        return ERR_BMP_LOAD;
    std::memset(pBitmap, 0, sizeof *pBitmap);
    if (!spFileName)
        return ERR_BMP_CANT_READ;
    const char* ext = fileExtension(spFileName);
    int (*decode)(FILE*, CDecoded&) = nullptr;
    if (extensionIs(ext, "png"))
        decode = pngDecode;
    else if (extensionIs(ext, "jpg") || extensionIs(ext, "jpeg"))
        decode = jpegDecode;
    else
        return ERR_BMP_UNKNOWN_TYPE;

    FILE* fp = std::fopen(spFileName, "rbe");
    if (!fp)
        return ERR_BMP_CANT_READ;
    CDecoded img;
    int rc = decode(fp, img);
    std::fclose(fp);
    if (rc != ERR_BMP_OK)
        return rc;
    pBitmap->bmType = BMP_TYPE_NORMAL;
    pBitmap->bmBitsPerPixel = 16;
    pBitmap->bmBytesPerPixel = 2;
    pBitmap->bmWidth = img.w;
    pBitmap->bmHeight = img.h;
    pBitmap->bmPitch = img.w * 2;
    pBitmap->bmBits = img.bits;
    return ERR_BMP_OK;
}

extern "C" void UnloadBitmap(PBITMAP pBitmap)
{
    if (!pBitmap)
        return;
    std::free(pBitmap->bmBits);
    std::memset(pBitmap, 0, sizeof *pBitmap);
}
