// The receiver's reset functions: on a SONET-only board a parameter reset
// ends in SONET mode at a 1.5 Mbit/s high rate; elsewhere they do nothing.
#pragma once

#include <cstdint>

#include "engine/core/ResetFunc.h"

class CBoolParameter;
class CEnumParameter;

// SONET mode on, as a derived write: its autos follow.
class CSonetReset : public CResetFunc {
public:
    explicit CSonetReset(CBoolParameter* sonetMode);
    void Reset(uint8_t group) override;

private:
    CBoolParameter* m_pSonetMode;
};

// High rate 1M5, as a direct write: no auto of the same reset overrides it.
class CHiRateReset : public CResetFunc {
public:
    explicit CHiRateReset(CEnumParameter* hiRate);
    void Reset(uint8_t group) override;

private:
    CEnumParameter* m_pHiRate;
};
