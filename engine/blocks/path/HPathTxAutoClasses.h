// The high-order path transmitter's own autos: the C2 label its structure
// calls for, and the SS bits of SDH or SONET. Each runs when one of its
// inputs changes in a transaction and reads the transaction's new values.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;
class CUint8ArrayParameter;

// Byte 2 (C2) of the path overhead; the other bytes keep what the user set.
// A transaction that writes the overhead itself keeps the user's C2.
class CHpPohAuto : public CAuto {
public:
    CHpPohAuto(CBoolParameter* sonet, CBoolParameter* bulk, CEnumParameter* vcType, CEnumParameter* auType,
               CUint8ArrayParameter* poh);
    void Calculate(uint8_t group) override;

    // The C2 of a structure; false for a VC type no row names.
    static bool LabelOf(bool sonet, bool bulk, int32_t vcType, int32_t auType, uint8_t* label);

private:
    CBoolParameter* m_pSonet;
    CBoolParameter* m_pBulk;
    CEnumParameter* m_pVcType;
    CEnumParameter* m_pAuType;
    CRegistration m_registration;
};

// SS bits 00 in SONET mode, 10 in SDH mode.
class CSsBitsAuto : public CAuto {
public:
    CSsBitsAuto(CBoolParameter* sonet, CEnumParameter* ssBits);
    void Calculate(uint8_t group) override;

    static const int32_t kSdhSsBits = 2;
    static const int32_t kSonetSsBits = 0;

private:
    CBoolParameter* m_pSonet;
    CRegistration m_registration;
};
