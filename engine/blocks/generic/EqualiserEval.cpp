/*
 * Turns the measured input level into three equaliser control values. Both tables come from one
 * list file, expanded twice with the row macros swapped, so that each array takes its own rows and
 * drops the others. Evaluate corrects the raw level and chooses a table; Equalise finds the place
 * in it and writes the controls. The level sample is registered just for the time the evaluation
 * is enabled.
 */
#include "engine/blocks/generic/EqualiserEval.h"

#include <cstdio>

#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"
#include "engine/measure/Sample.h"

#define NON_MONITOR_ROW(Level, Eq1, Eq2, Eq3) {Level, {Eq1, Eq2, Eq3}},
#define MONITOR_ROW(Level, Eq1, Eq2, Eq3)
// Rows must run from the highest level to the lowest, as the search in Equalise depends on it. The
// declared size is also the row count Equalise works with, so it must match the number of rows in
// the list.
const tEqVal NonMonitorEqList[25] = {
#include "engine/blocks/generic/EqualiserTables.def"
};
#undef NON_MONITOR_ROW
#undef MONITOR_ROW

#define NON_MONITOR_ROW(Level, Eq1, Eq2, Eq3)
#define MONITOR_ROW(Level, Eq1, Eq2, Eq3) {Level, {Eq1, Eq2, Eq3}},
const tEqVal MonitorEqList[29] = {
#include "engine/blocks/generic/EqualiserTables.def"
};
#undef NON_MONITOR_ROW
#undef MONITOR_ROW

namespace {

// The level register's scale (390/467), and the scaling of a low level into
// the monitor table.
constexpr float kLevelScale = 0.8351177730192719f;
constexpr float kMonitorScale = 4.459627329f;
constexpr float kMonitorBelow = 186.0f;
constexpr float kMonitorPoint = 10.0f;

}  // namespace

CEqualiserEval::CEqualiserEval(CEvaluationManager* manager, CUint16Sample* level, CUint8Driver* attenuator,
                               float attenuatorFactor, CUint8Driver* amplifier, float amplifierFactor,
                               CUint8Driver* eq1, CUint8Driver* eq2, CUint8Driver* eq3, CEnumParameter* termination,
                               int32_t monitorValue, CBoolParameter* enable)
    : CContEvaluation(manager), m_pLevel(level), m_pAttenuator(attenuator), m_fAttenuatorFactor(attenuatorFactor),
      m_pAmplifier(amplifier), m_fAmplifierFactor(amplifierFactor), m_ppEq{eq1, eq2, eq3}, m_pTermination(termination),
      m_nMonitorValue(monitorValue)
{
    setName("CEqualiserEval");
    AttachEnabling(CEnabling(enable));
}

CEqualiserEval::~CEqualiserEval()
{
    // Detached here and not left to a base class, because once this destructor has ended a virtual
    // call no longer reaches this class's Disable.
    DetachEnabling();
}

void CEqualiserEval::Enable()
{
    // The sample is registered before the evaluation is enabled, and Disable goes the opposite
    // way, so the level is registered for as long as the evaluation is enabled.
    m_pLevel->Register();
    CEvaluation::Enable();
}

void CEqualiserEval::Disable()
{
    CEvaluation::Disable();
    m_pLevel->Unregister();
}

void CEqualiserEval::Evaluate()
{
    const bool attenuatorOff = m_pAttenuator->ReadBack() != 0;
    const bool amplifierOn = m_pAmplifier->ReadBack() == 1;
    float level = static_cast<float>(m_pLevel->Read());
    std::printf("fLevel = %f ", level);
    level = level * kLevelScale;
    if (attenuatorOff)
        level = level / m_fAttenuatorFactor;
    if (amplifierOn)
        level = level / m_fAmplifierFactor;
    std::printf("after = %f BOn %d nOn2 %d\n", level, attenuatorOff ? 1 : 0, amplifierOn ? 1 : 0);
    if (m_pTermination->Read(0) == m_nMonitorValue)
        level = level * kMonitorPoint;
    // A corrected level of 15 at a monitor termination has become 150 by now; that is below 186,
    // so the monitor table is searched with 150 x 4.4596, about 669. A level of exactly 186 uses
    // the other table unscaled.
    if (level < kMonitorBelow)
        Equalise(level * kMonitorScale, MonitorEqList);
    else
        Equalise(level, NonMonitorEqList);
}

void CEqualiserEval::Equalise(float level, const tEqVal* table, size_t rows)
{
    size_t i = 0;
    // Stops at the first row whose level is not above the input, or at the last row, so i stays a
    // valid index.
    while (i + 1 < rows && table[i].level > level)
        ++i;
    for (int c = 0; c < 3; ++c) {
        float value = table[i].eq[c];
        // Row 0 has no row above it, and equal neighbours need no arithmetic. Between levels 200
        // and 100 with control values 10 and 20, an input of 150 gives 0.5 x (10 - 20) + 20 = 15.
        if (i > 0 && table[i - 1].eq[c] != table[i].eq[c])
            value = (level - table[i].level) / (table[i - 1].level - table[i].level) *
                        (table[i - 1].eq[c] - table[i].eq[c]) +
                    table[i].eq[c];
        // The fraction is cut off, not rounded: 15.9 is written as 15.
        m_ppEq[c]->Set(static_cast<uint8_t>(static_cast<int32_t>(value)));
    }
}
