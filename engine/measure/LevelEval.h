// Received pulse amplitude from the receiver's level detector, behind two
// switchable input amplifier stages that this evaluation switches so that the
// detector stays within range. The dB form adds decibels relative to the
// nominal amplitude and dBm.
//
// The stage states are read back from the hardware on every pass, not kept.
// After a switch the next nine passes make no threshold decision, so the
// detector settles in the new range first.
#pragma once

#include <cstdint>

#include "engine/measure/Evaluation.h"

class CFloatResult;
class CUint16Sample;
class CUint8Driver;

// dB relative to the reference level, and dBm of a peak-to-peak level into
// the input's impedance in ohms; computed in double precision, rounded to
// single precision. A level of 0 gives minus infinity.
float LevelDb(float level, float reference);
float LevelDbm(float level, float ohms);

// scale x value + offset, each step rounded to single precision.
float ScaleLevel(uint32_t value, float scale, float offset);

class CAmp2LevelEval : public CContEvaluation {
public:
    // Passes after a switch that make no threshold decision, the switching one included.
    static const uint8_t kHoldOff = 10;

    // The enable parameter may be null: the evaluation is then on at once.
    CAmp2LevelEval(CEvaluationManager* manager, CFloatResult* level, CUint16Sample* sample, float scale, float offset,
                   CUint8Driver* stage1, uint16_t stage1On, uint16_t stage1Off, CUint8Driver* stage2, uint16_t stage2On,
                   uint16_t stage2Off, CBoolParameter* enable, float stage1Gain, float stage2Gain);
    ~CAmp2LevelEval() override;

    void Evaluate() override;
    void Enable() override;
    // Also takes both stages out of the path, so the next enabling starts
    // from the unamplified range.
    void Disable() override;
    void InvalidateResults() override;

protected:
    // For a derived form, which attaches to the enable parameter itself once
    // its own members are set.
    struct SDeferAttach {};
    CAmp2LevelEval(CEvaluationManager* manager, CFloatResult* level, CUint16Sample* sample, float scale, float offset,
                   CUint8Driver* stage1, uint16_t stage1On, uint16_t stage1Off, CUint8Driver* stage2, uint16_t stage2On,
                   uint16_t stage2Off, float stage1Gain, float stage2Gain, SDeferAttach);

    CFloatResult* m_pLevel;

private:
    void SwitchRange(uint16_t value, bool stage1On, bool stage2On);
    void SetStage1(bool on);
    void SetStage2(bool on);

    CUint16Sample* m_pSample;
    float m_fScale;   // volts per detector count
    float m_fOffset;  // volts
    CUint8Driver* m_pStage1;
    uint16_t m_nStage1On;   // switch on below this detector value
    uint16_t m_nStage1Off;  // switch off above it
    CUint8Driver* m_pStage2;
    uint16_t m_nStage2On;
    uint16_t m_nStage2Off;
    float m_fStage1Gain;
    float m_fStage2Gain;
    uint8_t m_nHoldOff;  // tick thread only; survives disabling
};

class CAmp2LevelDbEval final : public CAmp2LevelEval {
public:
    // ohms: the impedance of the input, which the dBm are taken into.
    CAmp2LevelDbEval(CEvaluationManager* manager, CFloatResult* level, CFloatResult* db, CFloatResult* dbm,
                     CUint16Sample* sample, float scale, float offset, float reference, float ohms,
                     CUint8Driver* stage1, uint16_t stage1On, uint16_t stage1Off, CUint8Driver* stage2,
                     uint16_t stage2On, uint16_t stage2Off, CBoolParameter* enable, float stage1Gain, float stage2Gain);
    ~CAmp2LevelDbEval() override;

    void Evaluate() override;
    void InvalidateResults() override;

private:
    CFloatResult* m_pDb;
    CFloatResult* m_pDbm;
    float m_fReference;  // nominal amplitude, in the level's volts
    float m_fOhms;
};
