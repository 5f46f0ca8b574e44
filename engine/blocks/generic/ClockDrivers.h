// The receive side's clocks: the tick-source select and the three clock
// synthesisers (sample clock, reference clock, measurement clock), each
// programmed with a whole 23-register image.
#pragma once

#include <cstdint>

class CPort8;

constexpr uint8_t kClockImageRegisters = 23;

// The images, registers 0 to 22 (ClockImages.def).
#define CLOCK_IMAGE(Name, ...) extern const uint8_t Name[kClockImageRegisters];
#include "engine/blocks/generic/ClockImages.def"
#undef CLOCK_IMAGE

class CTickSrcDriver {
public:
    explicit CTickSrcDriver(CPort8* port);
    // The hardware tick from the internal clock (0) or the transmit clock (1).
    void SetInternal();
    void SetTx();

private:
    CPort8* m_pPort;
};

// Three ports of one synthesiser chip: address, write data, init strobe.
// Programming writes each register's address and byte in turn, then the
// strobe 1, ends the batch (so that the image reaches the chip first) and
// writes the strobe 0.
class CClockSynthDriver {
public:
    CClockSynthDriver(CPort8* address, CPort8* writeData, CPort8* init);
    virtual ~CClockSynthDriver() = default;
    CClockSynthDriver(const CClockSynthDriver&) = delete;
    CClockSynthDriver& operator=(const CClockSynthDriver&) = delete;

protected:
    void Program(const uint8_t* values, uint8_t count);

private:
    CPort8* m_pAddress;
    CPort8* m_pWriteData;
    CPort8* m_pInit;
};

class CSampleClockDriver : public CClockSynthDriver {
public:
    using CClockSynthDriver::CClockSynthDriver;

    virtual void SetDs1();
    virtual void SetDs3();
    virtual void SetE1();
    virtual void SetE3();
    virtual void SetSdh();
    void SetSampleClock(const uint8_t* values, uint8_t count) { Program(values, count); }
};

class CMeasClockDriver : public CClockSynthDriver {
public:
    using CClockSynthDriver::CClockSynthDriver;

    virtual void SetAdcJitter();
    virtual void SetPdhE1Wander();
    virtual void SetPdhDs1Wander();
    virtual void SetPdhUnbalJitter();
    virtual void SetSdhJitterAndWander();
    void SetMeasClock(const uint8_t* values, uint8_t count) { Program(values, count); }
};
