#include "engine/measure/WanderEval.h"

#include <limits>

#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/Result.h"

namespace {

const int32_t kTriggerModeTimed = 1;

}  // namespace

CWanderMeasEval::CWanderMeasEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                                 CAlarmResult* const* externalInhibitList, CEnumParameter* triggerMode,
                                 CUint32Parameter* runTime, CFloatListResult* list, CFloatResult* current,
                                 CFloatResult* maximum, CFloatResult* minimum, CFloatResult* mtie,
                                 CUint32Result* elapsed, CWanderSample* sample, CBoolStatusEvent* stopEvent,
                                 float scale, CBoolParameter* enable)
    : CMeasEvaluation(manager, trigger), m_ppInhibitList(inhibitList), m_ppExternalInhibitList(externalInhibitList),
      m_pTriggerMode(triggerMode), m_pRunTime(runTime), m_pSample(sample), m_fSecondMaximum(0.0f),
      m_fSecondMinimum(0.0f), m_bFirstOfSecond(true), m_bFirstPass(true), m_nCountedTicks(0), m_bTimed(false),
      m_nRunTicks(0), m_pList(list), m_pCurrent(current), m_pMaximum(maximum), m_pMinimum(minimum), m_pMtie(mtie),
      m_pElapsed(elapsed), m_pStopEvent(stopEvent), m_fScale(scale), m_bInvalidSecond(false), m_bNotInSync(false),
      m_bHasTie(false), m_fTie(0.0f), m_bHeldHasTie(false), m_fHeldTie(0.0f), m_records()
{
    setName("CWanderMeasEval");
    AttachEnabling(CEnabling(enable));
}

CWanderMeasEval::~CWanderMeasEval()
{
    DetachEnabling();
}

float CWanderMeasEval::convertToFloat(const uint8_t* record)
{
    // A negative value is gathered from its complement, which keeps the
    // magnitude exact as long as it fits, then turned back.
    const bool negative = (record[CWanderSample::kRecordBytes - 1] & 0x80) != 0;
    float r = 0.0f;
    for (int i = static_cast<int>(CWanderSample::kRecordBytes) - 1; i >= 0; --i) {
        const uint8_t b = negative ? static_cast<uint8_t>(~record[i]) : record[i];
        r = static_cast<float>(r * 256.0f);
        r = static_cast<float>(r + static_cast<float>(b));
    }
    if (negative)
        r = static_cast<float>(-r - 1.0f);
    return r;
}

void CWanderMeasEval::Evaluate()
{
    // Missed ticks disturb the ring's timing and the alarms' view of it: that
    // pass and the next one are not checked.
    if (m_pEvaluationManager != nullptr && m_pEvaluationManager->isNotSync()) {
        m_bNotInSync = true;
    } else if (m_bNotInSync) {
        m_bNotInSync = false;
    } else if (IsInhibited(m_ppInhibitList) || IsInhibited(m_ppExternalInhibitList)) {
        m_bInvalidSecond = true;
    }

    const uint32_t count = m_pSample->Read(m_records, CWanderSample::kSlots);

    // The measurement time starts with the first pass that brings records.
    if (m_nCountedTicks != 0 || count != 0) {
        if (m_nCountedTicks != std::numeric_limits<uint32_t>::max())
            ++m_nCountedTicks;
        m_pElapsed->Write(m_nCountedTicks / 10, 0);
    }

    if (!m_bInvalidSecond && !m_bFirstPass) {
        for (uint32_t i = 0; i < count; ++i) {
            const float v = static_cast<float>(convertToFloat(m_records[i]) * m_fScale);
            m_fTie = v;
            m_bHasTie = true;
            if (m_bFirstOfSecond) {
                m_fSecondMaximum = v;
                m_fSecondMinimum = v;
            } else if (v > m_fSecondMaximum) {
                m_fSecondMaximum = v;
            } else if (v < m_fSecondMinimum) {
                m_fSecondMinimum = v;
            }
            m_bFirstOfSecond = false;
        }
    }
    m_bFirstPass = false;

    m_pCurrent->WriteSuppressed(m_bInvalidSecond, 0);

    if (isSecondBoundary()) {
        if (!m_bInvalidSecond) {
            // The TIE of a second is the last one taken, whichever pass
            // brought it; none yet leaves the second out rather than 0.0.
            if (m_bHasTie) {
                m_pCurrent->Write(m_fTie, 0);
                if (!m_pMaximum->IsValid(0) || m_pMaximum->Read(0) < m_fSecondMaximum)
                    m_pMaximum->Write(m_fSecondMaximum, 0);
                if (!m_pMinimum->IsValid(0) || m_pMinimum->Read(0) > m_fSecondMinimum)
                    m_pMinimum->Write(m_fSecondMinimum, 0);
                m_pMtie->Write(static_cast<float>(m_pMaximum->Read(0) - m_pMinimum->Read(0)), 0);
                m_pList->Write(m_fTie, 0);
            }
            m_bHeldHasTie = m_bHasTie;
            m_fHeldTie = m_fTie;
        } else {
            m_pCurrent->Invalidate(0);
            m_pList->Write(0.0f, 0);
            // Records taken before the alarm came must not reach the
            // extremes, nor stand as the TIE, through a later second that
            // brings none.
            m_fSecondMaximum = m_pMaximum->IsValid(0) ? m_pMaximum->Read(0) : 0.0f;
            m_fSecondMinimum = m_pMinimum->IsValid(0) ? m_pMinimum->Read(0) : 0.0f;
            m_bHasTie = m_bHeldHasTie;
            m_fTie = m_fHeldTie;
        }
        m_bInvalidSecond = false;
        m_bFirstOfSecond = true;
    }

    // Asked on every pass until the measurement stops.
    if (m_bTimed && m_nCountedTicks > m_nRunTicks && m_pStopEvent != nullptr)
        m_pStopEvent->FireEvent();
}

void CWanderMeasEval::Enable()
{
    CEvaluation::Enable();
    m_pSample->Register();
}

void CWanderMeasEval::Disable()
{
    CEvaluation::Disable();
    m_pSample->Unregister();
}

void CWanderMeasEval::InvalidateResults()
{
    m_pList->Invalidate(0);
    m_pCurrent->Invalidate(0);
    m_pMaximum->Invalidate(0);
    m_pMinimum->Invalidate(0);
    m_pMtie->Invalidate(0);
    m_pElapsed->Invalidate(0);
}

void CWanderMeasEval::onStart()
{
    InvalidateResults();
    m_bInvalidSecond = false;
    m_bNotInSync = false;
    m_bHasTie = m_bHeldHasTie = false;
    m_fTie = m_fHeldTie = 0.0f;
    m_fSecondMaximum = 0.0f;
    m_fSecondMinimum = 0.0f;
    m_bFirstOfSecond = true;
    m_bFirstPass = true;
    m_nCountedTicks = 0;
    m_bTimed = m_pTriggerMode != nullptr && m_pTriggerMode->Read(0) == kTriggerModeTimed;
    // Held at the largest count rather than wrapping for a huge run time.
    const uint64_t runTicks = m_pRunTime != nullptr ? static_cast<uint64_t>(m_pRunTime->Read(0)) * 10u : 0u;
    m_nRunTicks = runTicks > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                                  : static_cast<uint32_t>(runTicks);
}
