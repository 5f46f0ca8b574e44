// The bit rate of the tested payload in bit/s, from one direction's signal
// structure: the OPU1 of an OTN bulk line, the overhead channel of an
// in-service test (receive side only: the transmit auto has no such
// inputs), the SDH container in bulk mode, else the PDH tributary or its
// selected 64 and 56 kbit/s channels. Written with WriteCalc, so that what
// depends on the rate follows in the same transaction. CBlockRateAuto
// derives the pattern's blocks per second from that rate.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;
class CFloatParameter;
class CUint32Parameter;

struct SBitRateInputs {
    CEnumParameter* otnRate;
    CBoolParameter* otnBulk;
    CBoolParameter* sdhContains;
    CBoolParameter* sdhBulk;
    CEnumParameter* vcType;
    CEnumParameter* hiRate;
    CEnumParameter* loRate;
    CEnumParameter* framing1m5;
    CEnumParameter* framing2m;
    CEnumParameter* framing8m;
    CEnumParameter* framing34m;
    CEnumParameter* framing140m;
    CEnumParameter* framing45m;
    CUint32Parameter* timeslots64k2m;
    CUint32Parameter* timeslots64k1m5;
    CUint32Parameter* timeslots56k1m5;
    // Both null on the transmit side.
    CBoolParameter* oos;
    CEnumParameter* over;
};

class CBitRateAuto : public CAuto {
public:
    CBitRateAuto(const SBitRateInputs& inputs, CFloatParameter* bitRate);
    void Calculate(uint8_t group) override;

private:
    float Rate(uint8_t group) const;

    SBitRateInputs m_in;
    CRegistration m_registration;
};

// The blocks per second of the pattern's block error ratio: the bit rate
// over the analyser's block of kPatternBlockBits bits, so that a ratio of
// errored blocks never passes 1 at any rate.
class CBlockRateAuto : public CAuto {
public:
    static constexpr float kPatternBlockBits = 1000.0f;

    CBlockRateAuto(CFloatParameter* bitRate, CFloatParameter* blockRate);
    void Calculate(uint8_t group) override;

private:
    CFloatParameter* m_pBitRate;
    CRegistration m_registration;
};
