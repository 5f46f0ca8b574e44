// The receive cable equaliser of the electrical 2 Mbit/s and 1.5 Mbit/s
// inputs: every tick the measured input level, corrected for the input's
// attenuator and ADC amplifier, selects the three equaliser controls by
// interpolation in a table. Low levels (monitor points, long cables) use the
// monitor table. The E1 receive block builds two, the DS1 block one.
#pragma once

#include <cstdint>

#include "engine/measure/Evaluation.h"

class CBoolParameter;
class CEnumParameter;
class CUint16Sample;
class CUint8Driver;

// A row: the level, then the values of controls 1, 2 and 3.
struct tEqVal {
    float level;
    float eq[3];
};

extern const tEqVal NonMonitorEqList[25];
extern const tEqVal MonitorEqList[29];

class CEqualiserEval : public CContEvaluation {
public:
    // attenuator: read back, non-zero while the attenuator is off (the level
    // is then divided by attenuatorFactor); amplifier: read back, 1 while
    // the ADC amplifier is on (divided by amplifierFactor); termination at
    // monitorValue: the level is ten times larger.
    CEqualiserEval(CEvaluationManager* manager, CUint16Sample* level, CUint8Driver* attenuator, float attenuatorFactor,
                   CUint8Driver* amplifier, float amplifierFactor, CUint8Driver* eq1, CUint8Driver* eq2,
                   CUint8Driver* eq3, CEnumParameter* termination, int32_t monitorValue, CBoolParameter* enable);
    ~CEqualiserEval() override;

    void Evaluate() override;
    void Enable() override;
    void Disable() override;
    // The evaluation owns no results.
    void InvalidateResults() override {}

    // Writes the three controls for level: row 0's at or above its level,
    // else interpolated between the rows around it.
    template <size_t N>
    void Equalise(float level, const tEqVal (&table)[N])
    {
        Equalise(level, table, N);
    }

private:
    void Equalise(float level, const tEqVal* table, size_t rows);

    CUint16Sample* m_pLevel;
    CUint8Driver* m_pAttenuator;
    float m_fAttenuatorFactor;
    CUint8Driver* m_pAmplifier;
    float m_fAmplifierFactor;
    CUint8Driver* m_ppEq[3];
    CEnumParameter* m_pTermination;
    int32_t m_nMonitorValue;
};
