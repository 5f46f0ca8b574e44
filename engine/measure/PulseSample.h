// A pulse shape captured by the hardware and read point by point.
//
// After Init the first pass sends the capture's start pulse; the next pass
// reads the whole shape in one transaction of its own (an address write and
// a data read per point), in its processing step, outside the tick's
// batches; then the capture stays complete until the next Init. Runs on the
// tick thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/measure/Sample.h"

class CUsbArea;

class CPulseSample : public CSample {
public:
    CPulseSample(CSampleManager* manager, CUsbArea* usbArea, CPort16* address, CPort16* data, CPort8* start,
                 uint32_t size);

    void Init(bool readNow) override;
    void Sample() override;

    bool SampleComplete() const { return m_nPointsRead == m_nSize; }
    uint32_t GetSize() const { return m_nSize; }
    // One point; 0 outside the capture.
    uint16_t Read(uint32_t index) const { return index < m_nSize ? m_pBuffer[index] : 0; }

private:
    std::unique_ptr<uint16_t[]> m_pBuffer;
    uint32_t m_nSize;
    CPort16* m_pAddress;
    CPort16* m_pData;
    CPort8* m_pStart;
    uint32_t m_nPointsRead;
    bool m_bStarted;
    CUsbArea* m_pUsbArea;
};
