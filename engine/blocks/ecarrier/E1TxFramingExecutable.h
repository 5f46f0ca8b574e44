// The 2 Mbit/s framer's CRC-4 bit (PCM31C and PCM30C) and its timeslot-16
// multiframe bit (PCM30 and PCM30C); both clear for UNFRAM and PCM31.
// Registers on the framing.
#pragma once

#include "engine/core/Executable.h"
#include "engine/core/Registration.h"

class CEnumParameter;
class CUint8Driver;

class CE1TxFramingExecutable : public CExecutable {
public:
    CE1TxFramingExecutable(CEnumParameter* framing, CUint8Driver* crc, CUint8Driver* mfas);
    bool Execute() override;

private:
    CEnumParameter* m_pFraming;
    CUint8Driver* m_pCrc;
    CUint8Driver* m_pMfas;
    CRegistration m_registration;
};
