// The high-speed transceivers: the receive/transmit GXB block (power and
// resets together) and the jitter receiver's transceiver (a reset pulse
// repeated until it reports ready).
#pragma once

class CPort8;

class CGxbDriver {
public:
    // power down, PLL power down, calibration power down, receive analogue
    // reset, receive digital reset, transmit digital reset, transmit force idle
    CGxbDriver(CPort8* powerDown, CPort8* pllPowerDown, CPort8* calPowerDown, CPort8* rxAnalogueReset,
               CPort8* rxDigitalReset, CPort8* txDigitalReset, CPort8* txForceIdle);
    virtual ~CGxbDriver() = default;
    CGxbDriver(const CGxbDriver&) = delete;
    CGxbDriver& operator=(const CGxbDriver&) = delete;

    // True powers up and releases every reset (0 to all seven ports, in
    // constructor order); false powers down and holds every reset (1).
    virtual void Set(bool on);

private:
    static constexpr int kPorts = 7;
    CPort8* m_ppPorts[kPorts];
};

class CJitterRxGxbDriver {
public:
    // Pulses issued after the first before the reset gives up.
    static constexpr int kMaxRepeats = 10;
    static constexpr unsigned long kSettleMs = 10;

    CJitterRxGxbDriver(CPort8* digitalReset, CPort8* analogueReset, CPort8* ready);
    virtual ~CJitterRxGxbDriver() = default;
    CJitterRxGxbDriver(const CJitterRxGxbDriver&) = delete;
    CJitterRxGxbDriver& operator=(const CJitterRxGxbDriver&) = delete;

    // Pulse (both resets up, both down), one read of the ready port, 10 ms;
    // repeated while the ready port then reads non-zero, at most 11 pulses
    // in all; the outcome is not reported.
    virtual void Reset();

private:
    void Pulse();

    CPort8* m_pDigitalReset;
    CPort8* m_pAnalogueReset;
    CPort8* m_pReady;
};
