// Level evaluations behind one switchable amplifier of gain 2, whose state
// the evaluation keeps itself: the 8-bit detector form with an inhibit list
// (and its dB form), and the 16-bit detector form that switches two drivers
// together. The amplifier goes in below the switch-on threshold and out above
// the switch-off threshold, without hold-off; each switch is printed.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/measure/Evaluation.h"

class CFloatResult;
class CUint8Sample;
class CUint16Sample;
class CUint8Driver;

class CAmpLevelEval : public CContEvaluation {
public:
    // The inhibit list and the enable parameter may be null.
    CAmpLevelEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CFloatResult* level,
                  CUint8Sample* sample, float scale, float offset, CUint8Driver* amplifier, uint8_t switchOn,
                  uint8_t switchOff, CBoolParameter* enable);
    ~CAmpLevelEval() override;

    // An inhibited pass invalidates the results instead of writing them; the
    // level result's suppressed flag follows the pass.
    void Evaluate() override;
    void Enable() override;
    // Also switches the amplifier off.
    void Disable() override;
    void InvalidateResults() override;

protected:
    // For a derived form, which attaches to the enable parameter itself.
    struct SDeferAttach {};
    CAmpLevelEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CFloatResult* level,
                  CUint8Sample* sample, float scale, float offset, CUint8Driver* amplifier, uint8_t switchOn,
                  uint8_t switchOff, SDeferAttach);

    CFloatResult* m_pLevel;

private:
    CAlarmResult* const* m_ppInhibitList;
    CUint8Sample* m_pSample;
    float m_fScale;
    float m_fOffset;
    CUint8Driver* m_pAmplifier;
    uint8_t m_nSwitchOn;
    uint8_t m_nSwitchOff;
    std::atomic<bool> m_bAmplifierOn;  // also cleared by Disable
};

class CAmpLevelDbEval final : public CAmpLevelEval {
public:
    // ohms: the impedance of the input, which the dBm are taken into.
    CAmpLevelDbEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CFloatResult* level,
                    CFloatResult* db, CFloatResult* dbm, CUint8Sample* sample, float scale, float offset,
                    float reference, float ohms, CUint8Driver* amplifier, uint8_t switchOn, uint8_t switchOff,
                    CBoolParameter* enable);
    ~CAmpLevelDbEval() override;

    // dB and dBm only from a level that is not suppressed; both take the
    // level's suppressed flag.
    void Evaluate() override;
    void InvalidateResults() override;

private:
    CFloatResult* m_pDb;
    CFloatResult* m_pDbm;
    float m_fReference;
    float m_fOhms;
};

class CHiAmpLevelEval final : public CContEvaluation {
public:
    // The 16-bit detector value is compared with the 8-bit thresholds.
    CHiAmpLevelEval(CEvaluationManager* manager, CFloatResult* level, CUint16Sample* sample, float scale, float offset,
                    CUint8Driver* first, CUint8Driver* second, uint8_t switchOn, uint8_t switchOff,
                    CBoolParameter* enable);
    ~CHiAmpLevelEval() override;

    void Evaluate() override;
    void Enable() override;
    // Also switches both drivers off.
    void Disable() override;
    void InvalidateResults() override;

private:
    void SetAmplifier(bool on);

    CFloatResult* m_pLevel;
    CUint16Sample* m_pSample;
    float m_fScale;
    float m_fOffset;
    CUint8Driver* m_pFirst;
    CUint8Driver* m_pSecond;
    uint8_t m_nSwitchOn;
    uint8_t m_nSwitchOff;
    std::atomic<bool> m_bAmplifierOn;
};
