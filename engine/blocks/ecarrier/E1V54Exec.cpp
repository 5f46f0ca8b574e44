#include "engine/blocks/ecarrier/E1V54Exec.h"

#include "engine/blocks/ecarrier/E1V54Driver.h"
#include "engine/core/Parameter.h"

CE1V54Exec::CE1V54Exec(CBoolParameter* send, CE1V54Driver* driver, ECode code)
    : m_pSend(send), m_pDriver(driver), m_eCode(code), m_registration(this, {send})
{
    setName("CE1V54Exec");
}

bool CE1V54Exec::Execute()
{
    if (!m_pSend->Read(0))
        m_pDriver->SetOff();
    else if (m_eCode == kLoopUp)
        m_pDriver->SetUp();
    else
        m_pDriver->SetDown();
    return true;
}
