#include "platform-ui/wsa/KestaWSAViews.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

bool bPrevCurrent = false;

namespace {

constexpr gal_pixel kLegendFill = 2047;  // cyan in the 16-bit screen format
constexpr unsigned char kDashes[2] = {1, 2};

// The pen and brush of a drawing step, given back when it ends.
class CPenKeeper {
public:
    explicit CPenKeeper(CDC* dc)
        : m_dc(dc), m_pen(dc->getPenColor()), m_brush(dc->getBrushColor()), m_text(dc->getTextColor()),
          m_type(dc->getPenType())
    {
    }
    ~CPenKeeper()
    {
        m_dc->setPenColor(m_pen);
        m_dc->setBrushColor(m_brush);
        m_dc->setTextColor(m_text);
        m_dc->setPenType(m_type);
    }
    CPenKeeper(const CPenKeeper&) = delete;
    CPenKeeper& operator=(const CPenKeeper&) = delete;

private:
    CDC* m_dc;
    gal_pixel m_pen, m_brush, m_text;
    PenType m_type;
};

void dashedPen(CDC* dc)
{
    dc->setPenColor(PIXEL_darkgray);
    dc->setPenType(PT_ON_OFF_DASH);
    dc->setPenDashes(0, kDashes, 2);
}

// The grid's dashed lines; the pen is the caller's.
void dashLines(CDC* dc, const RECT& rc, int hstep, int vstep)
{
    if (hstep > 0)
        for (int k = 1; k < (rc.right - rc.left) / hstep; ++k)
            dc->lineEx(rc.left + k * hstep, rc.top + 1, rc.left + k * hstep, rc.bottom);
    if (vstep > 0)
        for (int k = 1; k < (rc.bottom - rc.top) / vstep; ++k)
            dc->lineEx(rc.left + 1, rc.top + k * vstep, rc.right, rc.top + k * vstep);
}

}  // namespace

void __drawGridDash(CDC* dc, const RECT& rc, int hstep, int vstep)
{
    CPenKeeper keep(dc);
    dashedPen(dc);
    dashLines(dc, rc, hstep, vstep);
}

int __validate_and_correct_position(const RECT& rc, int, int y)
{
    if (y <= rc.top)
        return rc.top + 1;
    if (y >= rc.bottom)
        return rc.bottom - 1;
    return y;
}

CWsaViews::CWsaViews(const CKestaWSAStore& store, wsa::SViewState& view) : m_store(store), m_view(view)
{
    uint8_t rgb[wsa::COLOURS][3];
    wsa::colourRuns(rgb);
    for (int i = 0; i < wsa::COLOURS; ++i)
        m_colours[i] = CDC::RGB2Pixel(rgb[i][0], rgb[i][1], rgb[i][2], 255);
}

const RECT& CWsaViews::rectOf(int view) const
{
    switch (view) {
#define WSA_VIEW(id, with, then, other) \
    case VIEW_##id:                     \
        return m_view.with ? m_view.then : m_view.other;
#include "platform-ui/wsa/WsaViews.def"
#undef WSA_VIEW
    default: return m_view.main;
    }
}

int CWsaViews::yOf(const RECT& rc, int dbm) const
{
    const int range = m_store.range();
    if (range <= 0)
        return rc.bottom;
    return rc.bottom - (rc.bottom - rc.top) * (-m_store.floorDbm() - std::abs(dbm)) / range;
}

void CWsaViews::line(CDC* dc, const RECT& rc, int x0, int y0, int x1, int y1)
{
    dc->lineEx(x0, __validate_and_correct_position(rc, x0, y0), x1, __validate_and_correct_position(rc, x1, y1));
}

// A bar from a magnitudes above the floor down to b, both at least 0.
void CWsaViews::bar(CDC* dc, const RECT& rc, int x, int a, int b)
{
    const int range = m_store.range();
    if (a < 0 || b < 0 || range <= 0)
        return;
    const int h = rc.bottom - rc.top;
    line(dc, rc, x, rc.bottom - h * a / range, x, rc.bottom - h * b / range - 1);
}

void CWsaViews::drawGrid(CDC* dc, const RECT& rc, int hstep, int vstep)
{
    CPenKeeper keep(dc);
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    dc->setBrushColor(PIXEL_black);
    dc->fillBox(rc.left, rc.top, w + 1, h + 1);
    dc->setPenColor(PIXEL_lightwhite);
    dc->rectangle(rc.left, rc.top, rc.right, rc.bottom);
    if (!m_view.planar && !m_view.topo)
        return;
    // A view narrower than its step has no grid to divide.
    if (hstep <= 0 || vstep <= 0 || w < hstep || h < vstep)
        return;
    for (int k = 1; k < h / vstep; ++k)
        dc->lineEx(rc.left - 3, rc.top + k * vstep, rc.left - 1, rc.top + k * vstep);
    for (int k = 1; k < w / hstep; ++k)
        dc->lineEx(rc.left + k * hstep, rc.bottom + 1, rc.left + k * hstep, rc.bottom + 3);
    dashedPen(dc);
    dashLines(dc, rc, hstep, vstep);
    dc->setPenType(PT_SOLID);

    const int mode = dc->setBkMode(1);
    dc->setTextColor(PIXEL_lightwhite);
    dc->textOut(rc.left - 40, rc.top - 10, "dBm", -1);
    const int n = (h + 1) / vstep;
    const int step = m_store.range() / n;
    for (int k = 1; k < n; ++k) {
        if (vstep == 10 && k % 2 != 0)
            continue;
        char label[16];
        std::snprintf(label, sizeof label, "%d", m_store.ceilingDbm() - k * step);
        dc->textOut(rc.left - 40, rc.top + k * vstep - 10, label, -1);
    }
    dc->setBkMode(mode);
}

void CWsaViews::paintPlanar(CDC* dc)
{
    if (!m_view.planar)
        return;
    const RECT& rc = rectOf(VIEW_PLANAR);
    drawGrid(dc, rc, m_view.hstep, m_view.vstep);
    if (m_store.latestSlot() >= 1 && m_view.max) {
        CPenKeeper keep(dc);
        dc->setPenColor(PIXEL_blue);
        const int floorMag = -m_store.floorDbm();
        const wsa::SRecord &hi = m_store.maxHold(), &lo = m_store.minHold();
        const int bins = std::clamp(hi.count, 0, wsa::RECORD_WORDS);
        for (int b = 0; b < bins; ++b)
            bar(dc, rc, rc.left + b + 1, floorMag - std::abs(hi.v[b]), floorMag - std::abs(lo.v[b]));
    }
    if (onPlanarPainted)
        onPlanarPainted();
}

void CWsaViews::legend(CDC* dc, const RECT& rc, int bottom, gal_pixel fill)
{
    const int x0 = rc.left + (rc.right - rc.left - wsa::COLOURS) / 2, x1 = x0 + wsa::COLOURS;
    dc->setBrushColor(fill);
    dc->fillBox(x0, rc.top - 12, x1 - x0 + 2, bottom - (rc.top - 12) + 1);
    dc->setPenColor(PIXEL_black);
    dc->rectangle(x0, rc.top - 12, x1 + 1, bottom);
    for (int i = 0; i < wsa::COLOURS; ++i) {
        dc->setPenColor(m_colours[i]);
        dc->lineEx(x0 + 1 + i, rc.top - 11, x0 + 1 + i, bottom);
    }
}

void CWsaViews::paintTopo(CDC* dc)
{
    if (!m_view.topo)
        return;
    const RECT& rc = rectOf(VIEW_TOPO);
    drawGrid(dc, rc, m_view.hstep, m_view.vstep);
    CPenKeeper keep(dc);
    const int peak = m_store.peakDensity();
    const int bins = std::clamp(m_store.maxHold().count, 0, wsa::RECORD_WORDS);
    const int top = std::min(-m_store.floorDbm() - 1, CKestaWSAStore::LEVELS - 1);
    const int last = -m_store.ceilingDbm() + 1;
    for (int b = 0; b < bins; ++b)
        for (int level = top; level >= last; --level) {
            const int32_t cell = m_store.density(b, level);
            if (cell > 0)
                dc->setPixel(rc.left + b, yOf(rc, -level), m_colours[wsa::densityColour(cell, peak)]);
        }
    legend(dc, rc, rc.top - 4, kLegendFill);
    const int x0 = rc.left + (rc.right - rc.left - wsa::COLOURS) / 2, x1 = x0 + wsa::COLOURS;
    const int mode = dc->setBkMode(1);
    dc->setTextColor(PIXEL_lightwhite);
    dc->textOut(x0 - 35, rc.top - 15, "0.0%", -1);
    dc->textOut(x1 + 7, rc.top - 15, "2.0%", -1);
    dc->setBkMode(mode);
}

void CWsaViews::paintSpectral(CDC* dc)
{
    if (!m_view.spectral)
        return;
    const RECT& rc = rectOf(VIEW_SPECTRAL);
    {
        CPenKeeper keep(dc);
        dc->setBrushColor(m_colours[0]);
        dc->fillBox(rc.left, rc.top, rc.right - rc.left + 1, rc.bottom - rc.top + 1);
        dc->setPenColor(PIXEL_lightwhite);
        dc->rectangle(rc.left, rc.top, rc.right, rc.bottom);
        legend(dc, rc, rc.bottom, m_colours[0]);
        const int x0 = rc.left + (rc.right - rc.left - wsa::COLOURS) / 2, x1 = x0 + wsa::COLOURS;
        const int mode = dc->setBkMode(1);
        dc->setTextColor(PIXEL_lightwhite);
        char text[32];
        std::snprintf(text, sizeof text, "%d %s", m_store.floorDbm(), "dBm");
        dc->textOut(x0 - 70, rc.top - 15, text, -1);
        std::snprintf(text, sizeof text, "%d %s", m_store.ceilingDbm(), "dBm");
        dc->textOut(x1 + 7, rc.top - 15, text, -1);
        dc->setBkMode(mode);
    }
    if (m_store.seconds() > 0)
        drawWaterfall(dc, true);
}

void CWsaViews::timeLabel(CDC* dc, const RECT& rc, int y, int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%-3d", value);
    dc->setTextColor(PIXEL_lightwhite);
    dc->textOut(rc.left - 30, y - 10, text, -1);
    const size_t used = std::strlen(m_timeLabels);
    std::snprintf(m_timeLabels + used, sizeof m_timeLabels - used, " %d", value);
    dashedPen(dc);
    dc->lineEx(rc.left + 1, y, rc.right - 1, y);
    dc->setPenType(PT_SOLID);
}

int CWsaViews::drawWaterfall(CDC* dc, bool forced)
{
    const int s = m_store.seconds();
    if (!m_view.spectral || m_store.recordCount() <= 0 || s <= 60 || s >= CKestaWSAStore::SLOTS)
        return 1;
    const RECT& rc = rectOf(VIEW_SPECTRAL);
    const int rows = rc.bottom - rc.top - 1;
    if (rows <= 0)
        return 1;
    const int k = wsa::secondsPerRow(s, rows);
    if (!forced) {
        if (k >= 2 && s % k != 1)
            return 2;
        if (k < 2 && s % 2 == 0)
            return 3;
    }
    CPenKeeper keep(dc);
    dc->setBrushColor(PIXEL_darkgray);
    dc->fillBox(rc.left - 30, rc.top, 30, rows);

    const int floorMag = -m_store.floorDbm(), range = m_store.range();
    const int bins = std::clamp(m_store.timeAxis(s).count, 0, wsa::RECORD_WORDS);
    const wsa::SRecord& lo = m_store.minHold();
    // Rows whose seconds lie beyond the records written stay as they are.
    for (int r = 0; r < rows && r * k + 1 <= s; ++r) {
        std::copy(lo.v, lo.v + bins, m_rowMax);
        for (int n = r * k + 1; n <= std::min(r * k + k, s); ++n) {
            const int32_t* v = m_store.timeAxis(n).v;
            for (int b = 0; b < bins; ++b)
                m_rowMax[b] = std::max(m_rowMax[b], v[b]);
        }
        const int y = rc.bottom - 1 - r;
        for (int b = 0; b < bins; ++b)
            if (m_rowMax[b] != 0)
                dc->setPixel(rc.left + b + 1, y, m_colours[wsa::amplitudeColour(m_rowMax[b], floorMag, range)]);
    }

    const int mode = dc->setBkMode(1);
    dc->setTextColor(PIXEL_lightwhite);
    const bool inSeconds = s < 180;
    std::snprintf(m_timeLabels, sizeof m_timeLabels, "%s", inSeconds ? "sec" : "min");
    dc->textOut(rc.left - 30, rc.top, m_timeLabels, -1);
    for (int m = 1; m <= 2; ++m)
        timeLabel(dc, rc, rc.bottom - m * rows / 3, inSeconds ? s * m / 3 : s * m / 180);
    dc->setBkMode(mode);
    return 0;
}

int CWsaViews::drawMinuteWaterfall(CDC* dc, int, bool)
{
    const int s = m_store.seconds();
    if (!m_view.spectral || s <= 0 || s > CKestaWSAStore::MAX_SECONDS)
        return 1;
    const RECT& rc = rectOf(VIEW_SPECTRAL);
    const int rows = rc.bottom - rc.top - 1;
    if (rows <= 0)
        return 1;
    CPenKeeper keep(dc);
    dc->setBrushColor(PIXEL_darkgray);
    dc->fillBox(rc.left - 30, rc.top, 30, rows);

    const int floorMag = -m_store.floorDbm(), range = m_store.range();
    const int latest = m_store.latestSlot();
    const int bins = latest >= 0 ? std::clamp(m_store.ring(latest).count, 0, wsa::RECORD_WORDS) : 0;
    int pen = -1;
    for (int j = 1; j <= s; ++j) {
        const int32_t* v = m_store.timeAxis(j).v;
        const int y0 = rc.bottom - ((s - j) * rows / s + 1), y1 = rc.bottom - ((s - j + 1) * rows / s + 1);
        for (int b = 0; b < bins; ++b) {
            if (v[b] == 0)
                continue;
            const int c = wsa::amplitudeColour(v[b], floorMag, range);
            if (c != pen)
                dc->setPenColor(m_colours[pen = c]);
            line(dc, rc, rc.left + b + 1, y0, rc.left + b + 1, y1);
        }
    }

    const int mode = dc->setBkMode(1);
    dc->setTextColor(PIXEL_lightwhite);
    std::snprintf(m_timeLabels, sizeof m_timeLabels, "%s", "sec");
    dc->textOut(rc.left - 30, rc.top, m_timeLabels, -1);
    if (s >= 4)
        for (int m = 1; m <= 2; ++m)
            timeLabel(dc, rc, rc.bottom - m * (rows / 3), s * m / 3);
    else
        for (int m = 1; m < s; ++m)
            timeLabel(dc, rc, rc.bottom - m * (rows / s), m);
    dc->setBkMode(mode);
    return 0;
}

void CWsaViews::maintainSpectral(CDC* dc)
{
    const int s = m_store.seconds();
    if (!m_view.spectral || s <= 0 || s > CKestaWSAStore::MAX_SECONDS)
        return;
    if (s > 60)
        drawWaterfall(dc, false);
    else
        drawMinuteWaterfall(dc, 61, false);
}

void CWsaViews::drawDashes(CDC* dc)
{
    if (m_view.planar && m_view.topo) {
        __drawGridDash(dc, m_view.upper, m_view.hstep, m_view.vstep);
        __drawGridDash(dc, m_view.middle, m_view.hstep, m_view.vstep);
    } else if (m_view.spectral) {
        __drawGridDash(dc, m_view.main, m_view.hstep, 0);
    } else {
        __drawGridDash(dc, m_view.main, m_view.hstep, m_view.vstep);
    }
}

void CWsaViews::binUpdate(CDC* dc, int i, const wsa::SRecord& rec, int32_t cell, bool raised)
{
    if (i < 1 || i >= wsa::RECORD_WORDS)
        return;
    if (m_view.topo) {
        const int peak = m_store.peakDensity();
        if (raised && peak < 400 && peak % 25 == 0)
            paintTopo(dc);
        const RECT& rc = rectOf(VIEW_TOPO);
        dc->setPixel(rc.left + i, yOf(rc, rec.v[i]), m_colours[wsa::densityColour(cell, peak)]);
    }
    if (!m_view.planar)
        return;
    if (m_view.planarRefresh)
        paintPlanar(dc);
    const RECT& rc = rectOf(VIEW_PLANAR);
    const int latest = m_store.latestSlot();
    if (latest >= 0 && (m_view.current || bPrevCurrent)) {
        // The previous sweep's segment: under the max-hold bars, or erased.
        const int32_t* p = m_store.ring(latest).v;
        dc->setPenColor(m_view.current && m_view.max ? PIXEL_blue : PIXEL_black);
        line(dc, rc, rc.left + i, yOf(rc, p[i - 1]), rc.left + i + 1, yOf(rc, p[i]));
    }
    bPrevCurrent = m_view.current;
    const int count = m_store.recordCount();
    if (m_view.average && count > 0) {
        const int floorMag = -m_store.floorDbm();
        dc->setPenColor(PIXEL_green);
        bar(dc, rc, rc.left + i + 1, floorMag - m_store.sum(i) / count, floorMag - std::abs(m_store.minHold().v[i]));
    }
    if (m_view.current) {
        dc->setPenColor(PIXEL_yellow);
        line(dc, rc, rc.left + i, yOf(rc, rec.v[i - 1]), rc.left + i + 1, yOf(rc, rec.v[i]));
    }
    m_view.planarRefresh = false;
}
