// Writes the chosen sensor's selection code (ApsSensorCodes.def) into the
// sensor-select field whenever the sensor or a part of the received signal
// the code depends on changes.
#pragma once

#include "engine/core/Registration.h"
#include "engine/core/WithAlarmsExecutables.h"

class CAbstractUint8Driver;
class CBoolParameter;
class CEnumParameter;

class CApsSensorV4Executable : public CExecWithAlarmsExecutable {
public:
    CApsSensorV4Executable(CEnumParameter* sensor, CEnumParameter* portType, CEnumParameter* sdhRate,
                           CEnumParameter* auType, CEnumParameter* vcType, CBoolParameter* analyserV4,
                           CAbstractUint8Driver* driver);
    bool Execute() override;

private:
    CEnumParameter* m_pSensor;
    CEnumParameter* m_pPortType;
    CEnumParameter* m_pSdhRate;
    CEnumParameter* m_pAuType;
    CEnumParameter* m_pVcType;
    CBoolParameter* m_pAnalyserV4;
    CAbstractUint8Driver* m_pDriver;
    CRegistration m_registration;
};
