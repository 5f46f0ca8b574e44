// The DSX-3 pulse template test of the DS3 receiver: the pulse test of the
// measurement framework with the DS3's own steps. The pulse phase is that of
// the capture's largest sample; a mark counts only with two spaces before
// and one after it; five captures, each aligned by the middle of its
// normalised peak, are averaged into the 422-bin curves; each curve is then
// fitted into the template by changes of its level and gain, at most 16,
// without moving it. A capture whose normalised peak stays at or below half
// the amplitude is not counted: the test keeps capturing until stopped.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/blocks/tcarrier/PulseFitSides.h"
#include "engine/measure/PulseMaskEval.h"

class CDs3PulseEval : public CMeasUint8PulseEval {
public:
    static const int32_t kCaptures = 5;
    static const int32_t kMaxChanges = 16;

    CDs3PulseEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                  CFloatArrayResult* posTrace, CFloatResult* posWidth, CFloatResult* posRise, CFloatResult* posFall,
                  CFloatResult* posOvershoot, CFloatResult* posUndershoot, CFloatArrayResult* negTrace,
                  CFloatResult* negWidth, CFloatResult* negRise, CFloatResult* negFall, CFloatResult* negOvershoot,
                  CFloatResult* negUndershoot, CEnumResult* verdict, CPulseSample* pulse, float binsPerNs,
                  float samplesPerUi, const SPulseMaskPoint* upperMask, int32_t upperCount,
                  const SPulseMaskPoint* lowerMask, int32_t lowerCount, int32_t bins, CBoolStatusEvent* stopEvent,
                  CBoolParameter* run);

    void Enable() override;
    // The changes the last fit made to its curve.
    float Changes() const { return m_fChanges; }

protected:
    void Collate() override;
    void Search() override;
    void Collect() override;
    void FitPos() override;
    void FitNeg() override;

private:
    // One pass of a fit over the curve of one polarity (sign 1 or -1).
    void FitPass(float* curve, CFloatArrayResult* trace, float sign, bool positive);

    struct SCapture {
        std::unique_ptr<float[]> pos;
        std::unique_ptr<float[]> neg;
        int32_t start = 0;
    };
    SCapture m_captures[kCaptures];
    float m_fChanges;
    SPulseFitSides m_sides;
};
