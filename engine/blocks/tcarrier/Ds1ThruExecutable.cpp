#include "engine/blocks/tcarrier/Ds1ThruExecutable.h"

#include <mutex>

#include "engine/blocks/tcarrier/LoopDriver.h"
#include "engine/core/Parameter.h"

CDs1ThruExecutable::CDs1ThruExecutable(CBoolParameter* line, CBoolParameter* emulationOn, CBoolParameter* thru,
                                       CLoopDriver* driver)
    : m_pLine(line), m_pEmulationOn(emulationOn), m_pThru(thru), m_pDriver(driver),
      m_registration(this, {line, emulationOn, thru})
{
    setName("CDs1ThruExecutable");
}

bool CDs1ThruExecutable::Execute()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    if (m_pEmulationOn->Read(0))
        return true;
    if (m_pLine->Read(0) && m_pThru->Read(0) && !AnyIndicatorOn())
        m_pDriver->SetPayload();
    else
        m_pDriver->SetNormal();
    return true;
}
