// The analyser's views drawn from its store: the solid and dashed grids, the
// planar view (current trace, average and max-hold bars), the topographic
// view (density of each amplitude per bin) and the spectral view (waterfall
// over time, a one-minute form for the first 60 s). Each is painted whole and
// then updated bin by bin as sample records arrive.
#pragma once

#include "gui/framework/CDC.h"
#include "platform-ui/wsa/KestaWSAStore.h"
#include "platform-ui/wsa/WsaColour.h"
#include "platform-ui/wsa/WsaViewState.h"

#include <functional>

// The Current state at the previous planar bin update.
extern bool bPrevCurrent;

// The dark grey dashed grid lines of a view (none for a step of 0).
void __drawGridDash(CDC* dc, const RECT& rc, int hstep, int vstep);
// y moved inside the view: at or above the top to top + 1, at or below the
// bottom to bottom - 1.
int __validate_and_correct_position(const RECT& rc, int x, int y);

class CWsaViews {
public:
    enum { VIEW_PLANAR, VIEW_TOPO, VIEW_SPECTRAL };

    CWsaViews(const CKestaWSAStore& store, wsa::SViewState& view);

    const RECT& rectOf(int view) const;
    gal_pixel colour(int index) const { return m_colours[wsa::holdColour(index)]; }
    // The screen y of `dbm` on the view's amplitude scale (not moved inside).
    int yOf(const RECT& rc, int dbm) const;

    void drawGrid(CDC* dc, const RECT& rc, int hstep, int vstep);
    void paintPlanar(CDC* dc);
    void paintTopo(CDC* dc);
    void paintSpectral(CDC* dc);
    // 0 drawn; 1 nothing to draw; 2 or 3 skipped until the next row of seconds.
    int drawWaterfall(CDC* dc, bool forced);
    int drawMinuteWaterfall(CDC* dc, int limit, bool forced);
    void maintainSpectral(CDC* dc);
    // The dashed overlay of the views shown, after a second with samples.
    void drawDashes(CDC* dc);
    // Bin i of a new sample record, after its histogram update: `cell` is the
    // bin's cell for this amplitude, `raised` whether it raised the peak.
    void binUpdate(CDC* dc, int i, const wsa::SRecord& rec, int32_t cell, bool raised);

    // Run after each whole planar paint (the page recolours its legend).
    std::function<void()> onPlanarPainted;
    // The time labels of the last waterfall drawn ("sec 20 40").
    const char* timeLabels() const { return m_timeLabels; }

private:
    void line(CDC* dc, const RECT& rc, int x0, int y0, int x1, int y1);
    void bar(CDC* dc, const RECT& rc, int x, int a, int b);
    void legend(CDC* dc, const RECT& rc, int bottom, gal_pixel fill);
    void timeLabel(CDC* dc, const RECT& rc, int y, int value);

    const CKestaWSAStore& m_store;
    wsa::SViewState& m_view;
    gal_pixel m_colours[wsa::COLOURS];
    char m_timeLabels[64] = {};
    // Per-bin row maxima of the waterfall, in dBm.
    int32_t m_rowMax[wsa::RECORD_WORDS];
};
