/*
 * Finds the pulse-mask row of a high rate in a constant table and turns times, levels and sample
 * numbers into pixels of a graph box. A caller looks the row up first, then passes it to
 * pulseSamples for a port's captured pulse and to CPulseFrame for the drawing. The frame keeps a
 * reference to the row, which stays good because the rows are static.
 */
#include "module-ui/widgets/PulseTemplates.h"

#include "engine/blocks/ecarrier/E1PulseMask.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E3PulseMask.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/tcarrier/Ds1PulseMask.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3PulseMask.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"

#include <cmath>

namespace {

const SPulseTemplate kTemplates[] = {
#define PULSE_TEMPLATE(HiRate, Upper, UpperPoints, Lower, LowerPoints, Pos, Neg, VScale, Offset) \
    {HiRate, Upper, &UpperPoints, Lower, &LowerPoints, Pos, Neg, VScale, Offset},
#include "module-ui/widgets/PulseTemplates.def"
};

int cut(double v)
{
    return int(std::trunc(v));
}

}  // namespace

const SPulseTemplate* pulseTemplate(int32_t hiRate)
{
    for (const SPulseTemplate& t : kTemplates)
        if (t.hiRate == hiRate)
            return &t;
    return nullptr;
}

CFloatArrayResult* pulseSamples(const SPulseTemplate& t, int port, bool positive)
{
    if (port < 0 || port >= kSlots)
        return nullptr;
    return (positive ? t.positive : t.negative)[port];
}

CPulseFrame::CPulseFrame(const SPulseTemplate& t, int left, int right, int bottom)
    : m_t(t), m_nLeft(left), m_nWidth(right - left - 2), m_nBottom(bottom), m_fScale(0.0f)
{
    // The upper curve's last point is the right edge.
    const int32_t n = *t.upperPoints;
    // An empty curve, or one ending at time 0, leaves the scale 0, so column() gives left + 1
    // rather than dividing by zero.
    const float end = n > 0 ? t.upper[n - 1].fTime : 0.0f;
    if (end > 0.0f)
        m_fScale = float(m_nWidth) / end;
}

int CPulseFrame::column(float time) const
{
    return cut(m_nLeft + 1 + double(time * m_fScale));
}

int CPulseFrame::row(float level) const
{
    // y grows downwards: with bottom 100, offset 10 and vScale 50, level 1 lands on row 40.
    return cut(m_nBottom - double(m_t.offset) - double(level * m_t.vScale));
}

int CPulseFrame::sampleColumn(int i, int n) const
{
    if (n <= 0)
        return m_nLeft + 1;
    const float step = float(m_nWidth) / float(n);
    return cut(m_nLeft + 1 + double(i * step));
}
