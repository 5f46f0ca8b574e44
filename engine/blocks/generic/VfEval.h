// The VF tone analysis of one 64 kbit/s channel: every complete 8192-point
// capture of the codec (8000 values a second) is transformed, and the
// strongest line from bin 50 up (48.8 Hz) gives the tone's frequency, the
// power of the first 4096 values its level in dBm0 (G.711 full scale: u-law
// 8159 at 3.17 dBm0, A-law 4096 at 3.14 dBm0). The E1 and DS1 receive
// blocks build one per instance.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/measure/Complex.h"
#include "engine/measure/Evaluation.h"

class CAlarmResult;
class CAudioSample;
class CBoolParameter;
class CEnumParameter;
class CFloatResult;
class CUint32Result;

class CVfEval : public CContEvaluation {
public:
    static constexpr uint32_t kPoints = 8192;

    // alarms: the alarms that block the measurement, null-terminated; coding
    // 0 u-law, else A-law; enable: the VF channel is in use.
    CVfEval(CEvaluationManager* manager, CAlarmResult* const* alarms, CEnumParameter* coding, CFloatResult* level,
            CUint32Result* frequency, CAudioSample* sample, CBoolParameter* enable);
    ~CVfEval() override;

    // Nothing until the capture is complete; then the capture is taken (and
    // the next one starts) and, unless an alarm blocks, analysed.
    void Evaluate() override;
    void Enable() override;
    void Disable() override;
    void InvalidateResults() override;

    // The level in dBm0 of a power over 4096 values (0 for no power).
    static double Level(double power, int32_t coding);

private:
    CAlarmResult* const* m_ppAlarms;
    CEnumParameter* m_pCoding;
    CFloatResult* m_pLevel;
    CUint32Result* m_pFrequency;
    CAudioSample* m_pSample;
    std::unique_ptr<complex[]> m_pSpectrum;  // allocated once
};
