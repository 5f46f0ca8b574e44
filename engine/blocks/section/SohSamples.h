// The section receiver's own samples. The module shows each captured
// section overhead through an address port that selects a byte and a data
// port that returns it; both are batched, so a sample queues one address
// write and one data read per byte in PreRead and takes the answers in Gather.
#pragma once

#include <cstdint>

#include "engine/measure/Sample.h"

class CPort8;
class CPort16;

// K1 and K2: K2 in the high byte, K1 in the low byte of the value.
class CStm1K1K2Sample : public CSample {
public:
    CStm1K1K2Sample(CSampleManager* manager, CPort16* address, CPort8* data, uint32_t k1Address, uint32_t k2Address);
    void PreRead() override;
    void Gather() override;
    void Sample() override {}
    uint16_t Read() const { return m_nValue; }

private:
    CPort16* m_pAddress;
    CPort8* m_pData;
    uint32_t m_nK1Address;
    uint32_t m_nK2Address;
    uint16_t m_nValue;
};

// The bytes at address N * i + k (the overhead of STM-1 number k of an
// STM-N, row by row) or at first + i (a run of the image).
class CSohCaptureSample : public CAbstractUint8ArraySample {
public:
    void PreRead() override;
    void Gather() override;
    void Sample() override {}

protected:
    CSohCaptureSample(CSampleManager* manager, CPort16* address, CPort8* data, uint32_t size, uint32_t step,
                      uint32_t first);

private:
    CPort16* m_pAddress;
    CPort8* m_pData;
    uint32_t m_nStep;
    uint32_t m_nFirst;
};

// The 81 section overhead bytes of STM-1 number channel of an STM-N.
class CStm1SohSample : public CSohCaptureSample {
public:
    CStm1SohSample(CSampleManager* manager, CPort16* address, CPort8* data, uint32_t size, uint32_t channel,
                   uint32_t interleave);
};

// The first 6N bytes of the AU pointer row (row 3).
class CStm1PointerSample : public CSohCaptureSample {
public:
    CStm1PointerSample(CSampleManager* manager, CPort16* address, CPort8* data, uint32_t size, uint32_t interleave);
};

// The 16-byte J0 capture, turned so that its first zero byte comes last (a
// capture without one comes out rotated left by one).
template <typename TAddressPort>
class CRsTraceSampleOf : public CAbstractUint8ArraySample {
public:
    static const uint32_t kLength = 16;

    void PreRead() override;
    void Gather() override;
    void Sample() override {}

protected:
    CRsTraceSampleOf(CSampleManager* manager, TAddressPort* address, CPort8* data, uint32_t size, uint16_t first);

private:
    TAddressPort* m_pAddress;
    CPort8* m_pData;
    uint16_t m_nFirst;
};

class CStm1RsTraceSample : public CRsTraceSampleOf<CPort16> {
public:
    CStm1RsTraceSample(CSampleManager* manager, CPort16* address, CPort8* data, uint32_t size);
};

class CStm16RsTraceSample : public CRsTraceSampleOf<CPort8> {
public:
    CStm16RsTraceSample(CSampleManager* manager, CPort8* address, CPort8* data, uint32_t size);
};

// Trace identifier mismatch: true when the mismatch capture (1 or 16 bytes)
// equals no rotation of the expected trace. The rotation that matched last
// is tried first.
template <typename TAddressPort>
class CRsTimSampleOf : public CBoolSample {
public:
    static const uint8_t kMaxLength = 64;

    void PreRead() override;
    void Gather() override;
    void Sample() override {}

    // Length 1 to 64; anything else changes nothing. Takes the sample
    // manager's mutex, so pattern and length change together between passes.
    void SetExpected(const uint8_t* pattern, uint8_t length);
    uint8_t getLength() const { return m_nLength; }
    const uint8_t* getExpected() const { return m_expected; }

protected:
    CRsTimSampleOf(CSampleManager* manager, TAddressPort* address, CPort8* data, uint16_t first);

private:
    TAddressPort* m_pAddress;
    CPort8* m_pData;
    uint16_t m_nFirst;
    uint8_t m_expected[2 * kMaxLength];
    uint8_t m_nLength;
    int32_t m_nRotation;  // -1: none matched last
};

class CStm1RsTimSample : public CRsTimSampleOf<CPort16> {
public:
    CStm1RsTimSample(CSampleManager* manager, CPort16* address, CPort8* data);
};

class CStm16RsTimSample : public CRsTimSampleOf<CPort8> {
public:
    CStm16RsTimSample(CSampleManager* manager, CPort8* address, CPort8* data);
};

// The SFP's high receive power (bit 7), once a module has been seated for 5
// ticks: a module that is being seated reads spurious power.
class CSfpHighPowerSample : public CBoolSample {
public:
    static const uint8_t kHoldOff = 5;

    CSfpHighPowerSample(CSampleManager* manager, CPort8* highPower, CPort8* insertion);
    void Init(bool readNow) override;
    void PreRead() override;
    void Gather() override;
    void Sample() override;

private:
    CPort8* m_pHighPower;
    CPort8* m_pInsertion;
    uint8_t m_nHighPower;
    uint8_t m_nInsertion;
    uint8_t m_nHoldOff;
};
