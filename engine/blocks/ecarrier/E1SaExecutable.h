// One Sa bit's byte setting, bit i sent in NFAS word 7 - i (the most
// significant bit in word 0): bit 7 first in time is word 0. Each of the
// eight writes goes out twice. Registers on the setting.
#pragma once

#include "engine/core/Executable.h"
#include "engine/core/Registration.h"

class CSaDriver;
class CUint8Parameter;

class CE1SaExecutable : public CExecutable {
public:
    CE1SaExecutable(CUint8Parameter* sa, CSaDriver* driver);
    bool Execute() override;

private:
    CUint8Parameter* m_pSa;
    CSaDriver* m_pDriver;
    CRegistration m_registration;
};
