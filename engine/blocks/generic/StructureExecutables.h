// The receive structure's framer settings: the PDH demultiplexer mode and
// the bulk payload mode. The generic transmitter builds them too, over its
// own parameters and drivers.
#pragma once

#include "engine/core/Registration.h"
#include "engine/core/WithAlarmsExecutables.h"

class CBoolParameter;
class CEnumParameter;
class CUint8Driver;

// 0 without PDH or above the high rates; else by high and low rate (an
// alarm indicator that is on makes a 34M signal read as unframed 34M).
class CPdhModeExecutable : public CExecWithAlarmsExecutable {
public:
    CPdhModeExecutable(CBoolParameter* containsPdh, CEnumParameter* hiRate, CEnumParameter* loRate,
                       CUint8Driver* driver);
    bool Execute() override;

private:
    CBoolParameter* m_pContainsPdh;
    CEnumParameter* m_pHiRate;
    CEnumParameter* m_pLoRate;
    CUint8Driver* m_pDriver;
    CRegistration m_registration;
};

// 7 without SDH; 0 with SDH and bulk off; with bulk on, by container.
class CBulkExecutable : public CExecutable {
public:
    CBulkExecutable(CBoolParameter* containsSdh, CBoolParameter* bulk, CEnumParameter* vcType, CUint8Driver* driver);
    bool Execute() override;

private:
    CBoolParameter* m_pContainsSdh;
    CBoolParameter* m_pBulk;
    CEnumParameter* m_pVcType;
    CUint8Driver* m_pDriver;
    CRegistration m_registration;
};
