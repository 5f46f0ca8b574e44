// CDC: the drawing context. It holds one kit device context (a window's, a
// memory surface it made, or one borrowed from the caller) and offers the
// kit's drawing calls as methods that do nothing while none is held.
#pragma once

#include "kit/kit.h"

class CWnd;

typedef int PenType;
typedef int PTCapStyle;
typedef int PTJoinStyle;
typedef int BrushType;

class CDC {
public:
    // A context for the window; with hdc 0 it begins painting the window at
    // once, a non-zero hdc is borrowed and never released.
    CDC(CWnd* wnd, HDC hdc);
    // A w x h memory context (RGB 5-6-5), or one compatible with `compatible`.
    CDC(CDC* compatible, int w, int h);
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC getClientDC();
    void releaseDC();

    static HWND Cwnd2Hwnd(CWnd* wnd);
    static gal_pixel RGB2Pixel(int r, int g, int b, int a);
    static void Pixel2RGB(unsigned int pixel, int* r, int* g, int* b, int* a);

    // ---- attributes: setters return the previous value; 0 without a surface ----
    gal_pixel getBkColor();
    gal_pixel setBkColor(gal_pixel color);
    int getBkMode();
    int setBkMode(int mode);
    gal_pixel getPenColor();
    gal_pixel setPenColor(gal_pixel color);
    gal_pixel getBrushColor();
    gal_pixel setBrushColor(gal_pixel color);
    gal_pixel getTextColor();
    gal_pixel setTextColor(gal_pixel color);
    int getTabStop();
    int setTabStop(int tabStop);
    PenType getPenType();
    PenType setPenType(PenType type);
    PTCapStyle getPenCapStyle();
    PTCapStyle setPenCapStyle(PTCapStyle style);
    PTJoinStyle getPenJoinStyle();
    PTJoinStyle setPenJoinStyle(PTJoinStyle style);
    unsigned int getPenWidth();
    unsigned int setPenWidth(unsigned int width);
    BrushType getBrushType();
    BrushType setBrushType(BrushType type);

    void setPenDashes(int offset, const unsigned char* dashes, int count);
    PLOGFONT selectFont(PLOGFONT font);
    void getBoundsRect(RECT* rc);

    // ---- drawing, in surface coordinates (client coordinates of a window) ----
    void setPixel(int x, int y, unsigned int pixel);
    void setPixelRGB(int x, int y, int r, int g, int b, int a);
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void lineEx(int x0, int y0, int x1, int y1);
    void rectangle(int x0, int y0, int x1, int y1);
    void circle(int sx, int sy, int r);
    void ellipse(int sx, int sy, int rx, int ry);
    void circleArc(int sx, int sy, int r, int ang1, int ang2);
    void fillBox(int x, int y, int w, int h);
    void fillCircle(int sx, int sy, int r);
    void fillEllipse(int sx, int sy, int rx, int ry);
    void fillArc(int x, int y, int w, int h, int ang1, int ang2);

    // Non-zero on success; 0 without a surface, with a null bitmap or when the kit fails.
    int floodFill(int x, int y);
    int fillBoxWithBitmap(BITMAP* bmp, int x, int y, int w, int h);
    int fillBoxWithBitmapPart(int x, int y, int w, int h, int bw, int bh, const BITMAP* bmp, int xo, int yo);

    // -1 without a surface or text; a len of 0 or less means the whole text.
    int textOut(int x, int y, const char* text, int len);
    int drawText(const char* text, int len, RECT* rc, unsigned int format);

    void bitBlt(CDC* src, int sx, int sy, int sw, int sh, int dx, int dy, unsigned long rop);

    // Writes a rectangle of the surface to an image file (by extension);
    // w or h below 1 reach the edge. Non-zero on success.
    int saveAsImage(const char* path, int x, int y, int w, int h);

    static int CDCOBJ_DBGLEVEL;

private:
    DWORD attr(int which);
    DWORD setAttr(int which, DWORD value);

    HWND m_hWnd = HWND_INVALID;
    HDC m_hDC = 0;
    bool m_bPainting = false;
    bool m_bMemory = false;
};
