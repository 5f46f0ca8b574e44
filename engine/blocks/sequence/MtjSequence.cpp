/*
 * Searches frequency by frequency for the largest jitter amplitude that passes. SequenceUpdate
 * drives it by ticks: the precheck applies amplitude 0, the applying step waits for the worker,
 * and the measuring step leads to FailedStep or PassedStep. These narrow the bracket from m_fLower
 * to m_fUpper, then either apply another amplitude or store a value and move on. The worker's
 * WriteStep reads the step, index and amplitude, so they must be set before StartWorker.
 */
#include "engine/blocks/sequence/MtjSequence.h"

#include <cfloat>
#include <cmath>

#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/LineList.h"
#include "engine/measure/Result.h"

CMtjSequence::CMtjSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                           CSequenceClient* client, CUint32Parameter* frequency, CFloatParameter* amplitude,
                           CBoolParameter* jitter, CBoolResult* los, CBoolResult* bitCur, CUint64Result* bitCount,
                           CEnumResult* state, CUint32Result* resultNumber, CFloatArrayResult* value,
                           const CLineList* mask, const uint32_t* frequencies, int32_t count, CBoolParameter* enable)
    : CScanSequence(
          manager, stopEvent, run, client, enable, state, resultNumber, value, mask, count,
          {MTJ_RUNNING, MTJ_PASSED, MTJ_FAILED, MTJ_ERROR, MTJ_STOPPED, STEP_APPLYING, STEP_MEASURING, STEP_ENDING}),
      m_pFrequency(frequency), m_pAmplitude(amplitude), m_pJitter(jitter), m_pLos(los), m_pBitCur(bitCur),
      m_pBitCount(bitCount), m_pFrequencies(frequencies), m_fUpper(FLT_MAX)
{
    setName("CMtjSequence");
}

CMtjSequence::~CMtjSequence()
{
    JoinWorker();
}

// Truncates, so 0 and 0.25 give 0.12, not 0.13. Neighbours such as 0.12 and 0.13 give the lower
// one, which is how the search recognises that it has closed.
float CMtjSequence::Midpoint(float a, float b)
{
    const float scaled = static_cast<float>(static_cast<double>(a + b) / 2.0 * 100.0);
    return std::trunc(scaled) / 100.0f;
}

void CMtjSequence::SequenceStart()
{
    m_nStep = STEP_PRECHECK;
    m_fCurrent = 0.0f;
    m_fLower = 0.0f;
    m_fUpper = FLT_MAX;
    Restart();
    CScanSequence::SequenceStart();
}

void CMtjSequence::SequenceUpdate()
{
    switch (m_nStep) {
    case STEP_PRECHECK:
        // Nothing has been written yet, so a failed precheck ends without the transaction that
        // turns jitter off.
        if (m_pBitCur->ReadSuppressed(0) || m_pBitCur->Read(0))
            Abandon(MTJ_PRECHECK);
        else
            Apply(0.0f);
        break;
    case STEP_APPLYING:
        if (!WorkerRunning())
            Applied();
        break;
    case STEP_ENDING: FireStopWhenIdle(); break;
    case STEP_MEASURING:
        ++m_nTicks;
        // Loss of signal ends the whole scan, while errors fail only this amplitude. Errors are
        // tested before the tick count, so a tenth error on tick 50 still fails the step.
        if (m_pLos->Read(0)) {
            End(MTJ_LOS);
        } else if (m_pBitCur->ReadSuppressed(0) || m_pBitCount->Read(0) > kErrorsTolerated) {
            FailedStep();
        } else if (m_nTicks >= kStepTicks) {
            PassedStep();
        }
        break;
    default: break;
    }
}

void CMtjSequence::Apply(float amplitude)
{
    m_fCurrent = amplitude;
    m_nStep = STEP_APPLYING;
    StartWorker();
}

void CMtjSequence::FailedStep()
{
    StopClient();
    m_fUpper = m_fCurrent;
    const float midpoint = Midpoint(m_fCurrent, m_fLower);
    // Goes on only if the midpoint is more than 0.01 below the failed amplitude and has not
    // already passed. Failing at 1.0 after passing 0.5 tries 0.75; failing at 0 stores 0 at once.
    if (static_cast<double>(m_fCurrent) - 0.01 > midpoint && m_fLower != midpoint) {
        Apply(midpoint);
        return;
    }
    // The frequency closes on the highest amplitude that passed, never on
    // the one that has just failed.
    m_pValue->Write(m_nIndex, m_fLower, 0);
    NextFrequency();
}

void CMtjSequence::PassedStep()
{
    StopClient();
    m_fLower = m_fCurrent;
    const float maximum = m_pAmplitude->getMax(0);
    // Only amplitude 0 has been tried so far, so the maximum comes next. It becomes the upper
    // bound before it is tested: with a maximum of 10, passing at 10 gives midpoint 10, which ends
    // the search and stores FLT_MAX.
    if (m_fUpper == FLT_MAX) {
        m_fUpper = maximum;
        Apply(maximum);
        return;
    }
    const float midpoint = Midpoint(m_fCurrent, m_fUpper);
    if (midpoint > static_cast<double>(m_fCurrent) + 0.01 && m_fUpper != midpoint) {
        Apply(midpoint);
        return;
    }
    // Passing the largest amplitude the generator has: no limit found.
    m_pValue->Write(m_nIndex, midpoint >= maximum ? FLT_MAX : m_fCurrent, 0);
    NextFrequency();
}

void CMtjSequence::NextFrequency()
{
    // Reset before NextPoint, which starts the worker that writes m_fCurrent.
    m_fCurrent = 0.0f;
    m_fLower = 0.0f;
    m_fUpper = FLT_MAX;
    NextPoint();
}

bool CMtjSequence::Fails(uint32_t i) const
{
    // An amplitude exactly on the mask passes.
    return m_pMask->getY(static_cast<float>(m_pFrequencies[i])) > m_pValue->Read(i, 0);
}

void CMtjSequence::WriteStep(uint8_t group)
{
    // The index test keeps an empty frequency table from being read; such a step, like the ending
    // one, just turns jitter off.
    if (m_nStep == STEP_APPLYING && m_nIndex < m_nCount) {
        m_pFrequency->Write(m_pFrequencies[m_nIndex], group);
        m_pAmplitude->Write(m_fCurrent, group);
        m_pJitter->Write(true, group);
    } else {
        m_pJitter->Write(false, group);
    }
}
