#include "engine/measure/PulseMaskEval.h"

#include <algorithm>

#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/PulseSample.h"
#include "engine/measure/Result.h"

namespace {

const uint32_t kCollatePerPass = 1024;

// The level of a mask at time t: the corner at t, or the line between the
// corners around it.
float MaskAt(const SPulseMaskPoint* mask, int32_t count, float t)
{
    for (int32_t k = 0; k < count; ++k) {
        if (mask[k].fTime == t)
            return mask[k].fLevel;
        if (mask[k].fTime > t) {
            if (k == 0)
                return mask[0].fLevel;
            const SPulseMaskPoint& p = mask[k - 1];
            const SPulseMaskPoint& q = mask[k];
            const float along = (t - p.fTime) / (q.fTime - p.fTime);
            const float rise = q.fLevel - p.fLevel;
            const float step = along * rise;
            return p.fLevel + step;
        }
    }
    return 0.0f;
}

}  // namespace

CMeasUint8PulseEval::CMeasUint8PulseEval(
    CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList, CFloatArrayResult* posTrace,
    CFloatResult* posWidth, CFloatResult* posRise, CFloatResult* posFall, CFloatResult* posOvershoot,
    CFloatResult* posUndershoot, CFloatArrayResult* negTrace, CFloatResult* negWidth, CFloatResult* negRise,
    CFloatResult* negFall, CFloatResult* negOvershoot, CFloatResult* negUndershoot, CEnumResult* verdict,
    CPulseSample* pulse, float amplitude, float pointsPerNs, float samplesPerUi, const SPulseMaskPoint* upperMask,
    int32_t upperCount, const SPulseMaskPoint* lowerMask, int32_t lowerCount, int32_t points,
    CBoolStatusEvent* stopEvent, CBoolParameter* run, int32_t margin, CBoolParameter* isolatedMarks)
    : CMeasEvaluation(manager, trigger), m_ppInhibitList(inhibitList), m_pRun(run), m_pIsolatedMarks(isolatedMarks),
      m_bIsolatedMarks(true), m_pPosTrace(posTrace), m_pPosWidth(posWidth), m_pPosRise(posRise), m_pPosFall(posFall),
      m_pPosOvershoot(posOvershoot), m_pPosUndershoot(posUndershoot), m_pNegTrace(negTrace), m_pNegWidth(negWidth),
      m_pNegRise(negRise), m_pNegFall(negFall), m_pNegOvershoot(negOvershoot), m_pNegUndershoot(negUndershoot),
      m_pVerdict(verdict), m_pPulse(pulse), m_fMidLevel(0.0f), m_fAmplitude(amplitude), m_fSamplesPerUi(samplesPerUi),
      m_fPointsPerNs(pointsPerNs), m_pUpperMask(upperMask), m_nUpperCount(upperCount), m_pLowerMask(lowerMask),
      m_nLowerCount(lowerCount), m_nPoints(points), m_nCursor(0), m_fPosOvershoot(0.0f), m_fPosUndershoot(0.0f),
      m_nPosWidthStart(0), m_nPosWidthEnd(0), m_nPosRiseStart(0), m_nPosRiseEnd(0), m_nPosFallStart(0),
      m_nPosFallEnd(0), m_fNegOvershoot(0.0f), m_fNegUndershoot(0.0f), m_nNegWidthStart(0), m_nNegWidthEnd(0),
      m_nNegRiseStart(0), m_nNegRiseEnd(0), m_nNegFallStart(0), m_nNegFallEnd(0), m_nBoundaryPhase(0),
      m_nCentrePhase(0), m_bPass(true), m_nCaptures(0), m_nSmoothWidth(2), m_nRiseSplit(points / 2), m_nMargin(margin),
      m_pStopEvent(stopEvent), m_nState(STATE_DONE)
{
    setName("CMeasUint8PulseEval");
    m_nIntervals = static_cast<int32_t>(static_cast<float>(m_pPulse->GetSize()) / m_fSamplesPerUi);
    m_nPosSize = static_cast<int32_t>(m_pPosTrace->getSize());
    m_nNegSize = static_cast<int32_t>(m_pNegTrace->getSize());
    m_nPosAverageSize = m_nPosSize + 2 * m_nMargin;
    m_nNegAverageSize = m_nNegSize + 2 * m_nMargin;

    const size_t templateSize = static_cast<size_t>(3 * m_nPoints);
    m_pPosAccumulator.reset(new float[templateSize]());
    m_pPosCount.reset(new uint32_t[templateSize]());
    m_pNegAccumulator.reset(new float[templateSize]());
    m_pNegCount.reset(new uint32_t[templateSize]());
    m_pPosAverage.reset(new float[static_cast<size_t>(m_nPosAverageSize)]());
    m_pNegAverage.reset(new float[static_cast<size_t>(m_nNegAverageSize)]());
    m_pMarks.reset(new int32_t[static_cast<size_t>(std::max(m_nIntervals, 0))]());

    AttachEnabling(CEnabling(run));
}

CMeasUint8PulseEval::~CMeasUint8PulseEval()
{
    DetachEnabling();
}

void CMeasUint8PulseEval::Enable()
{
    // The state starts again before the manager's tick can evaluate it.
    m_nCursor = 0;
    m_fPosOvershoot = m_fPosUndershoot = 0.0f;
    m_fNegOvershoot = m_fNegUndershoot = 0.0f;
    m_nPosWidthStart = m_nPosWidthEnd = m_nPosRiseStart = m_nPosRiseEnd = m_nPosFallStart = m_nPosFallEnd = 0;
    m_nNegWidthStart = m_nNegWidthEnd = m_nNegRiseStart = m_nNegRiseEnd = m_nNegFallStart = m_nNegFallEnd = 0;
    m_bPass = true;
    m_nState = STATE_WAIT;
    ClearTemplates();
    std::fill(m_pPosAverage.get(), m_pPosAverage.get() + m_nPosAverageSize, 0.0f);
    std::fill(m_pNegAverage.get(), m_pNegAverage.get() + m_nNegAverageSize, 0.0f);
    m_nCaptures = 0;
    m_pPulse->Register();
    m_bIsolatedMarks = m_pIsolatedMarks == nullptr || m_pIsolatedMarks->Read(0);
    CEvaluation::Enable();
}

void CMeasUint8PulseEval::Disable()
{
    CEvaluation::Disable();
    m_pPulse->Unregister();
}

void CMeasUint8PulseEval::InvalidateResults()
{
    m_pPosTrace->Invalidate(0);
    m_pPosWidth->Invalidate(0);
    m_pPosRise->Invalidate(0);
    m_pPosFall->Invalidate(0);
    m_pPosOvershoot->Invalidate(0);
    m_pPosUndershoot->Invalidate(0);
    m_pNegTrace->Invalidate(0);
    m_pNegWidth->Invalidate(0);
    m_pNegRise->Invalidate(0);
    m_pNegFall->Invalidate(0);
    m_pNegOvershoot->Invalidate(0);
    m_pNegUndershoot->Invalidate(0);
    m_pVerdict->Invalidate(0);
}

void CMeasUint8PulseEval::Evaluate()
{
    // A finished measurement keeps its results until the test stops; an
    // alarm in between must not take the verdict away.
    if (m_nState >= STATE_DONE)
        return;
    if (IsInhibited(m_ppInhibitList)) {
        // The step starts again from its first sample or point when the
        // alarms clear, keeping what it has gathered.
        InvalidateResults();
        m_nCursor = 0;
        return;
    }
    switch (m_nState) {
    case STATE_WAIT:
        if (m_pPulse->SampleComplete()) {
            m_nState = STATE_SEARCH;
            Search();
        }
        break;
    case STATE_SEARCH: Search(); break;
    case STATE_COLLATE: Collate(); break;
    case STATE_EVAL: Eval(); break;
    case STATE_INTERPOLATE: Interpolate(); break;
    case STATE_COLLECT: Collect(); break;
    case STATE_SMOOTH: Smooth(); break;
    case STATE_FIT_POS: FitPos(); break;
    case STATE_FIT_NEG: FitNeg(); break;
    default: break;
    }
}

void CMeasUint8PulseEval::FinishWithVerdict(ePulseVerdict verdict)
{
    m_pVerdict->Write(verdict, 0);
    if (m_pStopEvent != nullptr)
        m_pStopEvent->FireEvent();
    m_nState = STATE_DONE;
}

void CMeasUint8PulseEval::ClearTemplates()
{
    const size_t size = static_cast<size_t>(3 * m_nPoints);
    std::fill(m_pPosAccumulator.get(), m_pPosAccumulator.get() + size, 0.0f);
    std::fill(m_pPosCount.get(), m_pPosCount.get() + size, 0u);
    std::fill(m_pNegAccumulator.get(), m_pNegAccumulator.get() + size, 0.0f);
    std::fill(m_pNegCount.get(), m_pNegCount.get() + size, 0u);
}

int32_t CMeasUint8PulseEval::IntervalMark(int32_t u) const
{
    // Collate looks up to two intervals past the classified ones.
    return u >= 0 && u < m_nIntervals ? m_pMarks[u] : 0;
}

int32_t CMeasUint8PulseEval::DataPosition(int32_t i) const
{
    float d = static_cast<float>(i);
    d = d / m_fSamplesPerUi;
    d = d * static_cast<float>(m_nPoints);
    return static_cast<int32_t>(d) % m_nPoints;
}

float CMeasUint8PulseEval::getMaxMask(int32_t i) const
{
    return MaskAt(m_pUpperMask, m_nUpperCount, static_cast<float>(i) / m_fPointsPerNs);
}

float CMeasUint8PulseEval::getMinMask(int32_t i) const
{
    return MaskAt(m_pLowerMask, m_nLowerCount, static_cast<float>(i) / m_fPointsPerNs);
}

bool CMeasUint8PulseEval::ReadRange(uint32_t* largest, uint32_t* smallest, uint32_t* peak)
{
    // The sampler's range limits mean the signal was clipped.
    const uint32_t n = m_pPulse->GetSize();
    *largest = 0;
    *smallest = 512;
    *peak = 0;
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t v = m_pPulse->Read(i);
        if (v == 0 || v == 512) {
            FinishWithVerdict(PULSE_OUT_OF_RANGE);
            return false;
        }
        if (v > *largest) {
            *largest = v;
            *peak = i;
        }
        *smallest = std::min(*smallest, v);
    }
    return true;
}

void CMeasUint8PulseEval::FindCentrePhase()
{
    const uint32_t n = m_pPulse->GetSize();
    // The half-amplitude crossings of the positive marks: the phase of the
    // sample closest above the threshold on a rising edge, and of the one
    // closest below it (above the mid level) on a falling edge.
    const float half = m_fAmplitude / 2.0f;
    bool high = false;
    bool low = false;
    int32_t risePhase = m_nPoints;
    int32_t fallPhase = m_nPoints;
    int32_t riseDistance = 65535;
    int32_t fallDistance = 0;
    for (uint32_t i = 0; i < n; ++i) {
        const int32_t d = static_cast<int32_t>(static_cast<float>(m_pPulse->Read(i)) - m_fMidLevel);
        if (static_cast<float>(d) > half) {
            if (low && d < riseDistance) {
                risePhase = DataPosition(static_cast<int32_t>(i));
                riseDistance = d;
            }
            high = true;
            low = false;
        } else if (high) {
            if (d > fallDistance) {
                fallPhase = DataPosition(static_cast<int32_t>(i));
                fallDistance = d;
            }
            low = true;
            high = false;
        }
    }
    if (fallPhase < risePhase)
        risePhase += m_nPoints;
    m_nCentrePhase = ((risePhase + fallPhase) / 2) % m_nPoints;
    m_nBoundaryPhase = (m_nPoints / 2 + m_nCentrePhase) % m_nPoints;
}

void CMeasUint8PulseEval::MarkIntervalsWithin(float* high, float* low)
{
    const uint32_t n = m_pPulse->GetSize();
    float offset = static_cast<float>(m_nCentrePhase) * m_fSamplesPerUi;
    offset = offset / static_cast<float>(m_nPoints);
    const double threshold = 0.3 * static_cast<double>(m_fAmplitude);
    for (int32_t k = 0; k < m_nIntervals; ++k) {
        const uint32_t index = std::min(static_cast<uint32_t>(static_cast<float>(k) * m_fSamplesPerUi + offset), n - 1);
        const int32_t d = static_cast<int32_t>(static_cast<float>(m_pPulse->Read(index)) - m_fMidLevel);
        m_pMarks[k] = d > threshold ? 1 : (d < -threshold ? -1 : 0);
        if (m_pMarks[k] == 1)
            *high = static_cast<float>(static_cast<int32_t>(m_fMidLevel + static_cast<float>(d)));
        else if (m_pMarks[k] == -1)
            *low = static_cast<float>(static_cast<int32_t>(m_fMidLevel + static_cast<float>(d)));
    }
}

void CMeasUint8PulseEval::RestartCapture()
{
    m_pPulse->Init(false);
    m_nCursor = 0;
    m_nState = STATE_WAIT;
    ClearTemplates();
}

void CMeasUint8PulseEval::Search()
{
    uint32_t largest = 0;
    uint32_t smallest = 0;
    uint32_t peak = 0;
    if (!ReadRange(&largest, &smallest, &peak))
        return;
    m_fMidLevel = static_cast<float>(largest + smallest) / 2.0f;
    FindCentrePhase();

    // Classify each unit interval by the sample at its pulse centre.
    float offset = static_cast<float>(m_nCentrePhase) * m_fSamplesPerUi;
    offset = offset / static_cast<float>(m_nPoints);
    const double threshold = 0.3 * static_cast<double>(m_fAmplitude);
    for (int32_t k = 0; k < m_nIntervals; ++k) {
        const long double at = static_cast<long double>(k) * m_fSamplesPerUi + offset;
        const uint32_t index = static_cast<uint32_t>(at);
        const int32_t d = static_cast<int32_t>(static_cast<float>(m_pPulse->Read(index)) - m_fMidLevel);
        m_pMarks[k] = d > threshold ? 1 : (d < -threshold ? -1 : 0);
    }
    m_nState = STATE_COLLATE;
}

void CMeasUint8PulseEval::Collate()
{
    const float p = static_cast<float>(m_nPoints);
    float frac = p / 2.0f - static_cast<float>(m_nCentrePhase);
    frac = frac / p;
    const uint32_t n = m_pPulse->GetSize();
    // The last sample of the capture is not used.
    const uint32_t last = n > 0 ? n - 1 : 0;

    auto add = [](int32_t mark, int32_t index, float value, float* pos, uint32_t* posCount, float* neg,
                  uint32_t* negCount) {
        if (mark == 1) {
            pos[index] += value;
            ++posCount[index];
        } else if (mark == -1) {
            neg[index] += value;
            ++negCount[index];
        }
    };
    float* pos = m_pPosAccumulator.get();
    float* neg = m_pNegAccumulator.get();
    uint32_t* posCount = m_pPosCount.get();
    uint32_t* negCount = m_pNegCount.get();

    for (uint32_t handled = 0; handled < kCollatePerPass; ++handled) {
        if (m_nCursor >= last) {
            m_nState = STATE_INTERPOLATE;
            m_nCursor = 0;
            return;
        }
        // The unit interval, with its boundaries half an interval from the
        // pulse centre, and the sample's position in it.
        const int32_t u = static_cast<int32_t>(static_cast<float>(m_nCursor) / m_fSamplesPerUi + frac);
        const int32_t b = (m_nPoints + DataPosition(static_cast<int32_t>(m_nCursor)) - m_nBoundaryPhase) % m_nPoints;
        const float v = static_cast<float>(m_pPulse->Read(m_nCursor));

        if (u > 0 && (!m_bIsolatedMarks || (IntervalMark(u - 1) == 0 && IntervalMark(u + 1) == 0)))
            add(IntervalMark(u), m_nPoints + b, v, pos, posCount, neg, negCount);
        if (!m_bIsolatedMarks || (IntervalMark(u) == 0 && IntervalMark(u + 1) != 0 && IntervalMark(u + 2) == 0))
            add(IntervalMark(u + 1), b, v, pos, posCount, neg, negCount);
        if (u > 1 &&
            (!m_bIsolatedMarks || (IntervalMark(u) == 0 && IntervalMark(u - 1) != 0 && IntervalMark(u - 2) == 0)))
            add(IntervalMark(u - 1), 2 * m_nPoints + b, v, pos, posCount, neg, negCount);
        ++m_nCursor;
    }
}
