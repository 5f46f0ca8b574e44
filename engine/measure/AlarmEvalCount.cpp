// The window kinds: they add up the counts of the last ticks.
#include "engine/core/Parameter.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/Sample.h"

// As with the flag kinds, the sample is registered before the evaluator joins
// the pass; the window is cleared before either, so the first pass sees zeros.

CGTAlarmEval::CGTAlarmEval(CAlarmManager* manager, CAlarmResult* alarm, CCountSample* sample, uint32_t threshold,
                           CBoolParameter* flag)
    : CAlarmEval(manager, alarm), m_pSample(sample), m_pFlag(flag), m_window(kWindow), m_nThreshold(threshold)
{
    setName("CGTAlarmEval");
    // A null flag enables at once, which clears the window and registers the sample, so both
    // members have to be initialised before this call.
    AttachBoolEnabling(flag);
}

CGTAlarmEval::~CGTAlarmEval()
{
    DisableOnDestroy();
    if (m_pFlag != nullptr)
        m_pFlag->Unregister(this);
}

bool CGTAlarmEval::Execute()
{
    FollowEnablingForm(m_pFlag, nullptr, nullptr);
    return true;
}

// Each call shifts the window, so it has to run once per tick for the window to span 10 ticks.
// With a threshold of 5, a single count of 6 keeps the alarm up for 10 ticks, until it drops out
// of the window.
void CGTAlarmEval::Evaluate()
{
    if (m_window.Push(m_pSample->Read()) > m_nThreshold)
        m_pAlarmResult->Write(true);
}

void CGTAlarmEval::Enable()
{
    // Counts from before a switched-off period must not add to the new sum.
    m_window.Clear();
    m_pSample->Register();
    CAlarmEval::Enable();
}

void CGTAlarmEval::Disable()
{
    CAlarmEval::Disable();
    m_pSample->Unregister();
}

CLTAlarmEval::CLTAlarmEval(CAlarmManager* manager, CAlarmResult* alarm, CCountSample* sample, uint32_t threshold,
                           CBoolParameter* flag)
    : CAlarmEval(manager, alarm), m_pSample(sample), m_pFlag(flag), m_window(kWindow), m_nThreshold(threshold)
{
    setName("CLTAlarmEval");
    AttachBoolEnabling(flag);
}

CLTAlarmEval::~CLTAlarmEval()
{
    DisableOnDestroy();
    if (m_pFlag != nullptr)
        m_pFlag->Unregister(this);
}

bool CLTAlarmEval::Execute()
{
    FollowEnablingForm(m_pFlag, nullptr, nullptr);
    return true;
}

void CLTAlarmEval::Evaluate()
{
    // With a threshold of 15 and 2 counts per tick, the sum is 14 on the seventh tick and still
    // alarms; on the eighth it is 16 and the alarm stops being written.
    if (m_window.Push(m_pSample->Read()) < m_nThreshold)
        m_pAlarmResult->Write(true);
}

void CLTAlarmEval::Enable()
{
    m_window.Clear();
    m_pSample->Register();
    CAlarmEval::Enable();
}

void CLTAlarmEval::Disable()
{
    CAlarmEval::Disable();
    m_pSample->Unregister();
}

// The high limit comes before the low one in the arguments; both are uint32_t, so the compiler
// accepts them swapped.
CRangeAlarmEval::CRangeAlarmEval(CAlarmManager* manager, CAlarmResult* alarm, CCountSample* sample, uint32_t high,
                                 uint32_t low, uint32_t length, CBoolParameter* flag, CBoolParameter* qualifier)
    : CAlarmEval(manager, alarm), m_pSample(sample), m_pFlag(flag), m_pQualifier(qualifier), m_nLow(low), m_nHigh(high),
      m_window(length)
{
    setName("CRangeAlarmEval");
    if (qualifier != nullptr)
        qualifier->Register(this);
    AttachBoolEnabling(flag);
}

CRangeAlarmEval::~CRangeAlarmEval()
{
    DisableOnDestroy();
    if (m_pQualifier != nullptr)
        m_pQualifier->Unregister(this);
    if (m_pFlag != nullptr)
        m_pFlag->Unregister(this);
}

bool CRangeAlarmEval::Execute()
{
    // Without an enabling parameter it was switched on for good at construction.
    if (m_pFlag == nullptr)
        return true;
    // A missing qualifier counts as true, leaving the flag alone to decide.
    const bool qualified = m_pQualifier == nullptr || m_pQualifier->Read(0);
    FollowWanted(m_pFlag->Read(0) && qualified);
    return true;
}

void CRangeAlarmEval::Evaluate()
{
    // The sum is kept in a variable because a second Push for the second comparison would shift
    // the window twice in one tick. With limits 20 and 5, sums of 4 and 21 raise the alarm, while
    // 5 and 20 do not.
    const uint32_t sum = m_window.Push(m_pSample->Read());
    if (sum > m_nHigh || sum < m_nLow)
        m_pAlarmResult->Write(true);
}

void CRangeAlarmEval::Enable()
{
    // Starting from zeros means a low limit above 0 raises the alarm after each enabling until
    // enough counts have come in.
    m_window.Clear();
    m_pSample->Register();
    CAlarmEval::Enable();
}

void CRangeAlarmEval::Disable()
{
    CAlarmEval::Disable();
    m_pSample->Unregister();
}
