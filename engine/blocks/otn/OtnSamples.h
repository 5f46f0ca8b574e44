// The OTU-1 receiver's memories read once per tick: the 64 overhead bytes of
// frame rows 1 to 4, columns 1 to 16; one field of a trail trace identifier;
// one byte of the FTFL message. Each read is an address write followed by a
// data read in the tick's one batch, so each data read sees the address
// written just before it. The tandem connection block builds more trace
// samples over the same ports.
#pragma once

#include <cstdint>

#include "engine/measure/Sample.h"

class CPort8;
class CPort16;

// Byte i is frame row i / 16 + 1, column i % 16 + 1: columns 1 to 14 come
// from the 56-byte overhead memory (14 a row), columns 15 and 16 from the
// OPU overhead registers.
class COtn1OhSample : public CAbstractUint8ArraySample {
public:
    COtn1OhSample(CSampleManager* manager, CPort8* address, CPort8* data, unsigned length, CPort8* psi, CPort8* res0,
                  CPort8* res1, CPort8* res2, CPort8* jc0, CPort8* jc1, CPort8* jc2, CPort8* njo);

    void PreRead() override;
    void Gather() override;
    void Sample() override {}

private:
    // The OPU register of index i, or null for a byte of the overhead memory.
    CPort8* OpuPort(uint32_t i) const;

    CPort8* m_pAddress;
    CPort8* m_pData;
    CPort8* m_pPsi;
    CPort8* m_pRes[3];
    CPort8* m_pJc[3];
    CPort8* m_pNjo;
};

// Byte b of the 64-byte trace of level t sits at trace address 8 * b + t.
// start is 8 * (first byte of the field) + t; with skipFirst the field's
// first byte (the leading zero of SAPI and DAPI) is not read.
class COtnTraceSample : public CAbstractUint8ArraySample {
public:
    COtnTraceSample(CSampleManager* manager, CPort16* address, CPort8* data, unsigned length, unsigned start,
                    bool skipFirst);

    void PreRead() override;
    void Gather() override;
    void Sample() override {}

private:
    CPort16* m_pAddress;
    CPort8* m_pData;
    uint32_t m_nStart;
    bool m_bSkipFirst;
};

// One byte of the 256-byte FTFL message: 0 the forward, 128 the backward
// fault type indication.
class COtnFtflSample : public CAbstractUint8Sample {
public:
    COtnFtflSample(CSampleManager* manager, CPort8* address, CPort8* data, unsigned offset);

    void PreRead() override;
    void Gather() override;
    void Sample() override {}

private:
    CPort8* m_pAddress;
    CPort8* m_pData;
    uint32_t m_nOffset;
};
