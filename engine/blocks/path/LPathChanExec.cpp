/*
 * Converts the three tributary settings into one channel number and writes it to a register. The
 * receive and transmit classes share Execute and differ in the offset given to the protected
 * constructor. All three settings and the enable flag are registered as inputs.
 */
#include "engine/blocks/path/LPathChanExec.h"

#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"

CLPathChanExec::CLPathChanExec(CUint8Driver* driver, CUint8Parameter* tug3, CUint8Parameter* tug2,
                               CUint8Parameter* tu12, CBoolParameter* enable)
    : CLPathChanExec("CLPathChanExec", 0, driver, tug3, tug2, tu12, enable)
{
}

CLPathChanExec::CLPathChanExec(const char* name, uint8_t first, CUint8Driver* driver, CUint8Parameter* tug3,
                               CUint8Parameter* tug2, CUint8Parameter* tu12, CBoolParameter* enable)
    : m_nFirst(first), m_pDriver(driver), m_pTug3(tug3), m_pTug2(tug2), m_pTu12(tu12), m_pEnable(enable),
      m_registration(this, {tug3, tug2, tu12, enable})
{
    setName(name);
}

uint8_t CLPathChanExec::Number(uint8_t tug3, uint8_t tug2, uint8_t tu12)
{
    // The weights are 3 TUG-3s, then 3 x 7 = 21. So 1/1/1 gives 0, 2/3/1 gives 1 + 6 = 7, and
    // 3/7/3 gives 2 + 18 + 42 = 62.
    return static_cast<uint8_t>((tug3 - 1) + 3 * (tug2 - 1) + 21 * (tu12 - 1));
}

bool CLPathChanExec::Execute()
{
    // The flag is read without a null check, so an enable parameter is required here.
    if (!m_pEnable->Read(0))
        return false;
    // In an AU-3 the TUG-3 number is not valid; its last value still counts.
    m_pDriver->Set(static_cast<uint8_t>(Number(m_pTug3->Read(0), m_pTug2->Read(0), m_pTu12->Read(0)) + m_nFirst));
    return true;
}

CLPathTxChanExec::CLPathTxChanExec(CUint8Driver* driver, CUint8Parameter* tug3, CUint8Parameter* tug2,
                                   CUint8Parameter* tu12, CBoolParameter* enable)
    : CLPathChanExec("CLPathTxChanExec", kTxFirst, driver, tug3, tug2, tu12, enable)
{
}
