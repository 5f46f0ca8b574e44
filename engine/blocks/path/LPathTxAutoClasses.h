// The low-order path transmitter's own autos: the default labels of the
// VC-11/VC-12 and low-order VC-3 overhead, and the TU pointer's range. Each
// runs when one of its inputs changes in a transaction and reads the
// transaction's new values (the pointer ones the committed value they
// replace); a transaction that writes the output itself keeps its value.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;
class CUint32Parameter;
class CUint8ArrayParameter;

// V5 (byte 0): label 110 (test signal, 0x0C) with bulk, else 010
// (asynchronous, 0x04). The SONET mode only makes it run.
class CLpPohAuto : public CAuto {
public:
    static const uint8_t kV5Bulk = 0x0C;
    static const uint8_t kV5Async = 0x04;

    CLpPohAuto(CBoolParameter* sonet, CBoolParameter* bulk, CUint8ArrayParameter* poh);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pBulk;
    CRegistration m_registration;
};

// C2 (byte 2) of the low-order VC-3: 0xFE (test signal) for a bulk VC-3,
// 0x01 in SONET terms, else 0x04 (asynchronous 34M/45M).
class CLpPohVc3Auto : public CAuto {
public:
    static const uint8_t kC2Bulk = 0xFE;
    static const uint8_t kC2SonetBulk = 0x01;
    static const uint8_t kC2Async = 0x04;

    CLpPohVc3Auto(CBoolParameter* sonet, CBoolParameter* bulk, CEnumParameter* vcType, CUint8ArrayParameter* poh);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pSonet;
    CBoolParameter* m_pBulk;
    CEnumParameter* m_pVcType;
    CRegistration m_registration;
};

// The largest TU pointer of the new VC type (TuPointerRanges.def); a type
// without a TU keeps the committed value.
class CTuNoPtrsAuto : public CAuto {
public:
    CTuNoPtrsAuto(CEnumParameter* vcType, CUint32Parameter* largest);
    void Calculate(uint8_t group) override;

    // False for a VC type without a TU pointer.
    static bool LargestOf(int32_t vcType, uint32_t* largest);

private:
    CEnumParameter* m_pVcType;
    CRegistration m_registration;
};

// A committed pointer value beyond the new largest one becomes 1.
class CTuPtrAuto : public CAuto {
public:
    CTuPtrAuto(CUint32Parameter* largest, CUint32Parameter* value);
    void Calculate(uint8_t group) override;

private:
    CUint32Parameter* m_pLargest;
    CRegistration m_registration;
};
