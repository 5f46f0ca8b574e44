/*
 * Plots the results of a port's scan as coloured marks over the limit mask, reading values and
 * their count straight from the engine's result objects. The constructor fixes axes, mask and
 * number of points from the port's line at that moment. Painting draws every point up to lastIndex
 * and records the last one in m_nLastDrawn; the timer's updateResult compares that record with the
 * current count to decide how much to invalidate. Subclasses supply the frequency of a point and
 * the look of its mark.
 */
#include "module-ui/tools/jitter/CScanGraphs.h"

#include "engine/blocks/sequence/SequenceMasks.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/sequence/SequenceScans.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "module-ui/widgets/CGuiObject.h"

#include <cfloat>

namespace {

// Null for a missing table or a port other than 0 and 1; lastIndex takes a null result as no
// values.
template <class T>
T* at(T* const* slots, int port)
{
    return slots != nullptr && (port == 0 || port == 1) ? slots[port] : nullptr;
}

// Wider than half a mark: a cross reaches 7 pixels plus a shift of 1, an arrowhead 6, so the band
// covers the marks at both its ends.
constexpr int kBandMargin = 10;
constexpr int kCrossHalf = 7;
constexpr int kArrowRows = 6;

}  // namespace

// m_pLine is looked up from m_eLine, so m_eLine must stay declared before it. Without a line
// m_nPoints stays 0 and there is no mask, so no point is ever read.
CScanGraph::CScanGraph(const char* name, int port, CFloatArrayResult* values, CUint32Result* count, bool tolerance)
    : CMaskLogGraph(name), m_nPort(port), m_eLine(jitterLineOf(port)), m_pLine(jitterLine(m_eLine)), m_pValues(values),
      m_pCount(count)
{
    if (m_pLine == nullptr) {
        setXAxis(kNoGraphAxis.min, kNoGraphAxis.max, kNoGraphAxis.logarithmic, "Hz");
        setYAxis(kNoGraphAxis.min, kNoGraphAxis.max, kNoGraphAxis.logarithmic, tolerance ? "UI" : "dB");
        return;
    }
    const SGraphAxis& x = tolerance ? m_pLine->mtjX : m_pLine->jtfX;
    const SGraphAxis& y = tolerance ? m_pLine->mtjY : m_pLine->jtfY;
    setXAxis(x.min, x.max, x.logarithmic, "Hz");
    setYAxis(y.min, y.max, y.logarithmic, tolerance ? "UI" : "dB");
    setMask(tolerance ? *m_pLine->mtjMask : *m_pLine->jtfMask);
    m_nPoints = tolerance ? kMtjScanFrequencies : m_pLine->jtfPoints;
}

int CScanGraph::lastIndex() const
{
    const uint8_t group = CGuiObject::getGroup();
    if (m_pValues == nullptr || m_pCount == nullptr || !m_pValues->IsValid(group) || !m_pCount->IsValid(group))
        return -1;
    // With 8 points, a count of 3 gives index 2, a count of 12 gives 7, and a count of 0 gives -1.
    const uint32_t count = m_pCount->Read(group);
    // Never past the line's points: a longer count reads no further.
    return int(count < uint32_t(m_nPoints) ? count : uint32_t(m_nPoints)) - 1;
}

void CScanGraph::onDraw(CDC* dc)
{
    // Recorded afresh on each paint, as updateResult relies on it to know what is on screen.
    m_nLastDrawn = -1;
    if (drawable()) {
        const int last = lastIndex();
        const uint8_t group = CGuiObject::getGroup();
        for (int i = 0; i <= last; ++i) {
            m_nLastDrawn = i;
            drawPoint(dc, i, getXPos(float(frequency(i))), m_pValues->Read(uint32_t(i), group));
        }
    }
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    if (CLineList* mask = getMask()) {
        // This strip lies in the bottom margin, outside refreshRect, so the timer's refreshes
        // leave the mask's name alone.
        RECT box{rc.left, rc.bottom - 20, rc.left + 200, rc.bottom};
        dc->setTextColor(PIXEL_lightwhite);
        dc->drawText(mask->getName(), -1, &box, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
}

// Equal indexes mean nothing new, so nothing is invalidated. If 2 was drawn and 4 is now the last,
// the band runs from point 2 to point 4 plus the margins. A last index below the drawn one means
// the scan restarted, and the whole area goes so that the old marks vanish.
void CScanGraph::updateResult()
{
    const int n = lastIndex();
    if (m_nLastDrawn == n)
        return;
    RECT rc = refreshRect();
    if (m_nLastDrawn < n) {
        rc.left = getXPos(float(frequency(m_nLastDrawn < 0 ? 0 : m_nLastDrawn))) - kBandMargin;
        rc.right = getXPos(float(frequency(n))) + kBandMargin;
    }
    invalidateRect(&rc, 0, 0);
}

void CScanGraph::drawCross(CDC* dc, int x, int y, gal_pixel colour)
{
    dc->setPenColor(colour);
    // Moving the cross one pixel each way along both axes is what thickens its lines.
    const int shifts[][2] = {{-1, 0}, {0, 0}, {1, 0}, {0, -1}, {0, 0}, {0, 1}};
    for (const auto& s : shifts) {
        const int cx = x + s[0], cy = y + s[1];
        dc->moveTo(cx - kCrossHalf, cy - kCrossHalf);
        dc->lineTo(cx + kCrossHalf, cy + kCrossHalf);
        dc->moveTo(cx - kCrossHalf, cy + kCrossHalf);
        dc->lineTo(cx + kCrossHalf, cy - kCrossHalf);
    }
}

CJtfGraph::CJtfGraph(int port)
    : CScanGraph("JtfGraph", port, at(ppResultJtfValue, port), at(ppResultJtfResultNumber, port), false)
{
}

uint32_t CJtfGraph::frequency(int i) const
{
    return m_pLine != nullptr && i >= 0 && i < m_nPoints ? m_pLine->jtfScan[i].frequency : 0;
}

void CJtfGraph::drawPoint(CDC* dc, int i, int x, float value)
{
    CLineList* mask = getMask();
    const float limit = mask != nullptr ? mask->getY(float(frequency(i))) : 0.0f;
    // Green for a pass, as in the table: a gain at the mask passes.
    drawCross(dc, x, getYPos(value), value <= limit ? PIXEL_green : PIXEL_red);
}

CMtjGraph::CMtjGraph(int port)
    : CScanGraph("MtjGraph", port, at(ppResultMtjValue, port), at(ppResultMtjResultNumber, port), true)
{
}

uint32_t CMtjGraph::frequency(int i) const
{
    return m_pLine != nullptr && i >= 0 && i < m_nPoints ? m_pLine->mtjScan[i] : 0;
}

void CMtjGraph::drawPoint(CDC* dc, int i, int x, float value)
{
    const float f = float(frequency(i));
    if (value == FLT_MAX) {
        // The generator's limit of the line the receiver is on now.
        const SJitterLine* now = jitterLine(jitterLineOf(m_nPort));
        const int y = getYPos(now != nullptr ? now->maxJitter(uint32_t(f)) : value);
        dc->setPenColor(PIXEL_yellow);
        dc->moveTo(x, y);
        for (int k = 1; k <= kArrowRows; ++k) {
            // The side alternates so that each row starts where the last one ended: row 1 runs
            // right to left, row 2 left to right. The tip is at the limit and row 6 is 12 pixels
            // wide.
            const int s = k % 2 != 0 ? k : -k;
            dc->lineTo(x + s, y + k);
            dc->lineTo(x - s, y + k);
        }
        return;
    }
    CLineList* mask = getMask();
    const float limit = mask != nullptr ? mask->getY(f) : 0.0f;
    // The comparison is the reverse of the transfer graph's: tolerated jitter has to reach the
    // mask, and a value on it passes.
    drawCross(dc, x, getYPos(value), value >= limit ? PIXEL_green : PIXEL_red);
}
