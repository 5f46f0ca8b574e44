// The received timeslot bytes of a 2 Mbit/s (32) or 1.5 Mbit/s signal (24),
// read once per tick from the timeslot memory: for each timeslot its index
// written to the address register, then a read of the data register, all in
// the tick's one read batch, so each read sees the address written just
// before it.
#pragma once

#include <cstdint>

#include "engine/measure/Sample.h"

class CPort8;
class CPort16;

class CTsArraySample : public CAbstractUint8ArraySample {
public:
    CTsArraySample(CSampleManager* manager, CPort8* data, CPort16* address, uint32_t size);

    void PreRead() override;
    void Gather() override;
    void Sample() override {}

private:
    CPort8* m_pData;
    CPort16* m_pAddress;
};
