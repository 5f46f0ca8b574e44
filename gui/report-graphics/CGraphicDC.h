// CGraphicDC: the drawing context of the report writers. Its normal form is an
// off-screen memory context of a given size (AllocGraphicDC), into which a
// report draws a graph and which it saves as a PNG file beside the report;
// it needs no window and works in a program without a user interface.
//
// Every operation forwards to the kit's call of the same name and does
// nothing (answering 0, -1 or nothing) while the context has no device
// context. A context is used by the thread that made it.
#pragma once

#include "kit/kit.h"

class CWnd;

typedef int PenType;
typedef int PTCapStyle;
typedef int PTJoinStyle;
typedef int BrushType;

class CGraphicDC {
public:
    // A memory context of width x height (RGB 5-6-5), or one compatible with
    // source's; without one (a negative size, a source without a context, no
    // memory) every operation does nothing.
    CGraphicDC(CGraphicDC* source, int width, int height);
    // A context on the window's device context, or on dc (never released)
    // when it is not 0. Window objects have no kit window here, so only a dc
    // handed in gives a context.
    CGraphicDC(CWnd* window, HDC dc);
    virtual ~CGraphicDC();
    CGraphicDC(const CGraphicDC&) = delete;
    CGraphicDC& operator=(const CGraphicDC&) = delete;

    // The device context; on a window, begins painting it when needed. 0 when none.
    HDC getClientDC();
    // Ends painting or deletes the memory context; later operations do nothing.
    void releaseDC();

    // The invalid handle: window objects are not bound to kit windows here.
    static HWND Cwnd2Hwnd(CWnd* window);
    static gal_pixel RGB2Pixel(int r, int g, int b, int a);
    // Fills the outputs that are given.
    static void Pixel2RGB(gal_pixel pixel, int* r, int* g, int* b, int* a);

    // Attributes: the setters return the previous value; 0 without a context.
#define KESTA_GDC_ATTR(Getter, Setter, Type, Attr) \
    Type Getter();                                 \
    Type Setter(Type value);
#include "gui/report-graphics/CGraphicDCAttrs.def"
#undef KESTA_GDC_ATTR
    void setPenDashes(int offset, const unsigned char* dashes, int count);
    // The previous font.
    PLOGFONT selectFont(PLOGFONT font);
    void getBoundsRect(RECT* out);

    // Drawing in context coordinates.
    void setPixel(int x, int y, gal_pixel pixel);
    void setPixelRGB(int x, int y, int r, int g, int b, int a);
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void lineEx(int x1, int y1, int x2, int y2);
    void rectangle(int x0, int y0, int x1, int y1);
    void circle(int x, int y, int r);
    void ellipse(int x, int y, int rx, int ry);
    void circleArc(int x, int y, int r, int angle1, int angle2);
    void fillBox(int x, int y, int w, int h);
    void fillCircle(int x, int y, int r);
    void fillEllipse(int x, int y, int rx, int ry);
    void fillArc(int x, int y, int w, int h, int angle1, int angle2);
    // 1 on success; 0 without a context or bitmap, or when the kit fails.
    int floodFill(int x, int y);
    int fillBoxWithBitmap(BITMAP* bitmap, int x, int y, int w, int h);
    int fillBoxWithBitmapPart(int x, int y, int w, int h, int bw, int bh, const BITMAP* bitmap, int xo, int yo);
    // The whole text for a len below 1; the kit's result, -1 without a
    // context, a text or (drawText) a rectangle.
    int textOut(int x, int y, const char* text, int len);
    int drawText(const char* text, int len, RECT* rect, unsigned int format);
    void bitBlt(CGraphicDC* source, int sx, int sy, int sw, int sh, int dx, int dy, DWORD rop);

    // Writes the rectangle (a width or height below 1 reaches the edge) to
    // the image file path, whose extension chooses the format; ".png" through
    // the PNG writer at the options block's level. Flushed and synced; the
    // options block is as it was afterwards. 1, or 0 with the step logged:
    // 1 no context, 11 no path, 12 negative x or y, 13 x or y beyond the
    // context, 14 and 15 too wide or high, 21 not captured, 31 not written.
    int saveAsImage(const char* path, int x, int y, int w, int h);

    // Level of the contexts' log lines (CDCOBJ_DBGLEVEL), read at every construction.
    static int32_t CDCOBJ_DBGLEVEL;

private:
    DWORD attr(int which);
    DWORD setAttr(int which, DWORD value);

    HWND m_hWnd = HWND_INVALID;
    HDC m_hDC = 0;
    int32_t m_iPainting = 0;
    int32_t m_iMemory = 0;
};

// A width x height context for a report image, with the kit's graphics and
// the report font started when nobody has (kestahtml_InitGUI) and the report
// font selected; null for a width or height below 1. The caller deletes it.
CGraphicDC* AllocGraphicDC(int width, int height);
