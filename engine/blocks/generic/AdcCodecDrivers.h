// The two serially programmed chips of the receive side: the measurement ADC
// and the audio codec. A register write is a handshake on four ports
// (address, data, start, and a status port) held under the register link's
// global lock from the address write until the start bit is cleared.
#pragma once

#include <cstdint>

class CPort8;

class CHandshakeDriver {
public:
    CHandshakeDriver(CPort8* address, CPort8* data, CPort8* start, CPort8* status);

protected:
    // The lock, then the address, the data and the start bit.
    void Begin(uint8_t reg, uint8_t value);
    // The start bit cleared, then the lock released.
    void End();

    CPort8* m_pAddress;
    CPort8* m_pData;
    CPort8* m_pStart;
    CPort8* m_pStatus;  // the ADC's in-progress flag, the codec's complete flag
};

class CAdcDriver : public CHandshakeDriver {
public:
    // Polls of the in-progress flag before a write gives up waiting.
    static constexpr int kMaxPolls = 20;

    using CHandshakeDriver::CHandshakeDriver;

    // The in-progress flag is read until it reads 0, at most kMaxPolls times
    // (a flag stuck at 1 is not reported), between start and end.
    void Write(uint8_t reg, uint8_t value);
    // The bring-up's register settings.
    void Configure();
};

class CCodecDriver : public CHandshakeDriver {
public:
    // The codec's time to take one register.
    static constexpr unsigned long kWriteMs = 10;

    using CHandshakeDriver::CHandshakeDriver;

    // One read of the complete flag (not used) and a 10 ms wait between
    // start and end.
    void Write(uint8_t reg, uint8_t value);
    // The codec's settings for the VF channel: seven writes, about 70 ms.
    void Configure();
};
