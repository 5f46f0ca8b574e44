// CGraphicDC: one kit call behind a test for the device context in every
// operation; the context keeps no copies of attributes.
#include "gui/report-graphics/CGraphicDC.h"

#include "base/qolog.h"
#include "gui/kit-ext/KitOptions.h"
#include "gui/report-graphics/KestaHtmlGui.h"
#include "store/KestaStoreManager.h"

#include <cstdlib>
#include <cstring>

// Holds -1 until the first constructor runs readLevel(); all contexts share the value.
int32_t CGraphicDC::CDCOBJ_DBGLEVEL = -1;

namespace {

// Once a process: reports may make contexts on a worker while the interface
// makes its own.
void readLevel()
{
    // A function-local static is initialised once even when threads race: the others wait until
    // the lambda has finished. The environment is therefore read at the first construction, and
    // later changes to the variable have no effect.
    static const bool read = [] {
        CGraphicDC::CDCOBJ_DBGLEVEL = quorlog_str2level(std::getenv("CDCOBJ_DBGLEVEL"));
        return true;
    }();
    (void)read;
}

}  // namespace

// Failure doesn't throw: m_hDC stays 0 and only the log tells the step. 1 and 2 are a negative
// width or height, 11 a source without a context, 21 and 22 a failed creation. Without a source
// the masks give 16 bits per pixel, 5 red, 6 green and 5 blue.
CGraphicDC::CGraphicDC(CGraphicDC* source, int width, int height)
{
    readLevel();
    quorlog(CDCOBJ_DBGLEVEL, "start ...");
    int step = 0;
    if (width < 0) {
        step = 1;
    } else if (height < 0) {
        step = 2;
    } else if (source) {
        // Goes through getClientDC() rather than m_hDC, so a source on a window may begin painting
        // here.
        const HDC like = source->getClientDC();
        if (!like)
            step = 11;
        else if (!(m_hDC = CreateCompatibleDCEx(like, width, height)))
            step = 21;
    } else if (!(m_hDC = CreateMemDC(width, height, 16, 0, 0xF800, 0x07E0, 0x001F, 0))) {
        step = 22;
    }
    // Marks the context as owned, which is what makes releaseDC() delete it.
    m_iMemory = m_hDC != 0;
    quorlog(CDCOBJ_DBGLEVEL, "done!(ret=%d)", step);
}

// A dc handed in sets neither m_iPainting nor m_iMemory, so releaseDC() leaves it to its owner.
// With dc 0 the window handle is HWND_INVALID, getClientDC() finds nothing and step 1 is logged.
CGraphicDC::CGraphicDC(CWnd* window, HDC dc) : m_hWnd(Cwnd2Hwnd(window)), m_hDC(dc)
{
    readLevel();
    quorlog(CDCOBJ_DBGLEVEL, "start ...");
    const int step = getClientDC() ? 0 : 1;
    quorlog(CDCOBJ_DBGLEVEL, "done!(ret=%d)", step);
}

CGraphicDC::~CGraphicDC()
{
    quorlog(CDCOBJ_DBGLEVEL, "start ...");
    releaseDC();
    quorlog(CDCOBJ_DBGLEVEL, "done!");
}

HDC CGraphicDC::getClientDC()
{
    if (m_hDC)
        return m_hDC;
    // BeginPaint needs a matching EndPaint; m_iPainting records that releaseDC() owes it. The
    // handle is kept, so further calls return it without beginning again.
    if (m_hWnd != HWND_INVALID && (m_hDC = BeginPaint(m_hWnd)) != 0) {
        m_iPainting = 1;
        return m_hDC;
    }
    releaseDC();
    return 0;
}

void CGraphicDC::releaseDC()
{
    // Clearing the handle after EndPaint keeps the next branch from deleting the same context, and
    // makes a second release harmless.
    if (m_iPainting && m_hDC) {
        EndPaint(m_hWnd, m_hDC);
        m_hDC = 0;
    }
    if (m_iMemory && m_hDC) {
        DeleteMemDC(m_hDC);
        m_hDC = 0;
    }
    m_iPainting = 0;
    m_iMemory = 0;
}

HWND CGraphicDC::Cwnd2Hwnd(CWnd*)
{
    return HWND_INVALID;
}

// Being static, it converts for the screen's pixel format, not for that of a particular context.
// The casts keep the low 8 bits of each part, so 255 stays 255 but 256 becomes 0.
gal_pixel CGraphicDC::RGB2Pixel(int r, int g, int b, int a)
{
    return RGBA2Pixel(HDC_SCREEN, static_cast<BYTE>(r), static_cast<BYTE>(g), static_cast<BYTE>(b),
                      static_cast<BYTE>(a));
}

void CGraphicDC::Pixel2RGB(gal_pixel pixel, int* r, int* g, int* b, int* a)
{
    // The kit writes into local bytes first, so the caller may pass null for parts it doesn't
    // want.
    BYTE c[4] = {};
    Pixel2RGBA(HDC_SCREEN, pixel, &c[0], &c[1], &c[2], &c[3]);
    int* outs[4] = {r, g, b, a};
    for (int i = 0; i < 4; ++i)
        if (outs[i])
            *outs[i] = c[i];
}

// ---- attributes ----

DWORD CGraphicDC::attr(int which)
{
    // Tests m_hDC directly, as the drawing calls do, so reading an attribute never begins
    // painting.
    return m_hDC ? GetDCAttr(m_hDC, which) : 0;
}

DWORD CGraphicDC::setAttr(int which, DWORD value)
{
    return m_hDC ? SetDCAttr(m_hDC, which, value) : 0;
}

// The list file expands to one getter and setter pair per entry; the header includes the same list
// for the declarations, so an attribute is added in one place. Values travel as DWORD and are cast
// back to the entry's type.
#define KESTA_GDC_ATTR(Getter, Setter, Type, Attr)                          \
    Type CGraphicDC::Getter()                                               \
    {                                                                       \
        return static_cast<Type>(attr(Attr));                               \
    }                                                                       \
    Type CGraphicDC::Setter(Type value)                                     \
    {                                                                       \
        return static_cast<Type>(setAttr(Attr, static_cast<DWORD>(value))); \
    }
#include "gui/report-graphics/CGraphicDCAttrs.def"
#undef KESTA_GDC_ATTR

void CGraphicDC::setPenDashes(int offset, const unsigned char* dashes, int count)
{
    if (m_hDC)
        SetPenDashes(m_hDC, offset, dashes, count);
}

PLOGFONT CGraphicDC::selectFont(PLOGFONT font)
{
    return m_hDC ? SelectFont(m_hDC, font) : nullptr;
}

void CGraphicDC::getBoundsRect(RECT* out)
{
    if (m_hDC && out)
        GetBoundsRect(m_hDC, out);
}

// ---- drawing ----

void CGraphicDC::setPixel(int x, int y, gal_pixel pixel)
{
    if (m_hDC)
        SetPixel(m_hDC, x, y, pixel);
}

void CGraphicDC::setPixelRGB(int x, int y, int r, int g, int b, int a)
{
    setPixel(x, y, RGB2Pixel(r, g, b, a));
}

void CGraphicDC::moveTo(int x, int y)
{
    if (m_hDC)
        MoveTo(m_hDC, x, y);
}

void CGraphicDC::lineTo(int x, int y)
{
    if (m_hDC)
        LineTo(m_hDC, x, y);
}

void CGraphicDC::lineEx(int x1, int y1, int x2, int y2)
{
    if (m_hDC)
        LineEx(m_hDC, x1, y1, x2, y2);
}

void CGraphicDC::rectangle(int x0, int y0, int x1, int y1)
{
    if (m_hDC)
        Rectangle(m_hDC, x0, y0, x1, y1);
}

void CGraphicDC::circle(int x, int y, int r)
{
    if (m_hDC)
        Circle(m_hDC, x, y, r);
}

void CGraphicDC::ellipse(int x, int y, int rx, int ry)
{
    if (m_hDC)
        Ellipse(m_hDC, x, y, rx, ry);
}

void CGraphicDC::circleArc(int x, int y, int r, int angle1, int angle2)
{
    if (m_hDC)
        CircleArc(m_hDC, x, y, r, angle1, angle2);
}

void CGraphicDC::fillBox(int x, int y, int w, int h)
{
    if (m_hDC)
        FillBox(m_hDC, x, y, w, h);
}

void CGraphicDC::fillCircle(int x, int y, int r)
{
    if (m_hDC)
        FillCircle(m_hDC, x, y, r);
}

void CGraphicDC::fillEllipse(int x, int y, int rx, int ry)
{
    if (m_hDC)
        FillEllipse(m_hDC, x, y, rx, ry);
}

void CGraphicDC::fillArc(int x, int y, int w, int h, int angle1, int angle2)
{
    if (m_hDC)
        FillArcEx(m_hDC, x, y, w, h, angle1, angle2);
}

int CGraphicDC::floodFill(int x, int y)
{
    // The && binds tighter than ?:, so the whole condition picks 1 or 0, and the kit isn't called
    // without a context.
    return m_hDC && FloodFill(m_hDC, x, y) ? 1 : 0;
}

int CGraphicDC::fillBoxWithBitmap(BITMAP* bitmap, int x, int y, int w, int h)
{
    return m_hDC && bitmap && FillBoxWithBitmap(m_hDC, x, y, w, h, bitmap) ? 1 : 0;
}

int CGraphicDC::fillBoxWithBitmapPart(int x, int y, int w, int h, int bw, int bh, const BITMAP* bitmap, int xo, int yo)
{
    return m_hDC && bitmap && FillBoxWithBitmapPart(m_hDC, x, y, w, h, bw, bh, bitmap, xo, yo) ? 1 : 0;
}

int CGraphicDC::textOut(int x, int y, const char* text, int len)
{
    if (!m_hDC || !text)
        return -1;
    // -1 makes the kit read up to the terminating zero. A len of 0 therefore draws the whole text,
    // not nothing, while a len of 3 draws three bytes.
    return TextOutLen(m_hDC, x, y, text, len < 1 ? -1 : len);
}

int CGraphicDC::drawText(const char* text, int len, RECT* rect, unsigned int format)
{
    if (!m_hDC || !text || !rect)
        return -1;
    // With DT_CALCRECT in format the kit writes the measured extent back into rect.
    return DrawTextEx2(m_hDC, text, len < 1 ? -1 : len, rect, 0, format, nullptr);
}

void CGraphicDC::bitBlt(CGraphicDC* source, int sx, int sy, int sw, int sh, int dx, int dy, DWORD rop)
{
    if (!source || !m_hDC)
        return;
    // The source may begin painting here, while the destination must already have its context.
    if (const HDC from = source->getClientDC())
        BitBlt(from, sx, sy, sw, sh, m_hDC, dx, dy, rop);
}

// ---- saving ----

namespace {

// Checks the rectangle against the context's size, filling in the edges; the
// step that refuses it.
int checkRectangle(HDC dc, const char* path, int x, int y, int* w, int* h)
{
    // The capability is the highest coordinate, 319 for a context 320 wide, hence the + 1.
    const int width = GetGDCapability(dc, GDCAP_MAXX) + 1;
    const int height = GetGDCapability(dc, GDCAP_MAXY) + 1;
    if (!path || !*path)
        return 11;
    if (x < 0 || y < 0)
        return 12;
    if (x >= width || y >= height)
        return 13;
    // x is below width by now, so the default is at least 1: at x 300 of 320, a w of 0 becomes 20.
    if (*w < 1)
        *w = width - x;
    if (*h < 1)
        *h = height - y;
    // Comparing with the remaining width instead of adding x and w avoids integer overflow. At x
    // 300 of 320, a w of 20 passes and 21 gives step 14.
    if (*w > width - x)
        return 14;
    if (*h > height - y)
        return 15;
    return 0;
}

}  // namespace

int CGraphicDC::saveAsImage(const char* path, int x, int y, int w, int h)
{
    quorlog(CDCOBJ_DBGLEVEL, "start ...");
    int32_t* opts = quorspec_mg_opts;
    const int32_t sync = opts ? opts[QUORSPEC_OPT_FSYNC] : 0;
    BITMAP bitmap;
    std::memset(&bitmap, 0, sizeof bitmap);
    bool captured = false;
    const HDC dc = getClientDC();
    // w and h go in by pointer, so the capture below gets the filled-in size.
    int step = dc ? checkRectangle(dc, path, x, y, &w, &h) : 1;
    if (step == 0 && !(captured = GetBitmapFromDC(dc, x, y, w, h, &bitmap)))
        step = 21;
    if (step == 0) {
        // Set only around the write; the single way out below puts the old value back, whether or
        // not the write succeeded.
        if (opts)
            opts[QUORSPEC_OPT_FSYNC] = 1;
        // Zero is success here, unlike GetBitmapFromDC, which returns true.
        if (SaveBitmapToFile(dc, &bitmap, path) != 0)
            step = 31;
    }
    // Depends on captured, not on step, so the pixels are also freed when writing failed with step
    // 31.
    if (captured)
        UnloadBitmap(&bitmap);
    if (opts)
        opts[QUORSPEC_OPT_FSYNC] = sync;
    quorlog(CDCOBJ_DBGLEVEL, "done!(ret=%d)", step);
    return step == 0 ? 1 : 0;
}

CGraphicDC* AllocGraphicDC(int width, int height)
{
    // Runs before the size test, so even a refused size starts the graphics. It must precede the
    // constructor, which needs the kit running.
    kestahtml_InitGUI();
    if (width < 1 || height < 1)
        return nullptr;
    // A failed creation still returns an object; its drawing calls do nothing and saveAsImage()
    // returns 0.
    auto* dc = new CGraphicDC(nullptr, width, height);
    if (CKestaStoreManager::g_pMiniGUIFont)
        dc->selectFont(CKestaStoreManager::g_pMiniGUIFont);
    return dc;
}
