/*
 * Turns a detector reading into a level and switches an amplifier in or out for the following
 * passes. Each pass divides by the gain if the amplifier was on when it began, writes the level,
 * and only then compares the raw reading with the thresholds. The flag m_bAmplifierOn is this
 * code's record of the amplifier's state, so it has to change together with the driver. The dB
 * form runs the base pass first and reads the level back from its result.
 */
#include "engine/measure/AmpLevelEval.h"

#include <cstdio>

#include "engine/hw/Driver.h"
#include "engine/measure/LevelEval.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

namespace {

const float kAmplifierGain = 2.0f;

// The level of the range the pass was measured in, never below 0.
float AmplifiedLevel(uint32_t value, float scale, float offset, bool amplifierOn)
{
    float level = ScaleLevel(value, scale, offset);
    // The division comes after scale and offset: a scaled level of 3.0 read through the amplifier
    // is reported as 1.5.
    if (amplifierOn)
        level = static_cast<float>(level / kAmplifierGain);
    return level < 0.0f ? 0.0f : level;
}

// The amplifier state wanted after a pass with this detector value.
bool WantedAmplifier(bool on, uint32_t value, uint8_t switchOn, uint8_t switchOff)
{
    // Between the thresholds, and on them, the state stays. With 50 and 200, a reading of 49 turns
    // the amplifier on, 120 keeps it and 201 turns it off. The thresholds must lie further apart
    // than the gain: with 50 and 80, 49 would come back as about 98 and switch it off in the next
    // pass.
    if (!on && value < switchOn)
        return true;
    if (on && value > switchOff)
        return false;
    return on;
}

void PrintSwitch(bool on)
{
    std::fputs(on ? "Turning Amp On\n" : "Turning Amp Off\n", stdout);
}

}  // namespace

// ---- One amplifier, 8-bit detector

CAmpLevelEval::CAmpLevelEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CFloatResult* level,
                             CUint8Sample* sample, float scale, float offset, CUint8Driver* amplifier, uint8_t switchOn,
                             uint8_t switchOff, CBoolParameter* enable)
    : CAmpLevelEval(manager, inhibitList, level, sample, scale, offset, amplifier, switchOn, switchOff, SDeferAttach())
{
    setName("CAmpLevelEval");
    AttachEnabling(CEnabling(enable));
}

// Leaves the attaching to the caller: during this constructor a virtual call would not reach a
// derived class, whose members are not set yet.
CAmpLevelEval::CAmpLevelEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CFloatResult* level,
                             CUint8Sample* sample, float scale, float offset, CUint8Driver* amplifier, uint8_t switchOn,
                             uint8_t switchOff, SDeferAttach)
    : CContEvaluation(manager), m_pLevel(level), m_ppInhibitList(inhibitList), m_pSample(sample), m_fScale(scale),
      m_fOffset(offset), m_pAmplifier(amplifier), m_nSwitchOn(switchOn), m_nSwitchOff(switchOff), m_bAmplifierOn(false)
{
}

CAmpLevelEval::~CAmpLevelEval()
{
    // Must run here, while the overrides of this class can still be called; after the dB form's
    // destructor it is the second call.
    DetachEnabling();
}

void CAmpLevelEval::Evaluate()
{
    const uint8_t value = m_pSample->Read();
    const bool on = m_bAmplifierOn.load();
    const float level = AmplifiedLevel(value, m_fScale, m_fOffset, on);
    const bool inhibited = IsInhibited(m_ppInhibitList);
    // InvalidateResults is virtual, so in the dB form this invalidates dB and dBm too. The
    // amplifier below is switched even in an inhibited pass.
    if (inhibited)
        InvalidateResults();
    else
        m_pLevel->Write(level, 0);
    m_pLevel->WriteSuppressed(inhibited, 0);

    const bool wanted = WantedAmplifier(on, value, m_nSwitchOn, m_nSwitchOff);
    if (wanted != on) {
        m_pAmplifier->Set(wanted);
        m_pAmplifier->SendNow();
        m_bAmplifierOn.store(wanted);
        PrintSwitch(wanted);
    }
}

void CAmpLevelEval::Enable()
{
    m_pSample->Register();
    CEvaluation::Enable();
}

void CAmpLevelEval::Disable()
{
    CEvaluation::Disable();
    m_pSample->Unregister();
    m_pAmplifier->Set(false);
    m_bAmplifierOn.store(false);
}

void CAmpLevelEval::InvalidateResults()
{
    m_pLevel->Invalidate(0);
}

CAmpLevelDbEval::CAmpLevelDbEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CFloatResult* level,
                                 CFloatResult* db, CFloatResult* dbm, CUint8Sample* sample, float scale, float offset,
                                 float reference, float ohms, CUint8Driver* amplifier, uint8_t switchOn,
                                 uint8_t switchOff, CBoolParameter* enable)
    : CAmpLevelEval(manager, inhibitList, level, sample, scale, offset, amplifier, switchOn, switchOff, SDeferAttach()),
      m_pDb(db), m_pDbm(dbm), m_fReference(reference), m_fOhms(ohms)
{
    setName("CAmpLevelDbEval");
    AttachEnabling(CEnabling(enable));
}

CAmpLevelDbEval::~CAmpLevelDbEval()
{
    // Out of the pass before the dB members go.
    DetachEnabling();
}

void CAmpLevelDbEval::Evaluate()
{
    CAmpLevelEval::Evaluate();
    // The flag and the level are those the base pass has just written, so the base must run first.
    const bool suppressed = m_pLevel->ReadSuppressed(0);
    if (!suppressed) {
        const float level = m_pLevel->Read(0);
        m_pDb->Write(LevelDb(level, m_fReference), 0);
        m_pDbm->Write(LevelDbm(level, m_fOhms), 0);
    }
    m_pDb->WriteSuppressed(suppressed, 0);
    m_pDbm->WriteSuppressed(suppressed, 0);
}

void CAmpLevelDbEval::InvalidateResults()
{
    CAmpLevelEval::InvalidateResults();
    m_pDb->Invalidate(0);
    m_pDbm->Invalidate(0);
}

// ---- Two drivers together, 16-bit detector

CHiAmpLevelEval::CHiAmpLevelEval(CEvaluationManager* manager, CFloatResult* level, CUint16Sample* sample, float scale,
                                 float offset, CUint8Driver* first, CUint8Driver* second, uint8_t switchOn,
                                 uint8_t switchOff, CBoolParameter* enable)
    : CContEvaluation(manager), m_pLevel(level), m_pSample(sample), m_fScale(scale), m_fOffset(offset), m_pFirst(first),
      m_pSecond(second), m_nSwitchOn(switchOn), m_nSwitchOff(switchOff), m_bAmplifierOn(false)
{
    setName("CHiAmpLevelEval");
    AttachEnabling(CEnabling(enable));
}

CHiAmpLevelEval::~CHiAmpLevelEval()
{
    DetachEnabling();
}

void CHiAmpLevelEval::Evaluate()
{
    const uint16_t value = m_pSample->Read();
    const bool on = m_bAmplifierOn.load();
    m_pLevel->Write(AmplifiedLevel(value, m_fScale, m_fOffset, on), 0);

    // The reading is compared at full width: 300 is above every 8-bit threshold, where a cut to 8
    // bits would make it 44.
    const bool wanted = WantedAmplifier(on, value, m_nSwitchOn, m_nSwitchOff);
    if (wanted != on) {
        SetAmplifier(wanted);
        PrintSwitch(wanted);
    }
}

void CHiAmpLevelEval::SetAmplifier(bool on)
{
    m_pFirst->Set(on);
    m_pSecond->Set(on);
    m_pSecond->SendNow();
    m_bAmplifierOn.store(on);
}

void CHiAmpLevelEval::Enable()
{
    m_pSample->Register();
    CEvaluation::Enable();
}

void CHiAmpLevelEval::Disable()
{
    CEvaluation::Disable();
    m_pSample->Unregister();
    // Goes out even if the amplifier was off already, and without the printed line.
    SetAmplifier(false);
}

void CHiAmpLevelEval::InvalidateResults()
{
    m_pLevel->Invalidate(0);
}
