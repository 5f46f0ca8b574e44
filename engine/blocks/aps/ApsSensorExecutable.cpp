/*
 * Turns the current sensor and received signal into one byte for the driver. The constructor
 * registers on the same six parameters that Execute reads, so a new input has to be added in both
 * places.
 */
#include "engine/blocks/aps/ApsSensorExecutable.h"

#include "engine/blocks/aps/ApsSensorCodes.h"
#include "engine/core/DriverInterfaces.h"
#include "engine/core/Parameter.h"

CApsSensorV4Executable::CApsSensorV4Executable(CEnumParameter* sensor, CEnumParameter* portType,
                                               CEnumParameter* sdhRate, CEnumParameter* auType, CEnumParameter* vcType,
                                               CBoolParameter* analyserV4, CAbstractUint8Driver* driver)
    : m_pSensor(sensor), m_pPortType(portType), m_pSdhRate(sdhRate), m_pAuType(auType), m_pVcType(vcType),
      m_pAnalyserV4(analyserV4), m_pDriver(driver),
      m_registration(this, {sensor, portType, sdhRate, auType, vcType, analyserV4})
{
    setName("CApsSensorV4Executable");
}

bool CApsSensorV4Executable::Execute()
{
    // The values follow the field order of SApsSignal; the first four share a type, so a swap
    // would still compile.
    const SApsSignal signal{m_pPortType->Read(0), m_pSdhRate->Read(0), m_pAuType->Read(0), m_pVcType->Read(0),
                            m_pAnalyserV4->Read(0)};
    m_pDriver->Set(ApsSelectionCode(m_pSensor->Read(0), signal));
    return true;
}
