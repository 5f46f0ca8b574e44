// The expected label of the VC-3 comparator. The receiver has one VC-3
// detector set: a VC-3 in an AU-3 is the high-order path, whose C2 is the HP
// label; a VC-3 in a TU-3 takes the LP label.
#pragma once

#include "engine/core/Executable.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CUint8Driver;
class CUint8Parameter;

class CVc3PlmExecutable : public CExecutable {
public:
    CVc3PlmExecutable(CBoolParameter* au3, CUint8Parameter* hpLabel, CUint8Parameter* lpLabel, CUint8Driver* driver);
    bool Execute() override;

private:
    CBoolParameter* m_pAu3;
    CUint8Parameter* m_pHpLabel;
    CUint8Parameter* m_pLpLabel;
    CUint8Driver* m_pDriver;
    CRegistration m_registration;
};
