/*
 * Switches alarm evaluators on and off as their enabling parameter changes, and sums counts over a
 * sliding window. A kind's constructor attaches to its parameter, and its Execute goes through
 * FollowEnablingForm and FollowWanted to the virtual Enable or Disable. The enabled flag keeps
 * those two calls paired. A kind's destructor has to call DisableOnDestroy while its own Disable
 * can still be reached.
 */
#include "engine/measure/AlarmEval.h"

#include <algorithm>
#include <limits>

#include "engine/core/EnumList.h"
#include "engine/core/Parameter.h"
#include "engine/core/Registration.h"
#include "engine/measure/AlarmManager.h"
#include "engine/measure/AlarmResult.h"

CAlarmEval::CAlarmEval(CAlarmManager* manager, CAlarmResult* alarm)
    : m_pAlarmManager(manager), m_pAlarmResult(alarm), m_bEnabled(false)
{
    setName("AlarmEval");
}

CAlarmEval::~CAlarmEval()
{
    if (m_bEnabled)
        CAlarmEval::Disable();
}

void CAlarmEval::Enable()
{
    m_pAlarmResult->Register();
    m_pAlarmManager->Register(this);
}

void CAlarmEval::Disable()
{
    m_pAlarmResult->Unregister();
    m_pAlarmManager->Unregister(this);
}

void CAlarmEval::FollowWanted(bool wanted)
{
    if (wanted && !m_bEnabled) {
        Enable();
        m_bEnabled = true;
    } else if (!wanted && m_bEnabled) {
        Disable();
        m_bEnabled = false;
    }
}

void CAlarmEval::FollowEnablingForm(CBoolParameter* flag, CEnumParameter* value, const int32_t* list)
{
    if (flag != nullptr)
        FollowWanted(flag->Read(0));
    else if (value != nullptr)
        FollowWanted(EnumListContains(list, value->Read(0)));
}

void CAlarmEval::AttachBoolEnabling(CBoolParameter* flag)
{
    if (flag != nullptr) {
        flag->Register(this);
        return;
    }
    // Called from the kind's constructor body, this reaches the kind's own Enable, so its sample
    // is registered as well.
    Enable();
    m_bEnabled = true;
}

void CAlarmEval::AttachBoolEnabling(CBoolParameter* flag, CRegistration& registration)
{
    if (flag != nullptr)
        registration.Add(flag);
    else
        AttachBoolEnabling(nullptr);
}

void CAlarmEval::AttachEnumEnabling(CEnumParameter* value)
{
    if (value != nullptr)
        value->Register(this);
}

void CAlarmEval::DisableOnDestroy()
{
    if (m_bEnabled) {
        Disable();
        // Cleared so that the base destructor does not unregister a second time.
        m_bEnabled = false;
    }
}

CCountWindow::CCountWindow(uint32_t length)
    // A window needs room for at least this tick's count.
    : m_counts(std::max<uint32_t>(length, 1), 0)
{
}

void CCountWindow::Clear()
{
    std::fill(m_counts.begin(), m_counts.end(), 0);
}

// A window of 3 holding 1, 2, 3 and given 4 becomes 2, 3, 4 and returns 9. The count is stored
// before summing, so it stays in the window even when the sum saturates.
uint32_t CCountWindow::Push(uint32_t count)
{
    std::copy(m_counts.begin() + 1, m_counts.end(), m_counts.begin());
    m_counts.back() = count;
    uint32_t sum = 0;
    for (uint32_t c : m_counts) {
        // Saturate: a wrapped sum would hide a flood of errors.
        if (c > std::numeric_limits<uint32_t>::max() - sum)
            return std::numeric_limits<uint32_t>::max();
        sum += c;
    }
    return sum;
}
