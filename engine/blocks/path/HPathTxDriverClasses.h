// The high-order path transmitter's array drivers: the seven path-overhead
// byte registers of a VC-4 or VC-3 (J1 and B3 are the trace memory's and
// the framer's), and a trace memory behind its address and data registers.
// The low-order transmitter reuses both for the VC-3 of a TU-3.
#pragma once

#include <cstdint>

#include "engine/core/DriverInterfaces.h"

class CPort8;

class CHpPohDriver : public CAbstractUint8ArrayDriver {
public:
    // The registers of C2, G1, F2, H4, F3, K3 and N1, in this order.
    CHpPohDriver(CPort8* c2, CPort8* g1, CPort8* f2, CPort8* h4, CPort8* f3, CPort8* k3, CPort8* n1);
    ~CHpPohDriver() override;

    // index: the byte's place in the path overhead, 0 J1 to 8 N1; J1, B3
    // and indices above 8 change no register.
    void Set(uint32_t index, uint8_t value) override;
    void Set(const uint8_t* buffer, uint32_t count, uint32_t start) override;

private:
    static const uint32_t kPorts = 7;
    CPort8* m_ppPorts[kPorts];
};

class CTraceDriver : public CAbstractUint8ArrayDriver {
public:
    CTraceDriver(CPort8* address, CPort8* data);
    ~CTraceDriver() override;

    // The index to the address register, then the byte to the data register.
    void Set(uint32_t index, uint8_t value) override;
    using CAbstractUint8ArrayDriver::Set;

private:
    CPort8* m_pAddress;
    CPort8* m_pData;
};
