// The framer's CRC-4 bit and its two-bit multiframe field by framing:
// CRC-4 with PCM31C and PCM30C; the field 3 for PCM30, 1 for PCM30C (two
// values, not one flag), 0 otherwise.
#pragma once

#include "engine/core/Executable.h"
#include "engine/core/Registration.h"

class CEnumParameter;
class CUint8Driver;

class CE1FramingExecutable : public CExecutable {
public:
    CE1FramingExecutable(CEnumParameter* framing, CUint8Driver* crc, CUint8Driver* mfas);
    bool Execute() override;

private:
    CEnumParameter* m_pFraming;
    CUint8Driver* m_pCrc;
    CUint8Driver* m_pMfas;
    CRegistration m_registration;
};
