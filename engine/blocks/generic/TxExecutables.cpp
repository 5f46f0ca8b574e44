/*
 * Translates committed transmitter and receiver settings into driver writes. Each executable
 * registers on its inputs in its constructor, and its Execute reads them again, works out the
 * setting and returns true, whether or not a driver was written. The pulse shape becomes one code,
 * the jitter clocks come from a table of driver operations, and the external clock input is
 * switched by port and then by source.
 */
#include "engine/blocks/generic/TxExecutables.h"

#include "engine/blocks/generic/ClockDrivers.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxValues.h"
#include "engine/blocks/generic/PllDriver.h"
#include "engine/blocks/generic/TermDriver.h"
#include "engine/blocks/generic/VcxoPllDriver.h"
#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"

// In all three classes m_registration is the last member, so it is constructed after the pointers
// Execute needs and destroyed before them. Keep it last when adding members.
CTxPdhPulseExecutable::CTxPdhPulseExecutable(CEnumParameter* hiRate, CEnumParameter* ds3Level, CBoolParameter* stm0,
                                             CEnumParameter* stm0Level, CBoolParameter* balancedLine,
                                             CUint8Driver* driver)
    : m_pHiRate(hiRate), m_pDs3Level(ds3Level), m_pStm0(stm0), m_pStm0Level(stm0Level), m_pBalancedLine(balancedLine),
      m_pDriver(driver), m_registration(this, {hiRate, ds3Level, stm0, stm0Level, balancedLine})
{
    setName("CTxPdhPulseExecutable");
}

bool CTxPdhPulseExecutable::Execute()
{
    // Code 0 stays for any combination without a case below, including a 45M signal with an
    // unlisted level.
    uint8_t code = 0;
    // STM-0 takes precedence: while its flag is set, the high rate, the DS3 level and the balanced
    // flag have no effect.
    if (m_pStm0->Read(0)) {
        code = m_pStm0Level->Read(0) == TX_LEVEL_HI ? 9 : 10;
    } else {
        switch (m_pHiRate->Read(0)) {
        // Only 2M depends on the balanced flag; the other rates ignore it.
        case HI_2M: code = m_pBalancedLine->Read(0) ? 1 : 2; break;
        case HI_34M: code = 4; break;
        case HI_8M: code = 3; break;
        case HI_45M:
            switch (m_pDs3Level->Read(0)) {
            case DS3_LEVEL_HI: code = 5; break;
            case DS3_LEVEL_DSX: code = 6; break;
            case DS3_LEVEL_DSX450: code = 7; break;
            case DS3_LEVEL_DSX900: code = 8; break;
            default: break;
            }
            break;
        default: break;  // 140M, 1M5
        }
    }
    m_pDriver->Set(code);
    return true;
}

CJitterPllExecutable::CJitterPllExecutable(CBoolParameter* wander, CBoolParameter* rxPdhLine, CEnumParameter* rxHiRate,
                                           CJitterPllDriver* jitterPll, CMeasClockDriver* measClock)
    : m_pWander(wander), m_pRxPdhLine(rxPdhLine), m_pRxHiRate(rxHiRate), m_pJitterPll(jitterPll),
      m_pMeasClock(measClock), m_registration(this, {wander, rxPdhLine, rxHiRate})
{
    setName("CJitterPllExecutable");
}

bool CJitterPllExecutable::Execute()
{
    // What the receiver measures: wander or jitter, and the PDH high rate or
    // (kSdh) any other line.
    constexpr int32_t kSdh = -1;
    // One row pairs a measurement with the operation to call on each of the two drivers, so the
    // jitter PLL and the measurement clock are set together or not at all.
    struct SSetting {
        bool wander;
        int32_t hiRate;
        void (CJitterPllDriver::*jitterPll)();
        void (CMeasClockDriver::*measClock)();
    };
    // Each pair of wander flag and rate occurs once, so row order does not matter. A new rate
    // needs a row for wander and another for jitter, or that mode leaves both drivers as they
    // were.
    static const SSetting kSettings[] = {
        {true, HI_2M, &CJitterPllDriver::SetAdcWander, &CMeasClockDriver::SetPdhE1Wander},
        {true, HI_34M, &CJitterPllDriver::Set34mWander, &CMeasClockDriver::SetSdhJitterAndWander},
        {true, HI_1M5, &CJitterPllDriver::SetAdcWander, &CMeasClockDriver::SetPdhDs1Wander},
        {true, HI_45M, &CJitterPllDriver::Set45mWander, &CMeasClockDriver::SetSdhJitterAndWander},
        {true, kSdh, &CJitterPllDriver::SetSdhWander, &CMeasClockDriver::SetSdhJitterAndWander},
        {false, HI_2M, &CJitterPllDriver::SetAdcJitter, &CMeasClockDriver::SetAdcJitter},
        {false, HI_34M, &CJitterPllDriver::SetPdhUnbalJitter, &CMeasClockDriver::SetPdhUnbalJitter},
        {false, HI_1M5, &CJitterPllDriver::SetAdcJitter, &CMeasClockDriver::SetAdcJitter},
        {false, HI_45M, &CJitterPllDriver::SetPdhUnbalJitter, &CMeasClockDriver::SetPdhUnbalJitter},
        {false, kSdh, &CJitterPllDriver::SetSdhJitter, &CMeasClockDriver::SetSdhJitterAndWander},
    };
    const bool wander = m_pWander->Read(0);
    // The high rate counts only on a PDH line. Otherwise kSdh stands in for it, which relies on no
    // high rate having the value -1.
    const int32_t hiRate = m_pRxPdhLine->Read(0) ? m_pRxHiRate->Read(0) : kSdh;
    // 140M and 8M have no row: nothing is written.
    for (const SSetting& s : kSettings) {
        // For example, wander on a 45M PDH line selects Set45mWander and SetSdhJitterAndWander;
        // the same line with wander off selects SetPdhUnbalJitter on both drivers.
        if (s.wander == wander && s.hiRate == hiRate) {
            (m_pJitterPll->*s.jitterPll)();
            (m_pMeasClock->*s.measClock)();
            break;
        }
    }
    return true;
}

CExtClkExecutable::CExtClkExecutable(CBoolParameter* wander, CEnumParameter* port, CEnumParameter* source,
                                     CVcxoPllDriver* vcxo, CUint8Driver* unbalMute, CUint8Driver* unbalAmpDis,
                                     CUint8Driver* electricalAmpDis, CUint8Driver* unbalAmp2Dis,
                                     CUint8Driver* balancedInput, CTermDriver* unbalTerm, CTermDriver* balTerm,
                                     CSampleClockDriver* refClock, CUint8Driver* lineCode, CUint8Driver* ami2m,
                                     CUint8Driver* clockRecovery)
    : m_pWander(wander), m_pPort(port), m_pSource(source), m_pVcxo(vcxo), m_pUnbalMute(unbalMute),
      m_pUnbalAmpDis(unbalAmpDis), m_pElectricalAmpDis(electricalAmpDis), m_pUnbalAmp2Dis(unbalAmp2Dis),
      m_pBalancedInput(balancedInput), m_pUnbalTerm(unbalTerm), m_pBalTerm(balTerm), m_pRefClock(refClock),
      m_pLineCode(lineCode), m_pAmi2m(ami2m), m_pClockRecovery(clockRecovery),
      m_registration(this, {wander, port, source})
{
    setName("CExtClkExecutable");
}

bool CExtClkExecutable::Execute()
{
    // Without wander the input is only muted and its electrical amplifier disabled. The other
    // drivers are left alone, and the port and source are not read; when wander returns, the path
    // is set up again from both.
    if (!m_pWander->Read(0)) {
        m_pUnbalMute->Set(true);
        m_pElectricalAmpDis->Set(true);
        return true;
    }
    m_pUnbalMute->Set(false);
    m_pElectricalAmpDis->Set(false);
    // Each port's function first switches off the other port's path, so a change of port needs no
    // separate teardown.
    switch (m_pPort->Read(0)) {
    case CLK_PORT_UNBAL: Unbalanced(m_pSource->Read(0)); break;
    case CLK_PORT_BAL: Balanced(m_pSource->Read(0)); break;
    default: break;
    }
    return true;
}

void CExtClkExecutable::Unbalanced(int32_t source)
{
    // These two writes come before the source is looked at, so they hold for every source on this
    // port.
    m_pBalancedInput->Set(false);
    m_pBalTerm->Set(TERM_EXT_CLOCK, false);
    switch (source) {
    case CLK_EXT_1M5:
    case CLK_EXT_2M:
        // The two clock sources differ only in the VCXO reference. Both use the second amplifier
        // in place of the first and request the termination.
        if (source == CLK_EXT_1M5)
            m_pVcxo->SetExt1m5Unbal();
        else
            m_pVcxo->SetExt2mUnbal();
        m_pUnbalAmpDis->Set(true);
        m_pUnbalAmp2Dis->Set(false);
        m_pUnbalTerm->Set(TERM_EXT_CLOCK, true);
        break;
    // A data signal reverses the amplifier choice and drops the termination request. It also needs
    // the reference clock, AMI and clock recovery settings, which the clock sources on this port
    // do not touch.
    case CLK_EXT_2M_DATA:
        m_pVcxo->SetExtE1();
        m_pUnbalAmpDis->Set(false);
        m_pUnbalAmp2Dis->Set(true);
        m_pUnbalTerm->Set(TERM_EXT_CLOCK, false);
        m_pRefClock->SetE1();
        m_pAmi2m->Set(true);
        m_pClockRecovery->Set(false);
        break;
    default: break;  // 1M5:DATA only on the balanced input
    }
}

void CExtClkExecutable::Balanced(int32_t source)
{
    // Both unbalanced amplifiers are disabled and the unbalanced termination request is withdrawn
    // before the balanced input is set up, undoing whatever Unbalanced left behind.
    m_pUnbalTerm->Set(TERM_EXT_CLOCK, false);
    m_pUnbalAmpDis->Set(true);
    m_pUnbalAmp2Dis->Set(true);
    m_pBalancedInput->Set(true);
    // Two choices combine here. The rate picks the reference clock and the AMI setting: DS1 with
    // false for 1M5, E1 with true for 2M. The kind of signal picks termination and clock recovery:
    // both true for a clock, both false for data.
    switch (source) {
    case CLK_EXT_1M5:
        m_pVcxo->SetExt1m5Bal();
        m_pBalTerm->Set(TERM_EXT_CLOCK, true);
        m_pRefClock->SetDs1();
        // The line code is written for the two clock sources only; the data sources leave it as it
        // is.
        m_pLineCode->Set(static_cast<uint8_t>(0));
        m_pAmi2m->Set(false);
        m_pClockRecovery->Set(true);
        break;
    case CLK_EXT_2M:
        m_pVcxo->SetExt2mBal();
        m_pBalTerm->Set(TERM_EXT_CLOCK, true);
        m_pRefClock->SetE1();
        m_pLineCode->Set(static_cast<uint8_t>(0));
        m_pAmi2m->Set(true);
        m_pClockRecovery->Set(true);
        break;
    case CLK_EXT_1M5_DATA:
        m_pVcxo->SetExtDs1();
        m_pBalTerm->Set(TERM_EXT_CLOCK, false);
        m_pRefClock->SetDs1();
        m_pAmi2m->Set(false);
        m_pClockRecovery->Set(false);
        break;
    case CLK_EXT_2M_DATA:
        m_pVcxo->SetExtE1();
        m_pBalTerm->Set(TERM_EXT_CLOCK, false);
        m_pRefClock->SetE1();
        m_pAmi2m->Set(true);
        m_pClockRecovery->Set(false);
        break;
    default: break;
    }
}
