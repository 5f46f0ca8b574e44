#include "engine/blocks/path/Tu11ChanExec.h"

#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"

CTu11ChanExec::CTu11ChanExec(CUint8Driver* driver, CUint8Parameter* tug2, CUint8Parameter* tu, CBoolParameter* enable,
                             CBoolParameter* unless)
    : m_pDriver(driver), m_pTug2(tug2), m_pTu(tu), m_pEnable(enable), m_pUnless(unless),
      m_registration(this, {tug2, tu, enable, unless})
{
    setName("CTu11ChanExec");
}

uint8_t CTu11ChanExec::Number(uint8_t tug2, uint8_t tu)
{
    return static_cast<uint8_t>((tug2 - 1) + 7 * (tu - 1));
}

bool CTu11ChanExec::Execute()
{
    if (!m_pEnable->Read(0) || (m_pUnless != nullptr && m_pUnless->Read(0)))
        return false;
    m_pDriver->Set(Number(m_pTug2->Read(0), m_pTu->Read(0)));
    return true;
}
