// The overhead of a VC-11 or VC-12 generator from the four bytes V5, J2,
// N2, K4. V5 keeps its bits 5 to 0 (REI, RFI, label, RDI): the hardware
// computes the BIP-2. J2 comes from the trace memory, never from here.
#pragma once

#include <cstdint>

#include "engine/core/DriverInterfaces.h"

class CPort8;

class CLpPohDriver : public CAbstractUint8ArrayDriver {
public:
    static const uint8_t kV5Mask = 0x3F;

    CLpPohDriver(CPort8* v5, CPort8* n2, CPort8* k4);
    ~CLpPohDriver() override;

    // index: 0 V5, 2 N2, 3 K4; J2 and indices above 3 change no register.
    void Set(uint32_t index, uint8_t value) override;
    void Set(const uint8_t* buffer, uint32_t count, uint32_t start) override;

private:
    CPort8* m_pV5;
    CPort8* m_pN2;
    CPort8* m_pK4;
};
