#include "engine/blocks/tcarrier/Ds3OofAlarmEval.h"

#include "engine/core/Parameter.h"
#include "engine/measure/AlarmManager.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/Sample.h"

CCDs3OofAlarmEval::CCDs3OofAlarmEval(CAlarmManager* manager, CAlarmResult* oof, CAlarmResult* lof, CBoolSample* sample,
                                     CBoolParameter* enable)
    : CCDs3OofAlarmEval("CCDs3OofAlarmEval", manager, oof, lof, sample, enable)
{
}

CCDs3OofAlarmEval::CCDs3OofAlarmEval(const char* name, CAlarmManager* manager, CAlarmResult* oof, CAlarmResult* lof,
                                     CBoolSample* sample, CBoolParameter* enable)
    : CAlarmEval(manager, oof), m_pLof(lof), m_pSample(sample), m_pEnable(enable), m_nOofCount(0),
      m_registration(this, {})
{
    setName(name);
    AttachBoolEnabling(enable, m_registration);
}

CCDs3OofAlarmEval::~CCDs3OofAlarmEval()
{
    DisableOnDestroy();
}

bool CCDs3OofAlarmEval::Execute()
{
    FollowWanted(m_pEnable->Read(0));
    return true;
}

void CCDs3OofAlarmEval::Evaluate()
{
    if (!m_pSample->Read()) {
        m_nOofCount = 0;
        return;
    }
    m_pAlarmResult->Write(true);
    if (m_nOofCount < kOofTicksBeforeLof)
        ++m_nOofCount;
    else
        m_pLof->Write(true);
}

void CCDs3OofAlarmEval::Enable()
{
    // The count is reset before the tick thread can see the evaluation: from
    // CAlarmEval::Enable on, Evaluate runs on that thread.
    m_nOofCount = 0;
    m_pLof->Register();
    CAlarmEval::Enable();
    m_pSample->Register();
}

void CCDs3OofAlarmEval::Disable()
{
    m_pLof->Unregister();
    CAlarmEval::Disable();
    m_pSample->Unregister();
}
