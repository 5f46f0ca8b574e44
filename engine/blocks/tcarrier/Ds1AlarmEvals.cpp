#include "engine/blocks/tcarrier/Ds1AlarmEvals.h"

#include <cstdint>

#include "engine/core/Parameter.h"
#include "engine/measure/AlarmManager.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/Sample.h"

namespace {

// The lowest ones density that is no alarm: one in eight.
constexpr float kOnesDensity = 0.125f;

}  // namespace

CCDs1AisAlarmEval::CCDs1AisAlarmEval(CAlarmManager* manager, CAlarmResult* result, CBoolSample* ais, CBoolSample* lof,
                                     CBoolParameter* valid)
    : CAlarmEval(manager, result), m_pAis(ais), m_pLof(lof), m_pValid(valid), m_registration(this, {})
{
    setName("CCDs1AisAlarmEval");
    AttachBoolEnabling(valid, m_registration);
}

CCDs1AisAlarmEval::~CCDs1AisAlarmEval()
{
    DisableOnDestroy();
}

bool CCDs1AisAlarmEval::Execute()
{
    FollowWanted(m_pValid->Read(0));
    return true;
}

void CCDs1AisAlarmEval::Evaluate()
{
    if (m_pAis->Read() && m_pLof->Read())
        m_pAlarmResult->Write(true);
}

void CCDs1AisAlarmEval::Enable()
{
    CAlarmEval::Enable();
    m_pAis->Register();
    m_pLof->Register();
}

void CCDs1AisAlarmEval::Disable()
{
    CAlarmEval::Disable();
    m_pAis->Unregister();
    m_pLof->Unregister();
}

CDs1OnesDensityAlarmEval::CDs1OnesDensityAlarmEval(CAlarmManager* manager, CAlarmResult* result, CCountSample* ones,
                                                   CCountSample* clocks, CBoolParameter* valid)
    : CAlarmEval(manager, result), m_pOnes(ones), m_pClocks(clocks), m_pValid(valid), m_registration(this, {})
{
    setName("CDs1OnesDensityAlarmEval");
    AttachBoolEnabling(valid, m_registration);
}

CDs1OnesDensityAlarmEval::~CDs1OnesDensityAlarmEval()
{
    DisableOnDestroy();
}

bool CDs1OnesDensityAlarmEval::Execute()
{
    FollowWanted(m_pValid->Read(0));
    return true;
}

void CDs1OnesDensityAlarmEval::Evaluate()
{
    const uint32_t clocks = m_pClocks->Read();
    // Without clocks there is nothing to judge; tested before the division.
    if (clocks == 0)
        return;
    const float density = static_cast<float>(m_pOnes->Read()) / static_cast<float>(clocks);
    if (density < kOnesDensity)
        m_pAlarmResult->Write(true);
}

void CDs1OnesDensityAlarmEval::Enable()
{
    CAlarmEval::Enable();
    m_pOnes->Register();
    m_pClocks->Register();
}

void CDs1OnesDensityAlarmEval::Disable()
{
    CAlarmEval::Disable();
    m_pOnes->Unregister();
    m_pClocks->Unregister();
}
