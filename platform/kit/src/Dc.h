// The device-context record and the raster entries every drawing source uses
// (primitives, bitmaps, text).
//
// A context belongs to the thread that uses it: its record is read and changed
// without a lock; only the handle table is locked. Coordinates handed to the
// dc* entries below are DC coordinates; they are moved onto the surface and
// clipped there.
#pragma once

#include "kit/gdi.h"
#include "kit/types.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kit {

// 16-bit RGB 5-6-5 pixels, rows `pitch` bytes apart.
struct CSurface {
    int width = 0;
    int height = 0;
    int pitch = 0;
    uint16_t* pixels = nullptr;
    std::vector<uint16_t> store;  // memory surfaces own their pixels

    uint16_t* row(int y)
    {
        return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * pitch);
    }
};

enum CDcKind { DC_KIND_SCREEN = 1, DC_KIND_WINDOW, DC_KIND_CLIENT, DC_KIND_PAINT, DC_KIND_MEMORY };

struct CDcRec {
    int kind = DC_KIND_MEMORY;
    HWND hwnd = 0;
    bool privateDc = false;  // WS_EX_USEPRIVATECDC: lives as long as its window

    std::shared_ptr<CSurface> surface;
    int orgX = 0;  // DC (0, 0) on the surface
    int orgY = 0;
    int width = 0;  // the DC's area: GDCAP_MAXX + 1, GDCAP_MAXY + 1
    int height = 0;
    // DC coordinates: the part of the area on the screen and inside every
    // ancestor's client area, whatever covers it (the text watch's limit).
    RECT shown{0, 0, 0, 0};
    // DC coordinates: the visible, non-transparent children of the window,
    // which hide what the window draws under them (the text watch's too).
    std::vector<RECT> covers;

    // Surface coordinates, disjoint rectangles. `base`: where the context may
    // draw at all (its area, visible part); `clip`: the current clip, within base.
    std::vector<RECT> base;
    std::vector<RECT> clip;
    RECT clipBound{0, 0, 0, 0};
    // The clips saved by nested narrowings (CDcClipLimit), kept with their
    // storage for the next ones; `clipDepth` of them are in use.
    std::vector<std::vector<RECT>> clipSaved;
    size_t clipDepth = 0;

    gal_pixel bkColor = 0;
    int bkMode = BM_OPAQUE;
    gal_pixel penColor = 0;
    gal_pixel brushColor = 0;
    gal_pixel textColor = 0;
    int tabStop = 0;  // pixels; 0 = 8 spaces of the selected font
    int penType = PT_SOLID;
    int penCapStyle = PT_CAP_BUTT;
    int penJoinStyle = PT_JOIN_MITER;
    int penWidth = 1;
    int brushType = BT_SOLID;
    std::vector<uint8_t> dashes;  // on/off runs; empty = 4 on, 4 off
    int dashOffset = 0;
    POINT penPos{0, 0};
    // The window's font for window DCs; null = the system font (memory and
    // screen DCs, and windows without a font).
    PLOGFONT font = nullptr;
};

// The record of a live context, or null. The pointer stays good until the
// context is released (by its user's thread).
CDcRec* dcGet(HDC hdc);

// Attributes as a new context gets them.
void dcResetAttributes(CDcRec& dc);
// Clip := the base area.
void dcResetClip(CDcRec& dc);
// Recomputes clipBound from clip.
void dcUpdateClipBound(CDcRec& dc);

// ---- Raster entries: DC coordinates, clipped to the DC's clip ----
bool dcInClip(const CDcRec& dc, int x, int y);
void dcSetPixel(CDcRec& dc, int x, int y, gal_pixel pixel);
// False outside the DC's area.
bool dcGetPixel(CDcRec& dc, int x, int y, gal_pixel& pixel);
// Pixels x0 .. x1 - 1 of row y.
void dcFillSpan(CDcRec& dc, int x0, int x1, int y, gal_pixel pixel);
void dcFillRect(CDcRec& dc, const RECT& rc, gal_pixel pixel);
// A 1-bit mask (most significant bit first, rows `pitch` bytes apart) with its
// top-left at (x, y): set bits are drawn in `pixel`.
void dcDrawMonoMask(CDcRec& dc, int x, int y, int w, int h, const uint8_t* bits, int pitch, gal_pixel pixel);
// An 8-bit coverage mask: each surface pixel becomes a blend of itself and
// `pixel` by coverage / 255.
void dcBlendMask(CDcRec& dc, int x, int y, int w, int h, const uint8_t* alpha, int pitch, gal_pixel pixel);

// Narrows the clip to a rectangle (DC coordinates) for the life of the object,
// e.g. text drawn inside its layout rectangle.
class CDcClipLimit {
public:
    CDcClipLimit(CDcRec& dc, const RECT& rc);
    ~CDcClipLimit();
    CDcClipLimit(const CDcClipLimit&) = delete;
    CDcClipLimit& operator=(const CDcClipLimit&) = delete;

private:
    CDcRec& m_dc;
    RECT m_savedBound;
};

// Screen pixels: a memory screen of the default mode until an engine installs
// its own (which the screen DC and window DCs use from then on).
std::shared_ptr<CSurface> screenSurface();
// Counts the times a context over the screen was handed out (every drawing
// call takes one): a flush with the same count as the last one has nothing new.
uint64_t screenTouches();
// The part of the screen (pixels) the contexts handed out since the last call
// could reach; the area is emptied.
RECT takeScreenTouched();
void setScreenSurface(std::shared_ptr<CSurface> surface);

}  // namespace kit
