// The TU channel register of a VC-3: the TU-11 (or TU-12) within the VC-3,
// (TUG-2 - 1) + 7 (TU - 1) from the 1-based settings: 0 to 27 for a TU-11,
// 0 to 20 for a TU-12. Nothing is written while the TU is not selected, or
// while the flag of a TU that shares the register and takes it first is set.
#pragma once

#include <cstdint>

#include "engine/core/Executable.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CUint8Driver;
class CUint8Parameter;

class CTu11ChanExec : public CExecutable {
public:
    // unless may be null.
    CTu11ChanExec(CUint8Driver* driver, CUint8Parameter* tug2, CUint8Parameter* tu, CBoolParameter* enable,
                  CBoolParameter* unless = nullptr);
    // False, and nothing written, while the enable flag is clear or unless is set.
    bool Execute() override;

    static uint8_t Number(uint8_t tug2, uint8_t tu);

private:
    CUint8Driver* m_pDriver;
    CUint8Parameter* m_pTug2;
    CUint8Parameter* m_pTu;
    CBoolParameter* m_pEnable;
    CBoolParameter* m_pUnless;
    CRegistration m_registration;
};
