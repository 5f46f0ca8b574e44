/*
 * Decides whether an evaluation's setting is on and whether listed alarms inhibit it, and
 * implements the base class's entry into and exit from the manager's pass. IsOn, Attach and Detach
 * test the parameters in the same order, so an executable is registered on the very parameter that
 * IsOn reads.
 */
#include "engine/measure/Evaluation.h"

#include "engine/core/EnumList.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/EvaluationManager.h"

bool CEnabling::IsOn() const
{
    if (m_pFlag != nullptr)
        return m_pFlag->Read(0);
    if (m_pValue != nullptr)
        return EnumListContains(m_pList, m_pValue->Read(0));
    return true;
}

void CEnabling::Attach(CExecutable* exe) const
{
    if (m_pFlag != nullptr)
        m_pFlag->Register(exe);
    else if (m_pValue != nullptr)
        m_pValue->Register(exe);
}

void CEnabling::Detach(CExecutable* exe) const
{
    if (m_pFlag != nullptr)
        m_pFlag->Unregister(exe);
    else if (m_pValue != nullptr)
        m_pValue->Unregister(exe);
}

bool IsInhibited(CAlarmResult* const* inhibitList)
{
    if (inhibitList == nullptr)
        return false;
    for (; *inhibitList != nullptr; ++inhibitList) {
        const CAlarmResult* alarm = *inhibitList;
        // A disabled alarm is skipped even when it still reads active; an enabled one inhibits
        // while suppressed even if it reads inactive.
        if (alarm->IsEnabled() && (alarm->Read() || alarm->IsSuppressed()))
            return true;
    }
    return false;
}

CEvaluation::CEvaluation(CEvaluationManager* manager) : m_pEvaluationManager(manager), m_bEnabled(false)
{
    setName("Evaluation");
}

CEvaluation::~CEvaluation()
{
    if (m_pEvaluationManager != nullptr)
        m_pEvaluationManager->Unregister(this);
}

void CEvaluation::Enable()
{
    if (m_pEvaluationManager != nullptr)
        m_pEvaluationManager->Register(this);
}

void CEvaluation::Disable()
{
    if (m_pEvaluationManager != nullptr)
        m_pEvaluationManager->Unregister(this);
}
