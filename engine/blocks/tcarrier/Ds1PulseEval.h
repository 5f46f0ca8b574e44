// The DSX-1 pulse template test of the DS1 receiver: the pulse test of the
// measurement framework with the DS1's own steps. The pulse phase lies
// between the half-amplitude crossings; five captures, each aligned by the
// half-amplitude midpoint of its positive pulse, are averaged into curves
// with 10 spare bins each side; each curve is fitted into the template by
// changes of its offset and gain at one window position, then at the next
// (10, 11, 9, 12, ... 20, 0), and written unadjusted when none fits.
#pragma once

#include <cstdint>

#include "engine/blocks/tcarrier/PulseFitSides.h"
#include "engine/measure/PulseMaskEval.h"

class CDs1PulseEval : public CMeasUint8PulseEval {
public:
    static const int32_t kCaptures = 5;
    static const int32_t kMargin = 10;
    static const int32_t kMaxChanges = 16;

    CDs1PulseEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                  CFloatArrayResult* posTrace, CFloatResult* posWidth, CFloatResult* posRise, CFloatResult* posFall,
                  CFloatResult* posOvershoot, CFloatResult* posUndershoot, CFloatArrayResult* negTrace,
                  CFloatResult* negWidth, CFloatResult* negRise, CFloatResult* negFall, CFloatResult* negOvershoot,
                  CFloatResult* negUndershoot, CEnumResult* verdict, CPulseSample* pulse, float binsPerNs,
                  float samplesPerUi, const SPulseMaskPoint* upperMask, int32_t upperCount,
                  const SPulseMaskPoint* lowerMask, int32_t lowerCount, int32_t bins, CBoolStatusEvent* stopEvent,
                  CBoolParameter* run);

    // The window positions the fits tried, in order (the last fit's first).
    const int32_t* Positions() const { return m_positions; }
    int32_t PositionCount() const { return m_nPositionCount; }

protected:
    void Search() override;
    void Collect() override;
    void FitPos() override;
    void FitNeg() override;

private:
    enum eAdjust { ADJUST_NONE, ADJUST_RAISE, ADJUST_LOWER, ADJUST_GROW, ADJUST_SHRINK };

    void ResetFit(int32_t position);
    float CurveAt(const float* average, float sign, int32_t i) const;
    // One fit's passes; true when it has finished (written its curve).
    bool FitPass(const float* average, CFloatArrayResult* trace, float sign, bool positive);
    void WriteCurve(const float* average, CFloatArrayResult* trace, float sign, int32_t position, float offset,
                    float gain);

    float m_fOffset;
    float m_fGain;
    int32_t m_nAdjustments;
    eAdjust m_eLast;
    int32_t m_nPosition;
    bool m_bGaveUp;
    SPulseFitSides m_sides;
    int32_t m_positions[2 * kMargin + 2];
    int32_t m_nPositionCount;
};
