// The records of the hardware wander ring that arrived since the previous
// tick. The ring holds 512 records of nine bytes; each pass reads it whole
// (the write address and 4608 bytes, in the tick's batch, so that no read
// depends on an answer of the same batch) and keeps the records from the
// previous write address up to the new one, in the order they were written.
//
// Init(false) at a test start restarts the ring; the pass after it reads
// nothing. Runs on the tick thread only.
#pragma once

#include <cstdint>

#include "engine/measure/Sample.h"

class CUint8ResetDriver;

class CWanderSample : public CSample {
public:
    static constexpr uint32_t kSlots = 512;
    static constexpr uint32_t kRecordBytes = 9;

    // values: the nine byte ports of a record, in record order.
    CWanderSample(CSampleManager* manager, CPort16* writeAddress, CPort8* const* values, CUint8ResetDriver* reset);

    void Init(bool readNow) override;
    void PreRead() override;
    void Gather() override;
    void Sample() override;

    // Copies up to maximum of the pass's new records; returns their number.
    uint32_t Read(uint8_t (*records)[kRecordBytes], uint32_t maximum) const;

private:
    CPort16* m_pWriteAddress;
    CPort8* m_ppValues[kRecordBytes];
    CUint8ResetDriver* m_pReset;
    uint8_t m_records[kSlots][kRecordBytes];
    uint32_t m_nCount;
    uint32_t m_nLastAddress;
    bool m_bFirstPass;
};
