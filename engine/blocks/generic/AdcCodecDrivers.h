// The two serially programmed chips of the receive side: the measurement ADC
// and the audio codec. A register write is a handshake on four ports
// (address, data, start, and a status port) held under the register link's
// global lock from the address write until the start bit is cleared.
#pragma once

#include <cstdint>

class CPort8;

class CAdcDriver {
public:
    // Polls of the in-progress flag before a write gives up waiting.
    static constexpr int kMaxPolls = 20;

    CAdcDriver(CPort8* address, CPort8* data, CPort8* start, CPort8* inProgress);

    // Address, data, start 1; then the in-progress flag is read until it
    // reads 0, at most kMaxPolls times (a flag stuck at 1 is not reported);
    // start 0.
    void Write(uint8_t reg, uint8_t value);
    // The bring-up's register settings.
    void Configure();

private:
    CPort8* m_pAddress;
    CPort8* m_pData;
    CPort8* m_pStart;
    CPort8* m_pInProgress;
};

class CCodecDriver {
public:
    // The codec's time to take one register.
    static constexpr unsigned long kWriteMs = 10;

    CCodecDriver(CPort8* address, CPort8* data, CPort8* start, CPort8* complete);

    // Address, data, start 1; one read of the complete flag (not used), a
    // 10 ms wait; start 0.
    void Write(uint8_t reg, uint8_t value);
    // The codec's settings for the VF channel: seven writes, about 70 ms.
    void Configure();

private:
    CPort8* m_pAddress;
    CPort8* m_pData;
    CPort8* m_pStart;
    CPort8* m_pComplete;
};
