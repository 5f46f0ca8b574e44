// The TU-12 channel registers of the low-order path blocks: the TU-12's
// number among the 63 of a VC-4, counted in column-interleaving order (TUG-3
// fastest, then TUG-2, then TU-12) from the 1-based settings. The receiver's
// register counts from 0 (0 to 62), the transmitter's from 7 (7 to 69).
// Nothing is written while the TU-12 is not selected.
#pragma once

#include <cstdint>

#include "engine/core/Executable.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CUint8Driver;
class CUint8Parameter;

class CLPathChanExec : public CExecutable {
public:
    CLPathChanExec(CUint8Driver* driver, CUint8Parameter* tug3, CUint8Parameter* tug2, CUint8Parameter* tu12,
                   CBoolParameter* enable);
    // False, and nothing written, while the enable flag is clear.
    bool Execute() override;

    // The receive number of 1-based TUG-3, TUG-2 and TU-12 numbers, in byte arithmetic.
    static uint8_t Number(uint8_t tug3, uint8_t tug2, uint8_t tu12);

protected:
    CLPathChanExec(const char* name, uint8_t first, CUint8Driver* driver, CUint8Parameter* tug3, CUint8Parameter* tug2,
                   CUint8Parameter* tu12, CBoolParameter* enable);

private:
    uint8_t m_nFirst;  // the register's number of TU-12 1/1/1
    CUint8Driver* m_pDriver;
    CUint8Parameter* m_pTug3;
    CUint8Parameter* m_pTug2;
    CUint8Parameter* m_pTu12;
    CBoolParameter* m_pEnable;
    CRegistration m_registration;
};

// The transmitter's register: the receive number plus 7.
class CLPathTxChanExec : public CLPathChanExec {
public:
    static const uint8_t kTxFirst = 7;

    CLPathTxChanExec(CUint8Driver* driver, CUint8Parameter* tug3, CUint8Parameter* tug2, CUint8Parameter* tu12,
                     CBoolParameter* enable);
};
