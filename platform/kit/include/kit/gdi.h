/* Device contexts, attributes, colours, clipping and drawing primitives.
 * Every surface is 16-bit RGB 5-6-5; coordinates are DC coordinates and every
 * result is clipped to the DC. */
#ifndef KIT_GDI_H
#define KIT_GDI_H

#include "kit/types.h"

/* The screen context: slot 0 of the context table, never released. */
#define HDC_SCREEN ((HDC)0x00010000)
#define HDC_INVALID ((HDC)0)

/* GetGDCapability items. */
#define GDCAP_COLORNUM 0
#define GDCAP_HPIXEL 1
#define GDCAP_VPIXEL 2
#define GDCAP_MAXX 3
#define GDCAP_MAXY 4
#define GDCAP_DEPTH 5
#define GDCAP_BPP 6

/* DC attributes (GetDCAttr / SetDCAttr). */
#define DC_ATTR_BK_COLOR 0
#define DC_ATTR_BK_MODE 1
#define DC_ATTR_PEN_COLOR 2
#define DC_ATTR_BRUSH_COLOR 3
#define DC_ATTR_TEXT_COLOR 4
#define DC_ATTR_TAB_STOP 5
#define DC_ATTR_PEN_TYPE 10
#define DC_ATTR_PEN_CAP_STYLE 11
#define DC_ATTR_PEN_JOIN_STYLE 12
#define DC_ATTR_PEN_WIDTH 13
#define DC_ATTR_BRUSH_TYPE 14

#define BM_OPAQUE 0
#define BM_TRANSPARENT 1

#define PT_SOLID 0
#define PT_ON_OFF_DASH 1
#define PT_DOUBLE_DASH 2
#define PT_CAP_BUTT 0
#define PT_CAP_ROUND 1
#define PT_CAP_PROJECTING 2
#define PT_JOIN_MITER 0
#define PT_JOIN_ROUND 1
#define PT_JOIN_BEVEL 2

#define BT_SOLID 0
#define BT_TILED 1
#define BT_STIPPLED 2
#define BT_OPAQUE_STIPPLED 3

/* BitBlt raster operations. */
#define ROP_SET 0
#define ROP_AND 1
#define ROP_OR 2
#define ROP_XOR 3

/* Draw3DThickFrameEx flags. */
#define DF_3DBOX_NORMAL 0x00
#define DF_3DBOX_PRESSED 0x01
#define DF_3DBOX_FILL 0x10

/* An RGB colour with alpha (palettes, conversions). */
typedef struct _RGB {
    BYTE r;
    BYTE g;
    BYTE b;
    BYTE a;
} RGB;
typedef RGB* PRGB;

/* System pixels, correct before InitGUI too. */
#define SYSPIXEL_ITEMS 17
#define PIXEL_transparent SysPixelIndex[0]
#define PIXEL_darkblue SysPixelIndex[1]
#define PIXEL_darkgreen SysPixelIndex[2]
#define PIXEL_darkcyan SysPixelIndex[3]
#define PIXEL_darkred SysPixelIndex[4]
#define PIXEL_darkmagenta SysPixelIndex[5]
#define PIXEL_darkyellow SysPixelIndex[6]
#define PIXEL_darkgray SysPixelIndex[7]
#define PIXEL_lightgray SysPixelIndex[8]
#define PIXEL_blue SysPixelIndex[9]
#define PIXEL_green SysPixelIndex[10]
#define PIXEL_cyan SysPixelIndex[11]
#define PIXEL_red SysPixelIndex[12]
#define PIXEL_magenta SysPixelIndex[13]
#define PIXEL_yellow SysPixelIndex[14]
#define PIXEL_lightwhite SysPixelIndex[15]
#define PIXEL_black SysPixelIndex[16]

KIT_BEGIN_DECLS

extern const gal_pixel SysPixelIndex[SYSPIXEL_ITEMS];

/* Fonts and drawing resources; InitGUI calls them, programs without a screen
 * call them themselves. Memory DCs and drawing work without them too. */
BOOL InitGDI(void);
void TerminateGDI(void);

/* ---- Contexts ---- */

/* Window DC (origin: the window's top-left, non-client area included) and
 * client DC; both released with ReleaseDC. A window with WS_EX_USEPRIVATECDC
 * gets the same client DC from GetClientDC and BeginPaint every time. Owner
 * thread only; 0 for the desktop and for invalid windows. */
HDC GetDC(HWND hWnd);
HDC GetClientDC(HWND hWnd);
void ReleaseDC(HDC hdc);

/* Only 16 bpp, masks 0xF800/0x7E0/0x1F, no alpha, flags 0; anything else and a
 * width or height below 1 give 0. Works without a screen, from any thread. */
HDC CreateMemDC(int width, int height, int depth, DWORD flags, DWORD Rmask, DWORD Gmask, DWORD Bmask, DWORD Amask);
/* A memory DC of the format of hdc (always 5-6-5). */
HDC CreateCompatibleDCEx(HDC hdc, int width, int height);
void DeleteMemDC(HDC hdc);

/* -1 for an invalid context or item. */
int GetGDCapability(HDC hdc, int iItem);

/* ---- Attributes: setters return the old value ---- */
DWORD GetDCAttr(HDC hdc, int attr);
DWORD SetDCAttr(HDC hdc, int attr, DWORD value);
gal_pixel SetBkColor(HDC hdc, gal_pixel color);
int SetBkMode(HDC hdc, int bkmode);
gal_pixel SetTextColor(HDC hdc, gal_pixel color);
gal_pixel SetPenColor(HDC hdc, gal_pixel color);
gal_pixel SetBrushColor(HDC hdc, gal_pixel color);
gal_pixel GetPenColor(HDC hdc);
gal_pixel GetBrushColor(HDC hdc);
int SetPenType(HDC hdc, int type);
int SetPenWidth(HDC hdc, int width);
/* On/off run lengths in pixels, starting `dash_offset` pixels into the pattern. */
void SetPenDashes(HDC hdc, int dash_offset, const unsigned char* dash_list, int n);

/* ---- Colours ---- */
gal_pixel RGBA2Pixel(HDC hdc, BYTE r, BYTE g, BYTE b, BYTE a);
gal_pixel RGB2Pixel(HDC hdc, BYTE r, BYTE g, BYTE b);
/* Low bits of each field set: 0x0000 -> (7, 3, 7), 0xFFFF -> (255, 255, 255). */
void Pixel2RGBA(HDC hdc, gal_pixel pixel, BYTE* r, BYTE* g, BYTE* b, BYTE* a);
void Pixel2RGB(HDC hdc, gal_pixel pixel, BYTE* r, BYTE* g, BYTE* b);

/* ---- Clipping (rectangles in DC coordinates, right and bottom exclusive) ---- */
/* Clip := prc within the DC's area; null = the whole area. */
void SelectClipRect(HDC hdc, const RECT* prc);
/* Clip := clip + (prc within the DC's area). */
void IncludeClipRect(HDC hdc, const RECT* prc);
/* Clip := clip within prc. */
void ClipRectIntersect(HDC hdc, const RECT* prc);
/* Bounding rectangle of the current clip. */
void GetBoundsRect(HDC hdc, RECT* pRect);

/* ---- Primitives ---- */
void SetPixel(HDC hdc, int x, int y, gal_pixel pixel);
/* 0 outside the DC's area. */
gal_pixel GetPixel(HDC hdc, int x, int y);
void MoveTo(HDC hdc, int x, int y);
/* From the pen position to (x, y), both end points drawn; the pen moves there. */
void LineTo(HDC hdc, int x, int y);
void LineEx(HDC hdc, int x0, int y0, int x1, int y1);
/* Outline through both corners (inclusive). */
void Rectangle(HDC hdc, int x0, int y0, int x1, int y1);
/* w x h pixels from (x, y) in the brush colour. */
void FillBox(HDC hdc, int x, int y, int w, int h);
void Circle(HDC hdc, int sx, int sy, int r);
void Ellipse(HDC hdc, int sx, int sy, int rx, int ry);
void FillCircle(HDC hdc, int sx, int sy, int r);
void FillEllipse(HDC hdc, int sx, int sy, int rx, int ry);
/* Angles in 1/64 degree, counter-clockwise from 3 o'clock; ang1 start, ang2 sweep. */
void CircleArc(HDC hdc, int sx, int sy, int r, int ang1, int ang2);
/* Filled pie inside the box (x, y, w, h). */
void FillArcEx(HDC hdc, int x, int y, int width, int height, int ang1, int ang2);
BOOL FillPolygon(HDC hdc, const POINT* pts, int vertices);
/* 4-connected fill of the area of the colour at (x, y) with the brush colour. */
BOOL FloodFill(HDC hdc, int x, int y);
/* Every other pixel in the pen colour, starting with (x, y). */
void DrawHVDotLine(HDC hdc, int x, int y, int w_h, BOOL H_V);
/* Two-pixel frame through (l, t)-(r, b) inclusive. */
void Draw3DThickFrameEx(HDC hdc, HWND hwnd, int l, int t, int r, int b, DWORD flags, gal_pixel fillc);
/* sw or sh below 1: to the source's edge. */
void BitBlt(HDC hsdc, int sx, int sy, int sw, int sh, HDC hddc, int dx, int dy, DWORD dwRop);

KIT_END_DECLS

#endif
