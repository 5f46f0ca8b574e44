#include "engine/measure/LevelEval.h"

#include <cmath>

#include "engine/hw/Driver.h"
#include "engine/measure/DebugFlags.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

namespace {

// Values of the second stage's driver.
const uint8_t kStage2On = 1;
const uint8_t kStage2Off = 2;

}  // namespace

float LevelDb(float level, float reference)
{
    return static_cast<float>(20.0 * std::log10(static_cast<double>(level) / static_cast<double>(reference)));
}

float LevelDbm(float level, float ohms)
{
    // Half the peak-to-peak level times 0.707 is the r.m.s. voltage.
    const double rms = static_cast<double>(level) / 2.0 * 0.707;
    return static_cast<float>(10.0 * std::log10(rms * rms / static_cast<double>(ohms) * 1000.0));
}

float ScaleLevel(uint32_t value, float scale, float offset)
{
    const float scaled = static_cast<float>(scale * static_cast<float>(value));
    return static_cast<float>(scaled + offset);
}

CAmp2LevelEval::CAmp2LevelEval(CEvaluationManager* manager, CFloatResult* level, CUint16Sample* sample, float scale,
                               float offset, CUint8Driver* stage1, uint16_t stage1On, uint16_t stage1Off,
                               CUint8Driver* stage2, uint16_t stage2On, uint16_t stage2Off, CBoolParameter* enable,
                               float stage1Gain, float stage2Gain)
    : CAmp2LevelEval(manager, level, sample, scale, offset, stage1, stage1On, stage1Off, stage2, stage2On, stage2Off,
                     stage1Gain, stage2Gain, SDeferAttach())
{
    setName("CAmp2LevelEval");
    AttachEnabling(CEnabling(enable));
}

CAmp2LevelEval::CAmp2LevelEval(CEvaluationManager* manager, CFloatResult* level, CUint16Sample* sample, float scale,
                               float offset, CUint8Driver* stage1, uint16_t stage1On, uint16_t stage1Off,
                               CUint8Driver* stage2, uint16_t stage2On, uint16_t stage2Off, float stage1Gain,
                               float stage2Gain, SDeferAttach)
    : CContEvaluation(manager), m_pLevel(level), m_pSample(sample), m_fScale(scale), m_fOffset(offset),
      m_pStage1(stage1), m_nStage1On(stage1On), m_nStage1Off(stage1Off), m_pStage2(stage2), m_nStage2On(stage2On),
      m_nStage2Off(stage2Off), m_fStage1Gain(stage1Gain), m_fStage2Gain(stage2Gain), m_nHoldOff(0)
{
}

CAmp2LevelEval::~CAmp2LevelEval()
{
    DetachEnabling();
}

void CAmp2LevelEval::Evaluate()
{
    const uint16_t value = m_pSample->Read();
    float level = ScaleLevel(value, m_fScale, m_fOffset);

    // The states before this pass's switching: the pass that switches still
    // reports the level of the old range.
    const bool stage1On = m_pStage1->ReadBack() != 0;
    const bool stage2On = m_pStage2->ReadBack() == kStage2On;
    if (stage1On)
        level = static_cast<float>(level / m_fStage1Gain);
    if (stage2On)
        level = static_cast<float>(level / m_fStage2Gain);
    if (level < 0.0f)
        level = 0.0f;
    m_pLevel->Write(level, 0);

    if (!g_bDebugAmp.load()) {
        SwitchRange(value, stage1On, stage2On);
    } else if (stage2On) {
        SetStage1(false);
        SetStage2(false);
    } else if (stage1On) {
        SetStage1(false);
    }
    if (m_nHoldOff > 0)
        --m_nHoldOff;
}

void CAmp2LevelEval::SwitchRange(uint16_t value, bool stage1On, bool stage2On)
{
    if (stage2On) {
        // The second stage only works behind the first: no hold-off for that.
        if (!stage1On)
            SetStage1(true);
        if (m_nHoldOff == 0 && value > m_nStage2Off) {
            SetStage2(false);
            m_nHoldOff = kHoldOff;
        }
    } else if (stage1On) {
        if (m_nHoldOff == 0 && value > m_nStage1Off) {
            SetStage1(false);
            m_nHoldOff = kHoldOff;
        } else if (m_nHoldOff == 0 && value < m_nStage2On) {
            SetStage2(true);
            m_nHoldOff = kHoldOff;
        }
    } else if (m_nHoldOff == 0 && value < m_nStage1On) {
        SetStage1(true);
        m_nHoldOff = kHoldOff;
    }
}

void CAmp2LevelEval::SetStage1(bool on)
{
    m_pStage1->Set(on);
    m_pStage1->SendNow();
}

void CAmp2LevelEval::SetStage2(bool on)
{
    m_pStage2->Set(on ? kStage2On : kStage2Off);
    m_pStage2->SendNow();
}

void CAmp2LevelEval::Enable()
{
    m_pSample->Register();
    CEvaluation::Enable();
}

void CAmp2LevelEval::Disable()
{
    CEvaluation::Disable();
    m_pSample->Unregister();
    SetStage1(false);
    SetStage2(false);
}

void CAmp2LevelEval::InvalidateResults()
{
    m_pLevel->Invalidate(0);
}

CAmp2LevelDbEval::CAmp2LevelDbEval(CEvaluationManager* manager, CFloatResult* level, CFloatResult* db,
                                   CFloatResult* dbm, CUint16Sample* sample, float scale, float offset, float reference,
                                   float ohms, CUint8Driver* stage1, uint16_t stage1On, uint16_t stage1Off,
                                   CUint8Driver* stage2, uint16_t stage2On, uint16_t stage2Off, CBoolParameter* enable,
                                   float stage1Gain, float stage2Gain)
    : CAmp2LevelEval(manager, level, sample, scale, offset, stage1, stage1On, stage1Off, stage2, stage2On, stage2Off,
                     stage1Gain, stage2Gain, SDeferAttach()),
      m_pDb(db), m_pDbm(dbm), m_fReference(reference), m_fOhms(ohms)
{
    setName("CAmp2LevelDbEval");
    AttachEnabling(CEnabling(enable));
}

CAmp2LevelDbEval::~CAmp2LevelDbEval()
{
    // Out of the pass before the dB members go.
    DetachEnabling();
}

void CAmp2LevelDbEval::Evaluate()
{
    CAmp2LevelEval::Evaluate();
    const float level = m_pLevel->Read(0);
    m_pDb->Write(LevelDb(level, m_fReference), 0);
    m_pDbm->Write(LevelDbm(level, m_fOhms), 0);
}

void CAmp2LevelDbEval::InvalidateResults()
{
    CAmp2LevelEval::InvalidateResults();
    m_pDb->Invalidate(0);
    m_pDbm->Invalidate(0);
}
