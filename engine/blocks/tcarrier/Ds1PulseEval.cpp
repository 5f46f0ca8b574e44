/*
 * Measures the pulse in steps chosen by m_nState: Search finds amplitude and phase, Collect sums
 * aligned captures, then FitPos and FitNeg fit the averaged curves into the template. The fits
 * share offset, gain, position, cursor and violation flags, so each step must leave these ready
 * for the next. A fit may need several calls; FitPass keeps its progress in the members and
 * returns false until its curve is written.
 */
#include "engine/blocks/tcarrier/Ds1PulseEval.h"

#include <algorithm>

#include "engine/measure/PulseSample.h"
#include "engine/measure/Result.h"

namespace {

// Limits the work of one FitPass call; a longer fit resumes at the saved cursor on the next call.
const uint32_t kFitPerPass = 500;
const float kLevelStep = 0.005f;
const float kGainStep = 0.01f;
// The half-amplitude midpoint of the positive pulse lands at this curve
// bin (497.7 ns, beside the template's centre at 498.70 ns).
const int32_t kMidpointBin = 146;
// The rise is measured below this curve bin, the fall from it on.
const int32_t kRiseSplit = 147;

}  // namespace

CDs1PulseEval::CDs1PulseEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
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
                          stopEvent, run, kMargin, nullptr),
      m_fOffset(0.0f), m_fGain(1.0f), m_nAdjustments(0), m_eLast(ADJUST_NONE), m_nPosition(kMargin), m_bGaveUp(false),
      m_positions(), m_nPositionCount(0)
{
    setName("CDs1PulseEval");
    m_nRiseSplit = kRiseSplit;
}

// Without a valid range the state stays as it is and nothing is updated. A range of 56 to 200
// gives amplitude 72 and middle level 128, which are set before the phase search and the marking
// of the intervals.
void CDs1PulseEval::Search()
{
    uint32_t largest = 0;
    uint32_t smallest = 0;
    uint32_t peak = 0;
    if (!ReadRange(&largest, &smallest, &peak))
        return;
    m_fAmplitude = static_cast<float>(largest - smallest) / 2.0f;
    m_fMidLevel = static_cast<float>(largest + smallest) / 2.0f;
    FindCentrePhase();

    // The amplitude again from the last mark of each polarity.
    float lastHigh = static_cast<float>(largest);
    float lastLow = static_cast<float>(smallest);
    MarkIntervalsWithin(&lastHigh, &lastLow);
    m_fAmplitude = (lastHigh - lastLow) / 2.0f;
    m_nState = STATE_COLLATE;
}

// Aligns one capture by its positive pulse and adds the same window of both polarities to the
// sums, so the negative curve keeps its timing relative to the positive one.
void CDs1PulseEval::Collect()
{
    const int32_t size = 3 * m_nPoints;
    const float* pos = m_pPosAccumulator.get();
    int32_t start = 0;
    int32_t end = 0;
    // The rise is sought from the second interval on, which leaves room for the window before it.
    // If none is found, start stays 0, the next loop is skipped and the window begins below 0, so
    // the capture is dropped.
    for (int32_t k = m_nPoints; k < size; ++k) {
        if (pos[k] > 0.5f) {
            start = k;
            break;
        }
    }
    // The search for the fall starts 11 bins after the rise, so a dip right behind the edge is not
    // taken for the end of the pulse.
    for (int32_t k = start + 11; start != 0 && k < size; ++k) {
        if (pos[k] < 0.5f) {
            end = k;
            break;
        }
    }
    // With a margin of 10, start 300 and end 395 give midpoint 347 and w = 191; the midpoint then
    // lies at index 156 of the average, which is curve bin 146 at window position 10.
    const int32_t w = (start + end) / 2 - kMidpointBin - m_nMargin;
    // A window that leaves the three intervals is not counted.
    if (w >= 0 && w + m_nPosAverageSize < size) {
        for (int32_t k = 0; k < m_nPosAverageSize; ++k) {
            m_pPosAverage[k] += m_pPosAccumulator[w + k];
            m_pNegAverage[k] += m_pNegAccumulator[w + k];
        }
        ++m_nCaptures;
    }
    // A dropped capture also ends here: the count has not grown, so another capture is taken and
    // the sums are kept.
    if (m_nCaptures < static_cast<uint32_t>(kCaptures)) {
        RestartCapture();
        return;
    }
    for (int32_t k = 0; k < m_nPosAverageSize; ++k) {
        m_pPosAverage[k] /= static_cast<float>(kCaptures);
        m_pNegAverage[k] /= static_cast<float>(kCaptures);
    }
    m_bGaveUp = false;
    m_nPositionCount = 0;
    ResetFit(m_nMargin);
    m_eLast = ADJUST_NONE;
    m_nState = STATE_SMOOTH;
}

// Starts a position with an unchanged curve and records it in the list. The cursor, m_bPass and
// m_eLast are left to the caller.
void CDs1PulseEval::ResetFit(int32_t position)
{
    m_fOffset = 0.0f;
    m_fGain = 1.0f;
    m_nAdjustments = 0;
    m_sides.Clear();
    m_nPosition = position;
    if (m_nPositionCount < static_cast<int32_t>(sizeof(m_positions) / sizeof(m_positions[0])))
        m_positions[m_nPositionCount++] = position;
}

// The sign turns the negative pulse upright, so both polarities are compared with the same
// template: an average of -0.9 with sign -1 reads 0.9.
float CDs1PulseEval::CurveAt(const float* average, float sign, int32_t i) const
{
    // The coarse check of the last template point reaches one bin past the
    // curve at the last position: it takes the last value.
    const int32_t at = std::min(m_nPosition + i, m_nPosAverageSize - 1);
    return sign * (m_fOffset + m_fGain * average[at]);
}

void CDs1PulseEval::WriteCurve(const float* average, CFloatArrayResult* trace, float sign, int32_t position,
                               float offset, float gain)
{
    for (int32_t k = 0; k < m_nPosSize; ++k)
        trace->Write(static_cast<uint32_t>(k), sign * (offset + gain * average[position + k]), 0);
}

// Runs passes over the curve until one has no violation or the positions run out. A cursor at the
// curve's size marks the end of a pass, where the flags collected in m_sides decide between a
// change of offset or gain and a move to the next position.
bool CDs1PulseEval::FitPass(const float* average, CFloatArrayResult* trace, float sign, bool positive)
{
    const uint32_t size = static_cast<uint32_t>(m_nPosSize);
    for (uint32_t handled = 0; handled < kFitPerPass; ++handled) {
        if (m_nCursor >= size) {
            if (m_bPass) {
                WriteCurve(average, trace, sign, m_nPosition, m_fOffset, m_fGain);
                return true;
            }
            // Being over the upper limit and under the lower one on the same side of zero ends the
            // work at this position, as does a pass that still fails after 16 changes.
            bool move = (m_sides.bMaxAbove && m_sides.bMinAbove) || (m_sides.bMaxBelow && m_sides.bMinBelow) ||
                        m_nAdjustments >= kMaxChanges;
            if (!move) {
                eAdjust change = ADJUST_LOWER;
                if (m_sides.bMaxAbove && m_sides.bMaxBelow)
                    change = ADJUST_SHRINK;
                else if (m_sides.bMinAbove && m_sides.bMinBelow)
                    change = ADJUST_GROW;
                else if (!m_sides.bMaxAbove && !m_sides.bMinBelow)
                    change = ADJUST_RAISE;
                // A change opposite to the last one would only undo it and could alternate until
                // the changes ran out, so the window moves instead.
                const bool reverses = (change == ADJUST_SHRINK && m_eLast == ADJUST_GROW) ||
                                      (change == ADJUST_GROW && m_eLast == ADJUST_SHRINK) ||
                                      (change == ADJUST_RAISE && m_eLast == ADJUST_LOWER) ||
                                      (change == ADJUST_LOWER && m_eLast == ADJUST_RAISE);
                m_eLast = change;
                if (reverses) {
                    move = true;
                } else {
                    // Offset and gain act on the curve as seen upright.
                    if (change == ADJUST_SHRINK)
                        m_fGain -= kGainStep;
                    else if (change == ADJUST_GROW)
                        m_fGain += kGainStep;
                    else if (change == ADJUST_RAISE)
                        m_fOffset += sign * kLevelStep;
                    else
                        m_fOffset -= sign * kLevelStep;
                    ++m_nAdjustments;
                }
            }
            // Each new pass starts with a clean cursor, flags and verdict, also after giving up.
            m_nCursor = 0;
            m_sides.Clear();
            m_bPass = true;
            if (move) {
                // Position 0 is the last one tried; the curve is then written from the centre
                // position with offset 0 and gain 1.
                if (m_nPosition == 0) {
                    WriteCurve(average, trace, sign, m_nMargin, 0.0f, 1.0f);
                    m_bGaveUp = true;
                    return true;
                }
                // With a margin of 10 the step alternates around the centre: 10 gives 21 - 10 =
                // 11, 11 gives 20 - 11 = 9, 1 gives 20 and 20 gives 0, so no position repeats.
                const int32_t next =
                    m_nPosition <= m_nMargin ? 2 * m_nMargin + 1 - m_nPosition : 2 * m_nMargin - m_nPosition;
                ResetFit(next);
                m_eLast = ADJUST_NONE;
            }
            continue;
        }
        if (m_nCursor == 0) {
            // Coarse check at the template's own points.
            for (int32_t k = 0; k < m_nUpperCount; ++k) {
                const float x = CurveAt(average, sign, static_cast<int32_t>(m_fPointsPerNs * m_pUpperMask[k].fTime));
                if (x > m_pUpperMask[k].fLevel) {
                    (x > 0.0f ? m_sides.bMaxAbove : m_sides.bMaxBelow) = true;
                    m_bPass = false;
                }
            }
            for (int32_t k = 0; k < m_nLowerCount; ++k) {
                const float x = CurveAt(average, sign, static_cast<int32_t>(m_fPointsPerNs * m_pLowerMask[k].fTime));
                if (x < m_pLowerMask[k].fLevel) {
                    (x > 0.0f ? m_sides.bMinAbove : m_sides.bMinBelow) = true;
                    m_bPass = false;
                }
            }
            // A coarse violation jumps straight to the end of the pass, saving the check of each
            // bin.
            if (!m_bPass) {
                m_nCursor = size;
                continue;
            }
        }
        const int32_t i = static_cast<int32_t>(m_nCursor);
        const float x = CurveAt(average, sign, i);
        // A violation here does not stop the pass; the remaining bins still add their flags, which
        // the decision at the end needs.
        if (m_sides.Check(x, getMaxMask(i), getMinMask(i), positive))
            m_bPass = false;
        ++m_nCursor;
    }
    return false;
}

void CDs1PulseEval::FitPos()
{
    if (!FitPass(m_pPosAverage.get(), m_pPosTrace, 1.0f, true))
        return;
    m_nCursor = 0;
    m_bPass = true;
    // m_nPosition is still 0 here and is deliberately not reset; the list of tried positions also
    // stays that of the positive fit.
    if (m_bGaveUp) {
        // The negative fit starts where the positive one gave up: its first
        // move gives up too. A raise of the positive curve is a lower of
        // the negative one.
        m_fOffset = 0.0f;
        m_fGain = 1.0f;
        m_nAdjustments = 0;
        m_sides.Clear();
        if (m_eLast == ADJUST_RAISE)
            m_eLast = ADJUST_LOWER;
        else if (m_eLast == ADJUST_LOWER)
            m_eLast = ADJUST_RAISE;
    } else {
        // The count is cleared before ResetFit, so the list restarts with the negative fit's
        // centre position.
        m_nPositionCount = 0;
        ResetFit(m_nMargin);
        m_eLast = ADJUST_NONE;
    }
    m_bGaveUp = false;
    m_nState = STATE_FIT_NEG;
}

void CDs1PulseEval::FitNeg()
{
    if (!FitPass(m_pNegAverage.get(), m_pNegTrace, -1.0f, false))
        return;
    m_nCursor = 0;
    m_bPass = true;
    m_nAdjustments = 0;
    m_nState = STATE_EVAL;
}
