/* Bitmaps: loading (PNG, JPEG), drawing, capture, saving, stock bitmaps. */
#ifndef KIT_BITMAP_H
#define KIT_BITMAP_H

#include "kit/gdi.h"
#include "kit/types.h"

#define BMP_TYPE_NORMAL 0x00
#define BMP_TYPE_COLORKEY 0x10

/* Load and save results. */
#define ERR_BMP_OK 0
#define ERR_BMP_IMAGE_TYPE (-1)   /* the contents are not of the file's type */
#define ERR_BMP_UNKNOWN_TYPE (-2) /* no decoder for the extension */
#define ERR_BMP_CANT_READ (-3)
#define ERR_BMP_CANT_SAVE (-4)
#define ERR_BMP_NOT_SUPPORTED (-5) /* no encoder for the extension */
#define ERR_BMP_MEM (-6)
#define ERR_BMP_LOAD (-7) /* corrupt or truncated data */

/* Pixels in the screen format: 2 bytes per pixel, RGB 5-6-5, little-endian,
 * rows bmPitch bytes apart. A copy of the record borrows the pixels. */
struct _BITMAP {
    BYTE bmType;
    BYTE bmBitsPerPixel;
    BYTE bmBytesPerPixel;
    BYTE bmAlpha;
    uint32_t bmColorKey;
    uint32_t bmWidth;
    uint32_t bmHeight;
    uint32_t bmPitch;
    uint8_t* bmBits;
};

typedef struct _MYBITMAP {
    uint32_t flags;
    uint32_t frames;
    uint8_t depth;
    uint8_t alpha;
    uint32_t transparent;
    uint32_t w;
    uint32_t h;
    uint32_t pitch;
    uint32_t size;
    uint8_t* bits;
} MYBITMAP;
typedef MYBITMAP* PMYBITMAP;

/* A file data source (opaque). */
typedef struct _MG_RWops MG_RWops;

KIT_BEGIN_DECLS

/* The decoder is chosen by the extension without regard to case ("png",
 * "jpg", "jpeg"). ERR_BMP_OK, or a negative ERR_BMP_ code with the record left
 * empty. Any thread. */
int LoadBitmapFromFile(HDC hdc, PBITMAP pBitmap, const char* spFileName);
/* Frees the pixels and clears the record. */
void UnloadBitmap(PBITMAP pBitmap);

/* Stretched (nearest neighbour) over the box; w or h 0 = the bitmap's own. */
BOOL FillBoxWithBitmap(HDC hdc, int x, int y, int w, int h, const BITMAP* pBitmap);
/* The bitmap scaled to bw x bh (0 = natural), then its part from (xo, yo) into
 * the box. BMP_TYPE_COLORKEY bitmaps skip pixels equal to bmColorKey. */
BOOL FillBoxWithBitmapPart(HDC hdc, int x, int y, int w, int h, int bw, int bh, const BITMAP* pBitmap, int xo, int yo);

/* Copies the rectangle (DC coordinates) into newly allocated pixels; FALSE
 * when it leaves the DC's area. Free with UnloadBitmap. */
BOOL GetBitmapFromDC(HDC hdc, int x, int y, int w, int h, PBITMAP pBitmap);
/* 0 on success. */
int SaveBitmapToFile(HDC hdc, PBITMAP pBitmap, const char* spFileName);
/* 0 on success; ERR_BMP_NOT_SUPPORTED for extensions without an encoder
 * (only "png" has one). A failed save leaves no file behind. */
int SaveMyBitmapToFile(PMYBITMAP my_bmp, RGB* pal, const char* spFileName);

/* A configured stock bitmap, loaded once and kept until the GDI ends; with
 * ckey_x, ckey_y >= 0 the pixel there becomes the colour key. Null when the name
 * is not configured or the file does not load. */
const BITMAP* GetStockBitmap(const char* name, int ckey_x, int ckey_y);

/* File data sources. A source that owns its file flushes and syncs it on close
 * when options word 5 is set. */
MG_RWops* MGUI_RWFromFile(const char* file, const char* mode);
/* Items written. */
int MGUI_RWwrite(MG_RWops* area, const void* ptr, int size, int num);
/* 0, or -1 when the flush, sync or close failed. */
int MGUI_RWclose(MG_RWops* area);

KIT_END_DECLS

#endif
