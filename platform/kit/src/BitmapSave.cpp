// Capture (GetBitmapFromDC) and saving through the image-type table.
#include "platform/kit/src/BitmapCodec.h"
#include "platform/kit/src/BitmapRw.h"
#include "platform/kit/src/Dc.h"

#include "kit/bitmap.h"
#include "kit/ext_api.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

using namespace kit;

namespace {

// One row per image type; only "png" can write (through the extension's writer).
struct ImageType {
    const char* ext;
    int (*save)(MG_RWops*, const MYBITMAP*);
};

int savePng(MG_RWops* area, const MYBITMAP* bmp)
{
    return kitx_save_png(area, bmp);
}

const ImageType kImageTypes[] = {
    {"png", savePng},
    {"jpg", nullptr},
    {"jpeg", nullptr},
};

// "NAME.tmp" beside the target, made afresh: a link planted under that name is
// removed, not followed.
FILE* openTemp(const std::string& tmp)
{
    if (unlink(tmp.c_str()) != 0 && errno != ENOENT)
        return nullptr;
    int fd = open(tmp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return nullptr;
    FILE* fp = fdopen(fd, "wb+");
    if (!fp) {
        close(fd);
        unlink(tmp.c_str());
    }
    return fp;
}

}  // namespace

extern "C" BOOL GetBitmapFromDC(HDC hdc, int x, int y, int w, int h, PBITMAP pBitmap)
{
    CDcRec* dc = dcGet(hdc);
    if (!dc || !pBitmap || w <= 0 || h <= 0 || x < 0 || y < 0)
        return FALSE;
    if (static_cast<long long>(x) + w > dc->width || static_cast<long long>(y) + h > dc->height)
        return FALSE;
    auto* bits = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(w) * h, 2));
    if (!bits)
        return FALSE;
    const CSurface& s = *dc->surface;
    for (int j = 0; j < h; ++j) {
        long long sy = static_cast<long long>(y) + j + dc->orgY;
        if (sy < 0 || sy >= s.height)
            continue;
        auto* dst = reinterpret_cast<uint16_t*>(bits + static_cast<size_t>(j) * w * 2);
        const uint16_t* src = dc->surface->row(static_cast<int>(sy));
        for (int i = 0; i < w; ++i) {
            long long sx = static_cast<long long>(x) + i + dc->orgX;
            if (sx >= 0 && sx < s.width)
                dst[i] = src[sx];
        }
    }
    std::memset(pBitmap, 0, sizeof *pBitmap);
    pBitmap->bmType = BMP_TYPE_NORMAL;
    pBitmap->bmBitsPerPixel = 16;
    pBitmap->bmBytesPerPixel = 2;
    pBitmap->bmWidth = static_cast<uint32_t>(w);
    pBitmap->bmHeight = static_cast<uint32_t>(h);
    pBitmap->bmPitch = static_cast<uint32_t>(w) * 2;
    pBitmap->bmBits = bits;
    return TRUE;
}

extern "C" int SaveMyBitmapToFile(PMYBITMAP my_bmp, RGB*, const char* spFileName)
{
    if (!my_bmp || !my_bmp->bits || !spFileName || !*spFileName)
        return ERR_BMP_CANT_SAVE;
    const char* ext = fileExtension(spFileName);
    const ImageType* type = nullptr;
    for (const ImageType& t : kImageTypes)
        if (extensionIs(ext, t.ext))
            type = &t;
    if (!type || !type->save)
        return ERR_BMP_NOT_SUPPORTED;

    // Written beside the target and renamed over it only when complete, so a
    // failed or interrupted save never leaves a partial image under the name.
    std::string tmp = std::string(spFileName) + ".tmp";
    FILE* fp = openTemp(tmp);
    if (!fp)
        return ERR_BMP_CANT_SAVE;
    MG_RWops* area = rwFromStdio(fp, true);
    if (!area) {
        std::fclose(fp);
        unlink(tmp.c_str());
        return ERR_BMP_MEM;
    }
    int rc = type->save(area, my_bmp);
    bool ok = rc == 0 && std::fflush(fp) == 0 && fsync(fileno(fp)) == 0;
    if (MGUI_RWclose(area) != 0)
        ok = false;
    if (!ok || std::rename(tmp.c_str(), spFileName) != 0) {
        unlink(tmp.c_str());
        return ERR_BMP_CANT_SAVE;
    }
    return ERR_BMP_OK;
}

extern "C" int SaveBitmapToFile(HDC, PBITMAP pBitmap, const char* spFileName)
{
    if (!pBitmap || !pBitmap->bmBits)
        return ERR_BMP_CANT_SAVE;
    MYBITMAP my;
    std::memset(&my, 0, sizeof my);
    my.frames = 1;
    my.depth = pBitmap->bmBitsPerPixel;
    my.alpha = pBitmap->bmAlpha;
    my.transparent = pBitmap->bmColorKey;
    my.w = pBitmap->bmWidth;
    my.h = pBitmap->bmHeight;
    my.pitch = pBitmap->bmPitch;
    my.size = pBitmap->bmPitch * pBitmap->bmHeight;
    my.bits = pBitmap->bmBits;
    return SaveMyBitmapToFile(&my, nullptr, spFileName);
}
