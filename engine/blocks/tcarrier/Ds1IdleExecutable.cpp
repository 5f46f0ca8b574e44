/*
 * Passes the idle setting on to the idle memory driver; a value other than DS1_IDLE_IDLE gives all
 * ones, and Execute returns true either way.
 */
#include "engine/blocks/tcarrier/Ds1IdleExecutable.h"

#include "engine/blocks/tcarrier/Ds1IdleDriver.h"
#include "engine/blocks/tcarrier/Ds1TxValues.h"
#include "engine/core/Parameter.h"

CDs1IdleExecutable::CDs1IdleExecutable(CEnumParameter* idle, CDs1IdleDriver* driver)
    : m_pIdle(idle), m_pDriver(driver), m_registration(this, {idle})
{
    setName("CDs1IdleExecutable");
}

bool CDs1IdleExecutable::Execute()
{
    if (m_pIdle->Read(0) == DS1_IDLE_IDLE)
        m_pDriver->SetIdle();
    else
        m_pDriver->SetAis();
    return true;
}
