// The shape steps of the pulse-mask evaluation: from the filled template to
// the averaged, smoothed and fitted shape, its measures and the verdict.
#include <algorithm>

#include "engine/measure/PulseMaskEval.h"
#include "engine/measure/PulseSample.h"
#include "engine/measure/Result.h"

namespace {

const uint32_t kCapturesAveraged = 5;
const uint32_t kEvalPerPass = 250;
// A hole in the template is bridged only when its filled ends lie at most
// this far apart.
const int32_t kGapSpan = 80;

}  // namespace

bool CMeasUint8PulseEval::FillGaps(float* accumulator, uint32_t* count, bool countFilled, bool* started)
{
    *started = false;
    for (int32_t b = 0; b < 3 * m_nPoints - kGapSpan; ++b) {
        if (count[b] != 0) {
            *started = true;
            continue;
        }
        if (!*started)
            continue;
        int32_t back = 1;
        while (back < kGapSpan && (b - back < 0 || count[b - back] == 0))
            ++back;
        int32_t forward = 1;
        while (back + forward <= kGapSpan && count[b + forward] == 0)
            ++forward;
        if (back + forward > kGapSpan)
            return false;
        const float before = accumulator[b - back];
        const float span = accumulator[b + forward] - before;
        const float slope = span / static_cast<float>(back + forward);
        const float step = slope * static_cast<float>(back);
        accumulator[b] = before + step;
        if (countFilled)
            count[b] = 1;
    }
    return true;
}

void CMeasUint8PulseEval::Interpolate()
{
    const int32_t size = 3 * m_nPoints;
    // Normalised levels: 1.0 is the nominal amplitude above the mid level.
    for (int32_t b = 0; b < size; ++b) {
        if (m_pPosCount[b] != 0) {
            const float mean = m_pPosAccumulator[b] / static_cast<float>(m_pPosCount[b]);
            m_pPosAccumulator[b] = (mean - m_fMidLevel) / m_fAmplitude;
        }
        if (m_pNegCount[b] != 0) {
            const float mean = m_pNegAccumulator[b] / static_cast<float>(m_pNegCount[b]);
            m_pNegAccumulator[b] = (mean - m_fMidLevel) / m_fAmplitude;
        }
    }

    bool posStarted = false;
    bool negStarted = false;
    if (!FillGaps(m_pPosAccumulator.get(), m_pPosCount.get(), false, &posStarted) ||
        !FillGaps(m_pNegAccumulator.get(), m_pNegCount.get(), true, &negStarted)) {
        FinishWithVerdict(PULSE_NOT_BUILT);
        return;
    }
    if (!posStarted || !negStarted) {
        FinishWithVerdict(PULSE_NOT_BUILT);
        return;
    }
    m_nState = STATE_COLLECT;
}

void CMeasUint8PulseEval::Collect()
{
    ++m_nCaptures;

    // The positive pulse in the mark's interval and after: its rise above
    // and then its fall below half the amplitude.
    const float* pos = m_pPosAccumulator.get();
    const int32_t size = 3 * m_nPoints;
    const int32_t end = std::min(3 * m_nPosSize, size);
    int32_t rise = 0;
    int32_t fall = 0;
    for (int32_t i = m_nPosSize; i < end;) {
        if (rise == 0) {
            if (pos[i] > 0.5) {
                rise = i;
                i = rise + m_nPosSize / 8 + 1;
            } else {
                ++i;
            }
        } else if (pos[i] < 0.5) {
            fall = i;
            break;
        } else {
            ++i;
        }
    }

    // The template index that becomes index 0 of the averaged shape: the
    // pulse centre lands in the middle with M spare points on each side.
    // Both sides are aligned by the positive pulse. A pulse not found, or a
    // shape that would leave the template, is not built.
    const int32_t shift = (rise + fall - m_nPoints) / 2 - m_nMargin;
    if (rise == 0 || fall == 0 || shift < 0 || shift + std::max(m_nPosAverageSize, m_nNegAverageSize) > size) {
        FinishWithVerdict(PULSE_NOT_BUILT);
        return;
    }
    for (int32_t k = 0; k < m_nPosAverageSize; ++k)
        m_pPosAverage[k] += m_pPosAccumulator[k + shift];
    for (int32_t k = 0; k < m_nNegAverageSize; ++k)
        m_pNegAverage[k] += m_pNegAccumulator[k + shift];

    if (m_nCaptures >= kCapturesAveraged) {
        const float captures = static_cast<float>(kCapturesAveraged);
        for (int32_t k = 0; k < m_nPosAverageSize; ++k)
            m_pPosAverage[k] /= captures;
        for (int32_t k = 0; k < m_nNegAverageSize; ++k)
            m_pNegAverage[k] /= captures;
        m_nState = STATE_SMOOTH;
        return;
    }
    // The next capture.
    m_pPulse->Init(false);
    m_nCursor = 0;
    m_nState = STATE_WAIT;
    ClearTemplates();
}

void CMeasUint8PulseEval::SmoothArray(float* data, int32_t size, int32_t halfWidth)
{
    // Means of 2W + 1 unfiltered inputs: a delay line of W + 1 values holds
    // the outputs back until no later window needs the input they replace.
    const int32_t w = halfWidth;
    if (w <= 0 || size < 2 * w + 2)
        return;
    float delay[16];
    if (w + 1 > static_cast<int32_t>(sizeof(delay) / sizeof(delay[0])))
        return;
    for (int32_t j = 0; j <= w; ++j)
        delay[w - j] = data[j];
    const float window = static_cast<float>(2 * w + 1);
    for (int32_t c = w; c <= size - w - 2; ++c) {
        float sum = 0.0f;
        for (int32_t k = c - w; k <= c + w; ++k)
            sum += data[k];
        const float mean = sum / window;
        data[c - w] = delay[w];
        for (int32_t j = w - 1; j >= 0; --j)
            delay[j + 1] = delay[j];
        delay[0] = mean;
    }
    for (int32_t i = 0; i <= w; ++i)
        data[size - w - i] = delay[i];
}

void CMeasUint8PulseEval::Smooth()
{
    SmoothArray(m_pPosAverage.get(), m_nPosAverageSize, m_nSmoothWidth);
    SmoothArray(m_pNegAverage.get(), m_nNegAverageSize, m_nSmoothWidth);
    m_nState = STATE_FIT_POS;
}

int32_t CMeasUint8PulseEval::FindFitOffset(const float* average, int32_t averageSize, int32_t traceSize,
                                           float sign) const
{
    // A corner that lands outside the shape cannot be shown inside the mask:
    // that offset fails, without reading there.
    auto cornerValue = [&](const SPulseMaskPoint& corner, int32_t offset, float* value) {
        const float at = corner.fTime * m_fPointsPerNs;
        if (!(at > -1.0f && at < static_cast<float>(averageSize)))
            return false;
        const int32_t index = static_cast<int32_t>(at) + offset;
        if (index < 0 || index >= averageSize)
            return false;
        *value = sign * average[index];
        return true;
    };
    auto fits = [&](int32_t offset) {
        float v = 0.0f;
        for (int32_t k = 0; k < m_nUpperCount; ++k)
            if (!cornerValue(m_pUpperMask[k], offset, &v) || v > m_pUpperMask[k].fLevel)
                return false;
        for (int32_t k = 0; k < m_nLowerCount; ++k)
            if (!cornerValue(m_pLowerMask[k], offset, &v) || v < m_pLowerMask[k].fLevel)
                return false;
        for (int32_t i = 0; i < traceSize; ++i) {
            if (i + offset >= averageSize)
                return false;
            v = sign * average[i + offset];
            if (v < getMinMask(i) || v > getMaxMask(i))
                return false;
        }
        return true;
    };

    // M, M + 1, M - 1, ..., M + (M - 1), M - (M - 1), M + M.
    const int32_t m = m_nMargin;
    if (fits(m))
        return m;
    for (int32_t s = 1; s < m; ++s) {
        if (fits(m + s))
            return m + s;
        if (fits(m - s))
            return m - s;
    }
    if (m > 0 && fits(m + m))
        return m + m;
    return m;
}

void CMeasUint8PulseEval::FitPos()
{
    const float* average = m_pPosAverage.get();
    const int32_t offset = FindFitOffset(average, m_nPosAverageSize, m_nPosSize, 1.0f);
    for (int32_t i = 0; i < m_nPosSize; ++i)
        m_pPosTrace->Write(static_cast<uint32_t>(i), average[i + offset], 0);
    m_nState = STATE_FIT_NEG;
}

void CMeasUint8PulseEval::FitNeg()
{
    // The negative pulse turned upright.
    const float* average = m_pNegAverage.get();
    const int32_t offset = FindFitOffset(average, m_nNegAverageSize, m_nNegSize, -1.0f);
    for (int32_t i = 0; i < m_nNegSize; ++i)
        m_pNegTrace->Write(static_cast<uint32_t>(i), -average[i + offset], 0);
    m_nState = STATE_EVAL;
}

namespace {

struct SEdgeFields {
    float* overshoot;
    float* undershoot;
    int32_t* widthStart;
    int32_t* widthEnd;
    int32_t* riseStart;
    int32_t* riseEnd;
    int32_t* fallStart;
    int32_t* fallEnd;
};

void FirstHalf(float v, int32_t i, const SEdgeFields& f)
{
    if (v > 1.0 && v - 1.0f > *f.overshoot)
        *f.overshoot = v - 1.0f;
    if (v < 0.5)
        *f.widthStart = i;
    if (v < 0.1)
        *f.riseStart = i;
    else if (v > 0.9 && *f.riseEnd == 0)
        *f.riseEnd = i;
}

void SecondHalf(float v, int32_t i, const SEdgeFields& f)
{
    if (v < 0 && v < *f.undershoot)
        *f.undershoot = v;
    if (v > 0.5)
        *f.widthEnd = i;
    if (v > 0.9)
        *f.fallStart = i;
    else if (v < 0.1 && *f.fallEnd == 0)
        *f.fallEnd = i;
}

// A time between two trace indices, written only when both were found.
void WriteTime(CFloatResult* result, int32_t start, int32_t end, float pointsPerNs)
{
    if (start > 0 && end > 0)
        result->Write(static_cast<float>(end - start) / pointsPerNs, 0);
}

}  // namespace

void CMeasUint8PulseEval::Eval()
{
    const SEdgeFields pos = {&m_fPosOvershoot, &m_fPosUndershoot, &m_nPosWidthStart, &m_nPosWidthEnd,
                             &m_nPosRiseStart, &m_nPosRiseEnd,    &m_nPosFallStart,  &m_nPosFallEnd};
    const SEdgeFields neg = {&m_fNegOvershoot, &m_fNegUndershoot, &m_nNegWidthStart, &m_nNegWidthEnd,
                             &m_nNegRiseStart, &m_nNegRiseEnd,    &m_nNegFallStart,  &m_nNegFallEnd};
    const uint32_t size = static_cast<uint32_t>(std::max(m_nPosSize, 0));
    for (uint32_t handled = 0; handled < kEvalPerPass; ++handled) {
        if (m_nCursor >= size) {
            WriteMeasures();
            return;
        }
        const int32_t i = static_cast<int32_t>(m_nCursor);
        const float p = m_pPosTrace->Read(m_nCursor, 0);
        const float n = m_pNegTrace->Read(m_nCursor, 0);
        const float up = getMaxMask(i);
        const float lo = getMinMask(i);
        if (p > up || p < lo || n > up || n < lo)
            m_bPass = false;
        if (i < m_nPoints / 2) {
            FirstHalf(p, i, pos);
            FirstHalf(n, i, neg);
        } else {
            SecondHalf(p, i, pos);
            SecondHalf(n, i, neg);
        }
        ++m_nCursor;
    }
}

void CMeasUint8PulseEval::WriteMeasures()
{
    const float g = m_fPointsPerNs;
    WriteTime(m_pPosWidth, m_nPosWidthStart, m_nPosWidthEnd, g);
    WriteTime(m_pPosRise, m_nPosRiseStart, m_nPosRiseEnd, g);
    WriteTime(m_pPosFall, m_nPosFallStart, m_nPosFallEnd, g);
    m_pPosOvershoot->Write(m_fPosOvershoot, 0);
    m_pPosUndershoot->Write(m_fPosUndershoot, 0);
    WriteTime(m_pNegWidth, m_nNegWidthStart, m_nNegWidthEnd, g);
    WriteTime(m_pNegRise, m_nNegRiseStart, m_nNegRiseEnd, g);
    WriteTime(m_pNegFall, m_nNegFallStart, m_nNegFallEnd, g);
    m_pNegOvershoot->Write(m_fNegOvershoot, 0);
    m_pNegUndershoot->Write(m_fNegUndershoot, 0);
    // The traces were written by the fits; an alarm since then marked them
    // invalid, and the evaluation that followed used them as they are.
    m_pPosTrace->Validate(0);
    m_pNegTrace->Validate(0);
    FinishWithVerdict(m_bPass ? PULSE_PASS : PULSE_FAIL);
}
