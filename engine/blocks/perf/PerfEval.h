// A standard's evaluation object: a near side and, where the signal carries
// remote indications, a far side, attached to the test's trigger while its
// enable (and second enable, where there is one) is set. At each start the
// sides get the allocated objectives; at each second boundary the pass
// result takes both sides' verdicts. The standards' classes are thin
// subclasses that fix the SES share and the objectives.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/blocks/perf/PerfSide.h"
#include "engine/core/Registration.h"
#include "engine/measure/Evaluation.h"

class CBoolParameter;
class CBoolResult;
class CFloatParameter;

// The end-to-end objectives, before allocation.
struct SPerfObjectives {
    float sesr = 0.0f;
    float esr = 0.0f;
    float bber = 0.0f;
};

// The wiring of one evaluation object.
struct SPerfEvalWiring {
    CAlarmResult* const* nearDefects = nullptr;
    CAlarmResult* const* farExclusions = nullptr;
    CAlarmResult* const* farDefects = nullptr;
    CBoolResult* pass = nullptr;
    SPerfSideResults nearResults;
    SPerfSideResults farResults;
    CFloatParameter* alloc = nullptr;
    CCountSample* nearSample = nullptr;
    CCountSample* farSample = nullptr;  // null: no far side
    CBoolParameter* enable = nullptr;
    CBoolParameter* secondEnable = nullptr;
};

class CPerfEval : public CMeasEvaluation {
public:
    // sesPercent: the share of errored blocks, in per cent, from which a
    // second is severe.
    CPerfEval(CEvaluationManager* manager, CTrigger* trigger, const SPerfEvalWiring& wiring, uint32_t blocksPerSecond,
              const SPerfObjectives& objectives, uint32_t sesPercent);
    ~CPerfEval() override;

    // Follows enable and second enable.
    bool Execute() override;
    void Evaluate() override;
    void Enable() override;
    void Disable() override;
    void InvalidateResults() override;

    CPerfSide* getNearSide() const { return m_pNear.get(); }
    CPerfSide* getFarSide() const { return m_pFar.get(); }
    uint32_t getBlocksPerSecond() const { return m_nBlocks; }
    const SPerfObjectives& getObjectives() const { return m_objectives; }

protected:
    void onStart() override;
    // For the out-of-service kinds, before the common start.
    void setBlocksPerSecond(uint32_t blocks) { m_nBlocks = blocks; }
    void setObjectives(const SPerfObjectives& objectives) { m_objectives = objectives; }

private:
    bool IsWanted() const;

    std::unique_ptr<CPerfSide> m_pNear;
    std::unique_ptr<CPerfSide> m_pFar;
    CBoolResult* m_pPass;
    CFloatParameter* m_pAlloc;
    uint32_t m_nBlocks;
    SPerfObjectives m_objectives;
    uint32_t m_nSesPercent;
    CBoolParameter* m_pEnable;
    CBoolParameter* m_pSecondEnable;
    CRegistration m_registration;
};

// Blocks per second of a pattern at bitRate bit/s in blocks of blockBits
// bits: 0 for a rate that is no number, negative, or too large for 32 bits.
uint32_t PerfBlocksPerSecond(float bitRate, uint32_t blockBits);
// The committed bit rate, bit/s.
float PerfBitRate(CFloatParameter* bitRate);

// The sources, switches and lists of a wiring; the standard adds its
// results, pass and allocation.
SPerfEvalWiring PerfSourceWiring(CBoolParameter* enable, CBoolParameter* secondEnable, CAlarmResult* const* nearDefects,
                                 CAlarmResult* const* farExclusions, CAlarmResult* const* farDefects,
                                 CCountSample* nearSample, CCountSample* farSample);
