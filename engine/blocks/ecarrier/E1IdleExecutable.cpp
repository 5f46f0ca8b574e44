#include "engine/blocks/ecarrier/E1IdleExecutable.h"

#include "engine/blocks/ecarrier/E1IdleDriver.h"
#include "engine/blocks/ecarrier/E1TxValues.h"
#include "engine/core/Parameter.h"

CE1IdleExecutable::CE1IdleExecutable(CEnumParameter* idle, CE1IdleDriver* driver)
    : m_pIdle(idle), m_pDriver(driver), m_registration(this, {idle})
{
    setName("CE1IdleDriver");
}

bool CE1IdleExecutable::Execute()
{
    if (m_pIdle->Read(0) == E1_IDLE_IDLE)
        m_pDriver->SetIdle();
    else
        m_pDriver->SetAis();
    return true;
}
