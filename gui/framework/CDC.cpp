// CDC: one kit call behind a null test for each operation; the context keeps
// no copies of attributes.
#include "gui/framework/CDC.h"

#include "gui/framework/CWnd.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/kit-ext/KitOptions.h"

#include <cstring>

// One level for all contexts; each constructor reads it anew, so a changed setting takes effect
// with the next CDC.
int CDC::CDCOBJ_DBGLEVEL = -1;

namespace {

int lvl(int offset)
{
    return quorAreaLine(CDC::CDCOBJ_DBGLEVEL, offset);
}

}  // namespace

CDC::CDC(CWnd* wnd, HDC hdc) : m_hWnd(Cwnd2Hwnd(wnd)), m_hDC(hdc)
{
    CDCOBJ_DBGLEVEL = quorAreaLevel("CDCOBJ_DBGLEVEL");
    // With a handle passed in, this returns at once and no flag is set, so the destructor leaves
    // the caller's handle alone. Without one it begins painting the window, and the paint then
    // lasts until releaseDC() or the end of this object.
    getClientDC();
}

// Makes a memory context, like the given one or, without one, 16 bits deep with 5-6-5 colour
// masks. A failure is only logged, as 1 or 2 for a negative size, 11 for a source without a
// context, 21 or 22 for a refusal by the kit; the object then stays empty and its drawing calls do
// nothing.
CDC::CDC(CDC* compatible, int w, int h)
{
    CDCOBJ_DBGLEVEL = quorAreaLevel("CDCOBJ_DBGLEVEL");
    quorlog(lvl(0), "start ...");
    int code = 0;
    if (w < 0) {
        code = 1;
    } else if (h < 0) {
        code = 2;
    } else if (compatible) {
        // Asking the source for its context may begin a paint on the source's window, which then
        // lasts until the source releases it.
        HDC like = compatible->getClientDC();
        if (!like)
            code = 11;
        else if (!(m_hDC = CreateCompatibleDCEx(like, w, h)))
            code = 21;
    } else if (!(m_hDC = CreateMemDC(w, h, 16, 0, 0xF800, 0x7E0, 0x1F, 0))) {
        code = 22;
    }
    // This flag makes releaseDC() delete the context instead of ending a paint.
    m_bMemory = m_hDC != 0;
    quorlog(lvl(0), "done!(ret=%d)", code);
}

CDC::~CDC()
{
    quorlog(lvl(0), "start ...");
    releaseDC();
    quorlog(lvl(0), "done!");
}

// Begins the paint on demand, so after releaseDC() a window's context can be obtained again. The
// drawing methods test m_hDC directly and do not reopen it.
HDC CDC::getClientDC()
{
    if (m_hDC)
        return m_hDC;
    if (m_hWnd == HWND_INVALID) {
        releaseDC();
        return 0;
    }
    m_hDC = BeginPaint(m_hWnd);
    m_bPainting = m_hDC != 0;
    if (!m_hDC)
        releaseDC();
    return m_hDC;
}

// The flags record how the handle was obtained: BeginPaint is matched by EndPaint, a created
// memory context by DeleteMemDC. A handle from the caller has neither flag and is kept. As handle
// and flags are reset, a second call does nothing.
void CDC::releaseDC()
{
    if (m_bPainting && m_hDC) {
        EndPaint(m_hWnd, m_hDC);
        m_hDC = 0;
    }
    if (m_bMemory && m_hDC) {
        DeleteMemDC(m_hDC);
        m_hDC = 0;
    }
    m_bPainting = false;
    m_bMemory = false;
}

HWND CDC::Cwnd2Hwnd(CWnd* wnd)
{
    // A null window gives HWND_INVALID, which getClientDC() answers with no context.
    return wnd ? wnd->getHwnd() : HWND_INVALID;
}

// Components are cut to their low 8 bits, not limited: 256 becomes 0 and -1 becomes 255. The
// result is a pixel in the screen's format.
gal_pixel CDC::RGB2Pixel(int r, int g, int b, int a)
{
    return RGBA2Pixel(HDC_SCREEN, static_cast<BYTE>(r & 0xFF), static_cast<BYTE>(g & 0xFF), static_cast<BYTE>(b & 0xFF),
                      static_cast<BYTE>(a & 0xFF));
}

void CDC::Pixel2RGB(unsigned int pixel, int* r, int* g, int* b, int* a)
{
    // The kit writes bytes while callers hold ints, so the values pass through locals; an output
    // that is null is skipped.
    BYTE rr = 0, gg = 0, bb = 0, aa = 0;
    Pixel2RGBA(HDC_SCREEN, pixel, &rr, &gg, &bb, &aa);
    if (r)
        *r = rr;
    if (g)
        *g = gg;
    if (b)
        *b = bb;
    if (a)
        *a = aa;
}

// ---- attributes ----

DWORD CDC::attr(int which)
{
    // Without a context the answer is 0, which a caller cannot tell from an attribute whose value
    // is 0. The getters and setters below inherit this, the enum ones as the enumerator with value
    // 0.
    return m_hDC ? GetDCAttr(m_hDC, which) : 0;
}

DWORD CDC::setAttr(int which, DWORD value)
{
    return m_hDC ? SetDCAttr(m_hDC, which, value) : 0;
}

gal_pixel CDC::getBkColor()
{
    return attr(DC_ATTR_BK_COLOR);
}
gal_pixel CDC::setBkColor(gal_pixel color)
{
    return setAttr(DC_ATTR_BK_COLOR, color);
}
int CDC::getBkMode()
{
    return static_cast<int>(attr(DC_ATTR_BK_MODE));
}
int CDC::setBkMode(int mode)
{
    return static_cast<int>(setAttr(DC_ATTR_BK_MODE, static_cast<DWORD>(mode)));
}
gal_pixel CDC::getPenColor()
{
    return attr(DC_ATTR_PEN_COLOR);
}
gal_pixel CDC::setPenColor(gal_pixel color)
{
    return setAttr(DC_ATTR_PEN_COLOR, color);
}
gal_pixel CDC::getBrushColor()
{
    return attr(DC_ATTR_BRUSH_COLOR);
}
gal_pixel CDC::setBrushColor(gal_pixel color)
{
    return setAttr(DC_ATTR_BRUSH_COLOR, color);
}
gal_pixel CDC::getTextColor()
{
    return attr(DC_ATTR_TEXT_COLOR);
}
gal_pixel CDC::setTextColor(gal_pixel color)
{
    return setAttr(DC_ATTR_TEXT_COLOR, color);
}
int CDC::getTabStop()
{
    return static_cast<int>(attr(DC_ATTR_TAB_STOP));
}
int CDC::setTabStop(int tabStop)
{
    return static_cast<int>(setAttr(DC_ATTR_TAB_STOP, static_cast<DWORD>(tabStop)));
}
PenType CDC::getPenType()
{
    return static_cast<PenType>(attr(DC_ATTR_PEN_TYPE));
}
PenType CDC::setPenType(PenType type)
{
    return static_cast<PenType>(setAttr(DC_ATTR_PEN_TYPE, static_cast<DWORD>(type)));
}
PTCapStyle CDC::getPenCapStyle()
{
    return static_cast<PTCapStyle>(attr(DC_ATTR_PEN_CAP_STYLE));
}
PTCapStyle CDC::setPenCapStyle(PTCapStyle style)
{
    return static_cast<PTCapStyle>(setAttr(DC_ATTR_PEN_CAP_STYLE, static_cast<DWORD>(style)));
}
PTJoinStyle CDC::getPenJoinStyle()
{
    return static_cast<PTJoinStyle>(attr(DC_ATTR_PEN_JOIN_STYLE));
}
PTJoinStyle CDC::setPenJoinStyle(PTJoinStyle style)
{
    return static_cast<PTJoinStyle>(setAttr(DC_ATTR_PEN_JOIN_STYLE, static_cast<DWORD>(style)));
}
unsigned int CDC::getPenWidth()
{
    return attr(DC_ATTR_PEN_WIDTH);
}
unsigned int CDC::setPenWidth(unsigned int width)
{
    return setAttr(DC_ATTR_PEN_WIDTH, width);
}
BrushType CDC::getBrushType()
{
    return static_cast<BrushType>(attr(DC_ATTR_BRUSH_TYPE));
}
BrushType CDC::setBrushType(BrushType type)
{
    return static_cast<BrushType>(setAttr(DC_ATTR_BRUSH_TYPE, static_cast<DWORD>(type)));
}

void CDC::setPenDashes(int offset, const unsigned char* dashes, int count)
{
    if (m_hDC)
        SetPenDashes(m_hDC, offset, dashes, count);
}

PLOGFONT CDC::selectFont(PLOGFONT font)
{
    return m_hDC ? SelectFont(m_hDC, font) : nullptr;
}

void CDC::getBoundsRect(RECT* rc)
{
    if (m_hDC && rc)
        GetBoundsRect(m_hDC, rc);
}

// ---- drawing ----

void CDC::setPixel(int x, int y, unsigned int pixel)
{
    if (m_hDC)
        SetPixel(m_hDC, x, y, pixel);
}

void CDC::setPixelRGB(int x, int y, int r, int g, int b, int a)
{
    // The colour is converted for the screen's format first, then drawn by setPixel() with its
    // null test.
    setPixel(x, y, RGB2Pixel(r, g, b, a));
}

void CDC::moveTo(int x, int y)
{
    if (m_hDC)
        MoveTo(m_hDC, x, y);
}

void CDC::lineTo(int x, int y)
{
    if (m_hDC)
        LineTo(m_hDC, x, y);
}

void CDC::lineEx(int x0, int y0, int x1, int y1)
{
    if (m_hDC)
        LineEx(m_hDC, x0, y0, x1, y1);
}

void CDC::rectangle(int x0, int y0, int x1, int y1)
{
    if (m_hDC)
        Rectangle(m_hDC, x0, y0, x1, y1);
}

void CDC::circle(int sx, int sy, int r)
{
    if (m_hDC)
        Circle(m_hDC, sx, sy, r);
}

void CDC::ellipse(int sx, int sy, int rx, int ry)
{
    if (m_hDC)
        Ellipse(m_hDC, sx, sy, rx, ry);
}

void CDC::circleArc(int sx, int sy, int r, int ang1, int ang2)
{
    if (m_hDC)
        CircleArc(m_hDC, sx, sy, r, ang1, ang2);
}

void CDC::fillBox(int x, int y, int w, int h)
{
    if (m_hDC)
        FillBox(m_hDC, x, y, w, h);
}

void CDC::fillCircle(int sx, int sy, int r)
{
    if (m_hDC)
        FillCircle(m_hDC, sx, sy, r);
}

void CDC::fillEllipse(int sx, int sy, int rx, int ry)
{
    if (m_hDC)
        FillEllipse(m_hDC, sx, sy, rx, ry);
}

void CDC::fillArc(int x, int y, int w, int h, int ang1, int ang2)
{
    if (m_hDC)
        FillArcEx(m_hDC, x, y, w, h, ang1, ang2);
}

int CDC::floodFill(int x, int y)
{
    // The kit's truth value is reduced to 1 or 0; a missing context also counts as 0.
    return m_hDC && FloodFill(m_hDC, x, y) ? 1 : 0;
}

int CDC::fillBoxWithBitmap(BITMAP* bmp, int x, int y, int w, int h)
{
    return m_hDC && bmp && FillBoxWithBitmap(m_hDC, x, y, w, h, bmp) ? 1 : 0;
}

int CDC::fillBoxWithBitmapPart(int x, int y, int w, int h, int bw, int bh, const BITMAP* bmp, int xo, int yo)
{
    return m_hDC && bmp && FillBoxWithBitmapPart(m_hDC, x, y, w, h, bw, bh, bmp, xo, yo) ? 1 : 0;
}

int CDC::textOut(int x, int y, const char* text, int len)
{
    if (!m_hDC || !text)
        return -1;
    // Any length of 0 or less means the whole string: with "abc", 0 draws all three characters and
    // 2 draws "ab". A caller with nothing to draw has to skip the call.
    return TextOutLen(m_hDC, x, y, text, len <= 0 ? -1 : len);
}

int CDC::drawText(const char* text, int len, RECT* rc, unsigned int format)
{
    if (!m_hDC || !text || !rc)
        return -1;
    // The length follows the same rule as in textOut().
    return DrawTextEx2(m_hDC, text, len <= 0 ? -1 : len, rc, 0, format, nullptr);
}

void CDC::bitBlt(CDC* src, int sx, int sy, int sw, int sh, int dx, int dy, unsigned long rop)
{
    if (!src || !m_hDC)
        return;
    // The source's context is fetched through getClientDC() and may begin a paint there, while the
    // target must already have one.
    HDC from = src->getClientDC();
    if (from)
        BitBlt(from, sx, sy, sw, sh, m_hDC, dx, dy, static_cast<DWORD>(rop));
}

int CDC::saveAsImage(const char* path, int x, int y, int w, int h)
{
    quorlog(lvl(0), "start ...");
    // Written files reach the disk before the save returns; the option is
    // put back afterwards.
    int32_t* opts = quorspec_mg_opts;
    // The options may be absent; the save then runs without touching them.
    int32_t oldSync = opts ? opts[QUORSPEC_OPT_FSYNC] : 0;
    if (opts)
        opts[QUORSPEC_OPT_FSYNC] = 1;
    int code = 0;
    BITMAP bmp;
    std::memset(&bmp, 0, sizeof bmp);
    bool captured = false;
    HDC surface = getClientDC();
    if (!surface) {
        code = 1;
    } else {
        // The capability is the highest coordinate, so one is added to get the size: 799 means a
        // width of 800.
        int W = GetGDCapability(surface, GDCAP_MAXX) + 1;
        int H = GetGDCapability(surface, GDCAP_MAXY) + 1;
        if (!path || !*path)
            code = 11;
        else if (x < 0 || y < 0)
            code = 12;
        else if (x >= W || y >= H)
            code = 13;
        // Only the first failed check sets the code, and each later step runs only while it is 0.
        if (code == 0) {
            // A width below 1 means up to the right edge: on a surface 800 wide, x = 100 gives
            // 700. The height works the same way.
            if (w < 1)
                w = W - x;
            if (h < 1)
                h = H - y;
            // An area that is too large is refused, not clipped: at x = 100 a width of 701 ends
            // with code 14.
            if (w > W - x)
                code = 14;
            else if (h > H - y)
                code = 15;
        }
        if (code == 0 && !(captured = GetBitmapFromDC(surface, x, y, w, h, &bmp)))
            code = 21;
        if (code == 0 && SaveBitmapToFile(surface, &bmp, path) != 0)
            code = 31;
    }
    // The captured pixels are freed even when writing the file failed, but not when the capture
    // itself did.
    if (captured)
        UnloadBitmap(&bmp);
    // No path above returns early, so the old option value is restored after failures too.
    if (opts)
        opts[QUORSPEC_OPT_FSYNC] = oldSync;
    quorlog(lvl(0), "done!(ret=%d)", code);
    // The detailed code goes only to the log; the caller learns 1 for success or 0 for failure.
    return code == 0 ? 1 : 0;
}
