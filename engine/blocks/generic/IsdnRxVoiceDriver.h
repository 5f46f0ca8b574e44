// Reads the received voice channel out of the module's 2048-byte voice ring.
// The hardware writes the channel's bytes at its write address; the driver
// follows with its own read position. Every register access is a direct
// transaction of its own, so the driver runs on a thread of its own (the
// voice sample's), never inside the tick's batches.
#pragma once

#include <cstdint>

#include "engine/measure/VoiceDrivers.h"

class CPort8;
class CPort16;

class CIsdnRxVoiceDriver : public CAbstractRxVoiceDriver {
public:
    static constexpr uint32_t kRingSize = 2048;

    // writeAddress: the ring's write address (read); readAddress: the ring's
    // read address (written); autoIncrement and resetWriteAddress: the
    // control bits; data: the byte at the read address (each read moves on).
    CIsdnRxVoiceDriver(CPort16* writeAddress, CPort16* readAddress, CPort8* autoIncrement, CPort8* resetWriteAddress,
                       CPort8* data);
    ~CIsdnRxVoiceDriver() override;

    // Holds the ring's write address at 0, reads from 0 with auto-increment;
    // the read position is 0. The first Read then lets the ring run.
    void Initialise() override;
    // Copies up to maximum new bytes; waits up to about one second for some
    // and returns 0 ("CIsdnRxVoiceDriver timeout") when none came.
    uint32_t Read(uint8_t* buffer, uint32_t maximum) override;

private:
    uint32_t ReadWriteAddress(uint32_t* first, uint32_t* second);

    CPort16* m_pWriteAddress;
    CPort16* m_pReadAddress;
    CPort8* m_pAutoIncrement;
    CPort8* m_pResetWriteAddress;
    CPort8* m_pData;
    uint32_t m_nLastAddr;  // the read position
    bool m_bStarted;
};
