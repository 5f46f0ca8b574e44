/*
 * The AU-3 flag picks which label parameter is read at the time of the run, and its value goes out
 * unchanged; no enable flag holds the write back.
 */
#include "engine/blocks/path/Vc3PlmExecutable.h"

#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"

CVc3PlmExecutable::CVc3PlmExecutable(CBoolParameter* au3, CUint8Parameter* hpLabel, CUint8Parameter* lpLabel,
                                     CUint8Driver* driver)
    : m_pAu3(au3), m_pHpLabel(hpLabel), m_pLpLabel(lpLabel), m_pDriver(driver),
      m_registration(this, {au3, hpLabel, lpLabel})
{
    setName("CVc3PlmExecutable");
}

bool CVc3PlmExecutable::Execute()
{
    m_pDriver->Set((m_pAu3->Read(0) ? m_pHpLabel : m_pLpLabel)->Read(0));
    return true;
}
