/*
 * Paints a window's background, its frame band with the caption bar, and the part of the screen
 * that main windows leave bare. The erase path draws through the context it is handed or a client
 * context it borrows, while the frame path takes a whole-window context and works inwards, band
 * first and caption bar inside it. The desktop path builds a screen record on the stack and clips
 * it to the uncovered area. Colours and sizes come from the window record, except the desktop
 * colour, which is atomic and so needs no lock.
 */
#include "platform/kit/src/DrawDefaults.h"

#include "platform/kit/src/Dc.h"
#include "platform/kit/src/Internal.h"
#include "platform/kit/src/Rect.h"

#include "kit/bitmap.h"
#include "kit/ext_api.h"
#include "kit/font.h"
#include "kit/gdi.h"
#include "kit/text.h"
#include "kit/window.h"

#include <atomic>

namespace kit {

namespace {

constexpr gal_pixel kDesktopColor = 0x0000;  // black

// ---- configuration (start-up) ----
std::atomic<gal_pixel> g_desktopColor{kDesktopColor};
// ---- end configuration ----

}  // namespace

// ---- configuration (start-up) ----
void setDesktopColor(gal_pixel pixel)
{
    g_desktopColor.store(pixel);
}
// ---- end configuration ----

int drawDefaultErase(CWinRec* w, HDC hdc, const RECT* rc, bool useSkin)
{
    const BITMAP* skin = useSkin ? w->skin : nullptr;
    // A transparent control shows its parent's drawing; only a skin covers it.
    if (!skin && w->kind == KIT_KIND_CONTROL && (w->exStyle & WS_EX_TRANSPARENT))
        return 0;
    bool own = false;
    // A handle that resolves to no record counts as no context: a client context is taken, and
    // `own` makes sure that only this borrowed one is released.
    if (!dcGet(hdc)) {
        hdc = GetClientDC(w->handle);
        own = true;
    }
    CDcRec* dc = dcGet(hdc);
    if (!dc)
        return 0;
    RECT area = clientArea(w);
    RECT part = rc ? rectIntersect(*rc, area) : area;
    if (!rectEmpty(part)) {
        // The clip is narrowed to `part` while the skin is still stretched over the whole client
        // area, so a partial repaint shows the same piece of the picture as a full one. If the
        // stretch fails, the plain colour is filled instead.
        CDcClipLimit limit(*dc, part);
        if (!skin || !FillBoxWithBitmap(hdc, 0, 0, rectWidth(area), rectHeight(area), skin))
            dcFillRect(*dc, part, w->bkColor);
    }
    if (own)
        ReleaseDC(hdc);
    return 0;
}

namespace {

bool isActiveMain(const CWinRec* w)
{
    CKitState& k = state();
    std::lock_guard<std::mutex> lk(k.mu);
    return k.active == w->handle;
}

// The caption bar inside the frame band: its background, then the caption
// centred in the window font, in the colour pair of the window's state.
void drawCaptionBar(CWinRec* w, HDC hdc, int frame, int wd)
{
    int pair = BKC_CAPTION_NORMAL;
    if (w->style & WS_DISABLED)
        pair = BKC_CAPTION_DISABLED;
    else if (isActiveMain(w))
        pair = BKC_CAPTION_ACTIVED;
    // With a width of 200, a frame of 2 and a caption height of 30 the bar is (2, 2)-(198, 32). A
    // window too narrow for both side bands gives an empty bar and draws nothing.
    RECT bar{frame, frame, wd - frame, frame + w->metrics[MWM_CAPTIONY]};
    if (rectEmpty(bar))
        return;
    SetBrushColor(hdc, w->elementColors[pair]);
    FillBox(hdc, bar.left, bar.top, rectWidth(bar), rectHeight(bar));
    if (!w->hasCaption || w->caption.empty())
        return;
    SetBkMode(hdc, BM_TRANSPARENT);
    // Relies on each caption text colour directly following its background colour in the element
    // table.
    SetTextColor(hdc, w->elementColors[pair + 1]);
    SelectFont(hdc, w->font);
    DrawText(hdc, w->caption.c_str(), -1, &bar, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace

int drawDefaultNcPaint(CWinRec* w)
{
    int frame = 0;
    if (w->style & WS_THICKFRAME)
        frame = w->metrics[MWM_THICKFRAME];
    else if (w->style & WS_THINFRAME)
        frame = w->metrics[MWM_THINFRAME];
    else if (w->style & WS_BORDER)
        frame = w->metrics[MWM_BORDER];
    const bool caption = w->kind == KIT_KIND_MAIN && (w->style & WS_CAPTION);
    if (frame <= 0 && !caption)
        return 0;
    HDC hdc = GetDC(w->handle);
    CDcRec* dc = dcGet(hdc);
    if (!dc)
        return 0;
    int wd = dc->width, ht = dc->height;
    frame = std::max(0, std::min(frame, std::max(wd, ht)));
    if (frame > 0) {
        gal_pixel c = w->elementColors[(w->style & WS_DISABLED) ? WEC_FRAME_DISABLED : WEC_FRAME_NORMAL];
        // The top and bottom strips take the full width and the sides only the rows between. At
        // 100 by 50 with a frame of 4, the sides cover rows 4 to 45.
        dcFillRect(*dc, RECT{0, 0, wd, frame}, c);
        dcFillRect(*dc, RECT{0, ht - frame, wd, ht}, c);
        dcFillRect(*dc, RECT{0, frame, frame, ht - frame}, c);
        dcFillRect(*dc, RECT{wd - frame, frame, wd, ht - frame}, c);
    }
    if (caption)
        drawCaptionBar(w, hdc, frame, wd);
    ReleaseDC(hdc);
    return 0;
}

void drawDesktopErase(const RECT* rc)
{
    const KITX_SETTINGS* s = kitx_settings();
    if (s && s->holdgui)
        return;
    CDcRec dc;
    dc.kind = DC_KIND_SCREEN;
    dc.surface = screenSurface();
    dc.width = dc.surface->width;
    dc.height = dc.surface->height;
    RECT screen{0, 0, dc.width, dc.height};
    CRegion bare;
    bare.add(rc ? rectIntersect(*rc, screen) : screen);
    {
        CKitState& k = state();
        // The lock covers only the walk over the window list; the fill below works on the region
        // computed from it.
        std::lock_guard<std::mutex> lk(k.mu);
        for (CWinRec* m : k.zorder)
            if ((m->style & WS_VISIBLE) && !m->dead)
                bare.subtract(m->rcWindow);
    }
    dc.base = bare.rects();
    dcResetClip(dc);
    dcFillRect(dc, screen, g_desktopColor.load());
}

}  // namespace kit
