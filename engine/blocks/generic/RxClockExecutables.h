// Executables of the receive clocks and the jitter and wander front end:
// tick source, jitter and wander modes, the jitter receiver's transceiver,
// the PDH sampler's rates, the sample-clock synthesiser and the GXB block.
// Rates and lines without a setting of their own write nothing.
#pragma once

#include <cstdint>

#include "engine/core/AppliedValues.h"
#include "engine/core/Executable.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;
class CUint8Driver;
class CUint16Driver;
class CUint32Driver;
class CTickSrcDriver;
class CSampleClockDriver;
class CGxbDriver;
class CJitterRxGxbDriver;

// "INT": the internal tick; "TX:CLK" and "EXT": the transmit clock's.
class CTickSrcExecutable : public CExecutable {
public:
    CTickSrcExecutable(CEnumParameter* clock, CTickSrcDriver* driver);
    bool Execute() override;

private:
    CEnumParameter* m_pClock;
    CTickSrcDriver* m_pDriver;
    CRegistration m_registration;
};

// By high rate: "2M" 5, "34M" 2, "1M5" 4, "45M" 3.
class CJitterModeExecutable : public CExecutable {
public:
    CJitterModeExecutable(CEnumParameter* hiRate, CUint8Driver* driver);
    bool Execute() override;

private:
    CEnumParameter* m_pHiRate;
    CUint8Driver* m_pDriver;
    CRegistration m_registration;
};

// Resets the jitter receiver's transceiver when its measurement is set up
// (not again while it stays set up); runs after every priority-2 executable
// of the transaction.
class CJitterMgtExec : public CExecutable {
public:
    CJitterMgtExec(CJitterRxGxbDriver* driver, CBoolParameter* enable);
    bool Execute() override;

private:
    CJitterRxGxbDriver* m_pDriver;
    CBoolParameter* m_pEnable;
    CAppliedValues m_applied;
    CRegistration m_registration;
};

// Not PDH: 0. PDH by high rate: "2M" 6, "34M" 2, "1M5" 5, "45M" 1.
class CWanderModeExecutable : public CExecutable {
public:
    CWanderModeExecutable(CEnumParameter* line, CEnumParameter* hiRate, CUint8Driver* driver);
    bool Execute() override;

private:
    CEnumParameter* m_pLine;
    CEnumParameter* m_pHiRate;
    CUint8Driver* m_pDriver;
    CRegistration m_registration;
};

// The sampler's enable rate and clock rate of a PDH 2M or 1M5 line; the
// clock rate depends on whether wander is measured.
class CPdhSampleExecutable : public CExecutable {
public:
    CPdhSampleExecutable(CEnumParameter* line, CEnumParameter* hiRate, CBoolParameter* wander,
                         CUint16Driver* enableRate, CUint32Driver* clockRate);
    bool Execute() override;

private:
    CEnumParameter* m_pLine;
    CEnumParameter* m_pHiRate;
    CBoolParameter* m_pWander;
    CUint16Driver* m_pEnableRate;
    CUint32Driver* m_pClockRate;
    CRegistration m_registration;
};

// Not PDH: the SDH image. PDH: "2M" E1, "34M" E3, "1M5" DS1, "45M" and "8M" DS3.
class CSampleClockExecutable : public CExecutable {
public:
    CSampleClockExecutable(CEnumParameter* line, CEnumParameter* hiRate, CSampleClockDriver* driver);
    bool Execute() override;

private:
    CEnumParameter* m_pLine;
    CEnumParameter* m_pHiRate;
    CSampleClockDriver* m_pDriver;
    CRegistration m_registration;
};

// GXB off: powered down. On: powered up, then the receive reference select
// (rxValue with OTU-1, else 2) and the transmit one (txValue).
class CGxbExec : public CExecutable {
public:
    CGxbExec(CBoolParameter* gxb, CGxbDriver* driver, CBoolParameter* otu1, CUint8Driver* rxRefSel, uint8_t rxValue,
             CUint8Driver* txRefSel, uint8_t txValue);
    bool Execute() override;

private:
    CBoolParameter* m_pGxb;
    CGxbDriver* m_pDriver;
    CBoolParameter* m_pOtu1;
    CUint8Driver* m_pRxRefSel;
    uint8_t m_nRxValue;
    CUint8Driver* m_pTxRefSel;
    uint8_t m_nTxValue;
    CRegistration m_registration;
};
