// The expected J1 of the HP-TIM samples: the 16-byte frame of the 15 stored
// characters (marker and CRC-7 first), or the 62 stored characters ended by
// CR LF. It is handed over through the sample's SetExpected, which waits for
// the sample manager's pass, so a comparison never sees half a pattern.
#pragma once

#include <cstdint>

#include "engine/core/Executable.h"
#include "engine/core/Registration.h"

class CBoolArrayCompareSample;
class CEnumParameter;
class CUint8ArrayParameter;

class CHPathTimExec : public CExecutable {
public:
    static const uint8_t kLongBytes = 64;

    CHPathTimExec(CBoolArrayCompareSample* sample, CUint8ArrayParameter* trace64, CUint8ArrayParameter* trace16,
                  CEnumParameter* length);
    bool Execute() override;

    // The expected pattern of the committed settings; its length.
    static uint8_t MakePattern(const CUint8ArrayParameter* trace64, const CUint8ArrayParameter* trace16, int32_t length,
                               uint8_t* pattern);

private:
    CBoolArrayCompareSample* m_pSample;
    CUint8ArrayParameter* m_pTrace64;
    CUint8ArrayParameter* m_pTrace16;
    CEnumParameter* m_pLength;
    CRegistration m_registration;
};
