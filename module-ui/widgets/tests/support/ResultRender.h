// Result rows drawn on the kit's screen without the frame-buffer program:
// the text a row showed, its value box's fill and the colour of its ink.
#pragma once

#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "kit/testing.h"
#include "module-ui/widgets/CGuiResult.h"

#include <map>
#include <string>

namespace widgetstest {

inline gal_pixel pixelOf(CWnd* w, int x, int y)
{
    CDC dc(w, 0);
    return GetPixel(dc.getClientDC(), x, y);
}

// The most frequent colour in a rectangle of the window other than `except`
// (`except` itself when there is nothing else).
inline gal_pixel commonOther(CWnd* w, RECT rc, gal_pixel except)
{
    CDC dc(w, 0);
    std::map<gal_pixel, int> seen;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x) {
            const gal_pixel p = GetPixel(dc.getClientDC(), x, y);
            if (p != except)
                ++seen[p];
        }
    gal_pixel best = except;
    int most = 0;
    for (const auto& s : seen)
        if (s.second > most) {
            best = s.first;
            most = s.second;
        }
    return best;
}

struct SRender {
    std::string text;
    gal_pixel box;  // at the value box's left edge, inside
    gal_pixel ink;  // the text's colour
};

// A 300 x 27 row under `parent`, painted, read back and its window gone.
inline SRender render(CGuiResult* w, CWnd* parent)
{
    SRender r;
    if (w->createWindow(0, 0, 300, 27, 77, parent) != 1)
        return r;
    kit_test_pump();
    const int W = w->getLabelWidth();
    r.text = w->getText();
    r.box = pixelOf(w, W + 2, 3);
    r.ink = commonOther(w, RECT{W + 2, 2, 298, 25}, r.box);
    if (r.ink == r.box)
        r.ink = 0xFFFFFFFFu;
    w->destroyWindow(0);
    kit_test_pump();
    return r;
}

}  // namespace widgetstest
