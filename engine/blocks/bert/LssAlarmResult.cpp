#include "engine/blocks/bert/LssAlarmResult.h"

#include "engine/blocks/bert/BertPatterns.h"
#include "engine/core/Parameter.h"

CLssAlarmResult::CLssAlarmResult(CAlarmManager* manager, CAlarmResult* const* outOfService,
                                 CAlarmResult* const* section, CAlarmResult* const* multiplex,
                                 CAlarmResult* const* highPath, CAlarmResult* const* lowPath, CBoolParameter* oos,
                                 CEnumParameter* over)
    : CAlarmResult(manager, outOfService), m_outOfService(outOfService), m_section(section), m_multiplex(multiplex),
      m_highPath(highPath), m_lowPath(lowPath), m_pOos(oos), m_pOver(over),
      m_registration(static_cast<CExecutable*>(this), {oos, over})
{
}

bool CLssAlarmResult::Execute()
{
    if (m_pOos->Read(0)) {
        SetSuperiors(m_outOfService);
        return true;
    }
    switch (m_pOver->Read(0)) {
    case OVER_RS_DCC:
    case OVER_E1: SetSuperiors(m_section); break;
    case OVER_MS_DCC:
    case OVER_E2: SetSuperiors(m_multiplex); break;
    case OVER_N1:
    case OVER_F2: SetSuperiors(m_highPath); break;
    case OVER_N2: SetSuperiors(m_lowPath); break;
    }
    return true;
}
