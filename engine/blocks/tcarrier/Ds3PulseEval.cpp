#include "engine/blocks/tcarrier/Ds3PulseEval.h"

#include <algorithm>

#include "engine/measure/PulseSample.h"
#include "engine/measure/Result.h"

namespace {

const uint32_t kCollatePerPass = 1024;
const uint32_t kFitPerPass = 250;
// Level and gain steps of a fit.
const float kLevelStep = 0.005f;
const float kShrink = 0.99f;
const float kGrow = 1.01f;

}  // namespace

CDs3PulseEval::CDs3PulseEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                             CFloatArrayResult* posTrace, CFloatResult* posWidth, CFloatResult* posRise,
                             CFloatResult* posFall, CFloatResult* posOvershoot, CFloatResult* posUndershoot,
                             CFloatArrayResult* negTrace, CFloatResult* negWidth, CFloatResult* negRise,
                             CFloatResult* negFall, CFloatResult* negOvershoot, CFloatResult* negUndershoot,
                             CEnumResult* verdict, CPulseSample* pulse, float binsPerNs, float samplesPerUi,
                             const SPulseMaskPoint* upperMask, int32_t upperCount, const SPulseMaskPoint* lowerMask,
                             int32_t lowerCount, int32_t bins, CBoolStatusEvent* stopEvent, CBoolParameter* run)
    : CMeasUint8PulseEval(manager, trigger, inhibitList, posTrace, posWidth, posRise, posFall, posOvershoot,
                          posUndershoot, negTrace, negWidth, negRise, negFall, negOvershoot, negUndershoot, verdict,
                          pulse, 0.0f, binsPerNs, samplesPerUi, upperMask, upperCount, lowerMask, lowerCount, bins,
                          stopEvent, run, 0, nullptr),
      m_fChanges(0.0f)
{
    setName("CDs3PulseEval");
    m_nSmoothWidth = 9;
    const size_t size = static_cast<size_t>(3 * m_nPoints);
    for (SCapture& c : m_captures) {
        c.pos.reset(new float[size]());
        c.neg.reset(new float[size]());
    }
}

void CDs3PulseEval::Enable()
{
    CMeasUint8PulseEval::Enable();
}

void CDs3PulseEval::Search()
{
    uint32_t largest = 0;
    uint32_t smallest = 0;
    uint32_t peak = 0;
    if (!ReadRange(&largest, &smallest, &peak))
        return;
    m_fAmplitude = static_cast<float>(largest - smallest) / 2.0f;
    m_fMidLevel = static_cast<float>(largest + smallest) / 2.0f;
    m_nCentrePhase = DataPosition(static_cast<int32_t>(peak));
    m_nBoundaryPhase = (m_nPoints / 2 + m_nCentrePhase) % m_nPoints;

    // The marks' levels are not needed: Collate measures the level again.
    float high = 0.0f;
    float low = 0.0f;
    MarkIntervalsWithin(&high, &low);
    m_nState = STATE_COLLATE;
}

void CDs3PulseEval::Collate()
{
    const float p = static_cast<float>(m_nPoints);
    float frac = p / 2.0f - static_cast<float>(m_nCentrePhase);
    frac = frac / p;
    const uint32_t n = m_pPulse->GetSize();
    const uint32_t last = n > 0 ? n - 1 : 0;

    auto add = [this](int32_t mark, int32_t index, float value) {
        if (mark == 1) {
            m_pPosAccumulator[index] += value;
            ++m_pPosCount[index];
        } else if (mark == -1) {
            m_pNegAccumulator[index] += value;
            ++m_pNegCount[index];
        }
    };
    for (uint32_t handled = 0; handled < kCollatePerPass; ++handled) {
        if (m_nCursor >= last)
            break;
        const int32_t u = static_cast<int32_t>(static_cast<float>(m_nCursor) / m_fSamplesPerUi + frac);
        const int32_t b = (m_nPoints + DataPosition(static_cast<int32_t>(m_nCursor)) - m_nBoundaryPhase) % m_nPoints;
        const float v = static_cast<float>(m_pPulse->Read(m_nCursor));
        // A mark counts with two spaces before it and one after it.
        if (u > 1 && IntervalMark(u - 2) == 0 && IntervalMark(u - 1) == 0 && IntervalMark(u + 1) == 0)
            add(IntervalMark(u), m_nPoints + b, v);
        if (u > 0 && IntervalMark(u - 1) == 0 && IntervalMark(u) == 0 && IntervalMark(u + 1) != 0 &&
            IntervalMark(u + 2) == 0)
            add(IntervalMark(u + 1), b, v);
        if (u > 2 && IntervalMark(u) == 0 && IntervalMark(u - 1) != 0 && IntervalMark(u - 2) == 0 &&
            IntervalMark(u - 3) == 0)
            add(IntervalMark(u - 1), 2 * m_nPoints + b, v);
        ++m_nCursor;
    }
    if (m_nCursor < last)
        return;

    // The level again, from the mark's own interval of the folded curves.
    float largest = 0.0f;
    float smallest = 1000.0f;
    for (int32_t k = m_nPoints; k < 2 * m_nPoints; ++k) {
        if (m_pPosCount[k] != 0)
            largest = std::max(largest, m_pPosAccumulator[k] / static_cast<float>(m_pPosCount[k]));
        if (m_pNegCount[k] != 0)
            smallest = std::min(smallest, m_pNegAccumulator[k] / static_cast<float>(m_pNegCount[k]));
    }
    m_fAmplitude = (largest - smallest) / 2.0f;
    m_fMidLevel = (largest + smallest) / 2.0f;
    m_nState = STATE_INTERPOLATE;
    m_nCursor = 0;
}

void CDs3PulseEval::Collect()
{
    // The middle of the positive peak in the mark's interval places the
    // capture's window of one curve length.
    const int32_t half = m_nPosAverageSize / 2;
    float largest = 0.0f;
    int32_t first = 0;
    int32_t last = 0;
    for (int32_t k = m_nPoints; k < 2 * m_nPoints; ++k) {
        const float v = m_pPosAccumulator[k];
        if (v > largest) {
            largest = v;
            first = last = k - half;
        } else if (v == largest) {
            last = k - half;
        }
    }
    if (largest > 0.5f) {
        SCapture& c = m_captures[m_nCaptures];
        const size_t size = static_cast<size_t>(3 * m_nPoints);
        std::copy(m_pPosAccumulator.get(), m_pPosAccumulator.get() + size, c.pos.get());
        std::copy(m_pNegAccumulator.get(), m_pNegAccumulator.get() + size, c.neg.get());
        // The window stays inside the three intervals: the peak lies in the middle one.
        c.start = std::clamp((first + last) / 2, 0, 3 * m_nPoints - m_nPosAverageSize);
        ++m_nCaptures;
    }
    if (m_nCaptures < static_cast<uint32_t>(kCaptures)) {
        RestartCapture();
        return;
    }
    for (int32_t k = 0; k < m_nPosAverageSize; ++k) {
        float pos = 0.0f;
        float neg = 0.0f;
        for (const SCapture& c : m_captures) {
            pos += c.pos[c.start + k];
            neg += c.neg[c.start + k];
        }
        m_pPosAverage[k] = pos / static_cast<float>(kCaptures);
        m_pNegAverage[k] = neg / static_cast<float>(kCaptures);
    }
    m_fChanges = 0.0f;
    m_sides.Clear();
    m_nState = STATE_SMOOTH;
}

void CDs3PulseEval::FitPass(float* curve, CFloatArrayResult* trace, float sign, bool positive)
{
    const uint32_t size = static_cast<uint32_t>(m_nPosAverageSize);
    for (uint32_t handled = 0; handled < kFitPerPass && m_nCursor < size; ++handled) {
        const int32_t i = static_cast<int32_t>(m_nCursor);
        const float x = sign * curve[i];
        if (m_sides.Check(x, getMaxMask(i), getMinMask(i), positive))
            m_bPass = false;
        ++m_nCursor;
    }
    if (m_nCursor < size)
        return;

    if (m_bPass || (m_sides.bMaxAbove && m_sides.bMinAbove) || (m_sides.bMaxBelow && m_sides.bMinBelow) ||
        m_fChanges >= static_cast<float>(kMaxChanges)) {
        for (uint32_t k = 0; k < size; ++k)
            trace->Write(k, sign * curve[k], 0);
        m_nCursor = 0;
        m_sides.Clear();
        if (positive) {
            m_fChanges = 0.0f;
            m_nState = STATE_FIT_NEG;
        } else {
            m_nState = STATE_EVAL;
        }
        return;
    }
    // One change of the whole curve; a level change moves the curve as seen
    // upright (the negative curve is stored inverted).
    if (m_sides.bMaxAbove && m_sides.bMaxBelow) {
        for (uint32_t k = 0; k < size; ++k)
            curve[k] *= kShrink;
    } else if (m_sides.bMinAbove && m_sides.bMinBelow) {
        for (uint32_t k = 0; k < size; ++k)
            curve[k] *= kGrow;
    } else {
        const float step = (!m_sides.bMaxAbove && !m_sides.bMinBelow) ? kLevelStep : -kLevelStep;
        for (uint32_t k = 0; k < size; ++k)
            curve[k] += sign * step;
    }
    m_nCursor = 0;
    m_sides.Clear();
    m_bPass = true;
    m_fChanges += 1.0f;
}

void CDs3PulseEval::FitPos()
{
    FitPass(m_pPosAverage.get(), m_pPosTrace, 1.0f, true);
}

void CDs3PulseEval::FitNeg()
{
    FitPass(m_pNegAverage.get(), m_pNegTrace, -1.0f, false);
}
