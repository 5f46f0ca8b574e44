#include "engine/measure/AlarmResult.h"

#include "engine/measure/AlarmManager.h"

CAlarmResult::CAlarmResult(CAlarmManager* manager, CAlarmResult* const* superiors)
    : m_pManager(manager), m_nRegistered(0), m_bSuppressed(false), m_bSuppressionDone(false), m_bState(false),
      m_ppSuperiors(superiors)
{
}

CAlarmResult::~CAlarmResult()
{
    // The manager keeps plain pointers; a dangling one would be cleared next tick.
    if (m_nRegistered.load() != 0 && m_pManager != nullptr)
        m_pManager->Unregister(this);
}

void CAlarmResult::Clear()
{
    m_bState.store(false);
    m_bSuppressed.store(false);
    m_bSuppressionDone = false;
}

void CAlarmResult::Suppress()
{
    if (m_bSuppressionDone)
        return;
    // Marked before the walk: without cycles this changes nothing, and a
    // misbuilt cycle ends here instead of recursing without end.
    m_bSuppressionDone = true;
    CAlarmResult* const* superiors = m_ppSuperiors.load();
    if (superiors == nullptr)
        return;
    for (CAlarmResult* const* p = superiors; *p != nullptr; ++p) {
        CAlarmResult* superior = *p;
        superior->Suppress();
        if (superior->IsEnabled() && (superior->Read() || superior->IsSuppressed())) {
            m_bSuppressed.store(true);
            m_bState.store(false);
            break;
        }
    }
}

void CAlarmResult::Register()
{
    if (m_nRegistered.load() == 0 && m_pManager != nullptr)
        m_pManager->Register(this);
    m_nRegistered.fetch_add(1);
}

void CAlarmResult::Unregister()
{
    // A count of 0 would otherwise wrap and leave the alarm "enabled" for good.
    if (m_nRegistered.load() == 0)
        return;
    if (m_nRegistered.fetch_sub(1) == 1 && m_pManager != nullptr)
        m_pManager->Unregister(this);
}
