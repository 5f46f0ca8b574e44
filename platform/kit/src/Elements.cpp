/*
 * Keeps one process-wide table of default colours and metrics behind a mutex and copies it into
 * window records. Built-in values are filled in during static initialisation, and the setters can
 * then replace single items. A record gets its own copy, so a later change here does not reach
 * windows that have already copied the table.
 */
#include "platform/kit/src/Elements.h"

#include "platform/kit/src/WinRec.h"

#include <mutex>

namespace kit {

namespace {

struct Defaults {
    std::mutex mu;
    gal_pixel colors[WE_COLOR_ITEMS] = {};
    int metrics[MWM_ITEMS] = {};
};

Defaults& defaults()
{
    // Created on first use, so the static initialiser below can already fill it, and never
    // deleted, so code that runs during program exit can still read it.
    static Defaults* d = new Defaults;
    return *d;
}

// Takes no lock itself: `resetElementDefaults` holds the mutex around it. Colours are zeroed
// first, so an item without an entry below reads 0.
void fillBuiltIn(Defaults& d)
{
    for (gal_pixel& c : d.colors)
        c = 0;
    // Each colour is packed into 16 bits with 5, 6 and 5 bits per channel; three times 192 becomes
    // 0xC618.
    d.colors[BKC_CAPTION_NORMAL] = rgb565(135, 131, 135);
    d.colors[FGC_CAPTION_NORMAL] = rgb565(255, 255, 255);
    d.colors[BKC_CAPTION_ACTIVED] = rgb565(255, 255, 255);
    d.colors[FGC_CAPTION_ACTIVED] = rgb565(0, 0, 0);
    d.colors[BKC_CAPTION_DISABLED] = rgb565(231, 195, 119);
    d.colors[FGC_CAPTION_DISABLED] = rgb565(255, 255, 255);
    d.colors[WEC_FRAME_NORMAL] = rgb565(128, 128, 128);
    d.colors[WEC_FRAME_ACTIVED] = rgb565(0, 0, 0);
    d.colors[WEC_FRAME_DISABLED] = rgb565(192, 192, 192);
    d.colors[WEC_3DBOX_LIGHT] = rgb565(255, 255, 255);
    d.colors[WEC_3DBOX_DARK] = rgb565(128, 128, 128);
    d.colors[26] = rgb565(128, 128, 128);
    d.colors[BKC_CONTROL_DEF] = rgb565(192, 192, 192);
    d.colors[FGC_CONTROL_NORMAL] = rgb565(0, 0, 0);
    d.colors[FGC_CONTROL_DISABLED] = rgb565(128, 128, 128);
    d.colors[BKC_HILIGHT_NORMAL] = rgb565(0, 0, 128);
    d.colors[BKC_HILIGHT_LOSTFOCUS] = rgb565(128, 128, 128);
    d.colors[FGC_HILIGHT_NORMAL] = rgb565(255, 255, 255);
    d.colors[FGC_HILIGHT_DISABLED] = rgb565(192, 192, 192);
    d.colors[BKC_CONTROL_DISABLED] = rgb565(192, 192, 192);

    d.metrics[MWM_MINWIDTH] = 0;
    d.metrics[MWM_MINHEIGHT] = 0;
    // `drawDefaultNcPaint` uses these as band thickness and caption height in pixels. A thin frame
    // of 1 with a caption of 30 puts the bar on rows 1 to 30.
    d.metrics[MWM_BORDER] = 2;
    d.metrics[MWM_THICKFRAME] = 4;
    d.metrics[MWM_THINFRAME] = 1;
    d.metrics[MWM_CAPTIONY] = 30;
}

struct BuiltInOnce {
    BuiltInOnce() { fillBuiltIn(defaults()); }
};
// The defaults hold before InitGUI too.
const BuiltInOnce g_builtIn;

}  // namespace

// Discards colours set through `setDefaultElementColor`, so overrides have to be applied after
// this call.
void resetElementDefaults()
{
    Defaults& d = defaults();
    std::lock_guard<std::mutex> lk(d.mu);
    fillBuiltIn(d);
}

gal_pixel defaultElementColor(int item)
{
    // An index outside the table gives 0, which is also a valid colour, so the result does not
    // reveal a wrong index.
    if (item < 0 || item >= WE_COLOR_ITEMS)
        return 0;
    Defaults& d = defaults();
    std::lock_guard<std::mutex> lk(d.mu);
    return d.colors[item];
}

int defaultElementMetric(int item)
{
    if (item < 0 || item >= MWM_ITEMS)
        return 0;
    Defaults& d = defaults();
    std::lock_guard<std::mutex> lk(d.mu);
    return d.metrics[item];
}

// ---- configuration (start-up) ----
void setDefaultElementColor(int item, gal_pixel pixel)
{
    if (item < 0 || item >= WE_COLOR_ITEMS)
        return;
    Defaults& d = defaults();
    std::lock_guard<std::mutex> lk(d.mu);
    d.colors[item] = pixel;
}

void setDefaultElementMetric(int item, int value)
{
    if (item < 0 || item >= MWM_ITEMS)
        return;
    Defaults& d = defaults();
    std::lock_guard<std::mutex> lk(d.mu);
    d.metrics[item] = value;
}
// ---- end configuration ----

void copyElementDefaults(CWinRec* w)
{
    Defaults& d = defaults();
    // One lock spans both loops, so a record cannot get a mix of tables from before and after a
    // concurrent reset.
    std::lock_guard<std::mutex> lk(d.mu);
    for (int i = 0; i < WE_COLOR_ITEMS; ++i)
        w->elementColors[i] = d.colors[i];
    for (int i = 0; i < MWM_ITEMS; ++i)
        w->metrics[i] = d.metrics[i];
}

}  // namespace kit
