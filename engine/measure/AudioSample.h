// An audio capture of the voice-frequency analysis, streamed 512 points per
// tick so that no tick's batch grows large.
//
// Until the hardware reports the capture complete, every pass rewinds the
// read side and overwrites points 0 to 511; from the pass that first reads
// complete on, each pass adds the next 512 points until the buffer is full.
// Read hands the full buffer over and starts the next capture. Runs on the
// tick thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/measure/Complex.h"
#include "engine/measure/Sample.h"

class CAudioSample : public CSample {
public:
    static constexpr uint32_t kPointsPerTick = 512;

    CAudioSample(CSampleManager* manager, CPort16* data, CPort8* complete, CPort8* resetWrite, CPort8* resetRead,
                 uint32_t size);

    void Init(bool readNow) override;
    void PreRead() override;
    void Gather() override;
    void Sample() override;

    bool SampleComplete() const { return m_nStored == m_nSize; }
    // The filled buffer, now the caller's; a fresh one of zeros takes its
    // place and the next capture starts.
    std::unique_ptr<complex[]> Read();

private:
    void Pulse(CPort8* port);

    std::unique_ptr<complex[]> m_pBuffer;
    uint32_t m_nSize;
    CPort16* m_pData;
    CPort8* m_pComplete;
    CPort8* m_pResetWrite;
    CPort8* m_pResetRead;
    uint32_t m_nStored;
    bool m_bComplete;
    bool m_bStatusQueued;  // this pass's batch holds a read of the status
};
