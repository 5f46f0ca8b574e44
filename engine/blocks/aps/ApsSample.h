// The sensor memory's entries written since the previous tick: one per
// millisecond in a circular memory of 16384, bit 0 set while the sensor's
// defect was present. Each tick reads the current address directly, then,
// in one transaction of its own, every entry after the last one read up to
// it (100 on time; at most the memory less one when a tick is very late),
// oldest first. After a registration the first tick takes the newest 100;
// the start of another test of the instance changes nothing.
// Runs on the tick thread only.
#pragma once

#include <cstdint>

#include "engine/measure/Sample.h"

class CUsbArea;

class CApsSample : public CAbstractUint8ArraySample {
public:
    static const uint32_t kMemoryEntries = 16384;
    static const uint32_t kEntriesPerTick = 100;

    CApsSample(CSampleManager* manager, CUsbArea* usbArea, CPort16* address, CPort8* data, CPort16* current);

    void Init(bool readNow) override;
    void Sample() override;

    // The entries of the last tick: Read(0) the oldest, Read(getCount() - 1) the newest.
    uint32_t getCount() const { return m_nCount; }

private:
    CUsbArea* m_pUsbArea;
    CPort16* m_pAddress;
    CPort8* m_pData;
    CPort16* m_pCurrent;
    uint32_t m_nCount;
    uint32_t m_nLast;  // the entry read last, below kMemoryEntries
    bool m_bHasLast;
};
