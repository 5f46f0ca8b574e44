/*
 * Turns parameter values into driver writes for the trace, overhead, optics and transmit clock.
 * The constructors register on the parameters involved, and Execute works out its output from
 * their present values, so it need not know which one changed. Alarm indicators and modifiers act
 * on the way to the driver and leave the parameters as they are; the executables that use them
 * hold m_lock meanwhile. The clock executable also compares with its last settings, so that a call
 * without a change leaves the PLL alone.
 */
#include "engine/blocks/section/SohTxExecs.h"

#include <mutex>

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxValues.h"
#include "engine/blocks/generic/PllDriver.h"
#include "engine/blocks/generic/System1ppsDriver.h"
#include "engine/blocks/generic/VcxoPllDriver.h"
#include "engine/blocks/section/Crc7.h"
#include "engine/blocks/section/OpticsDriver.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/core/AlarmModifiers.h"
#include "engine/core/Parameter.h"

// ---- J0 trace

CSohTraceExec::CSohTraceExec(CAbstractUint8ArrayDriver* driver, CUint8ArrayParameter* trace16, CUint8Parameter* trace1,
                             CEnumParameter* length, CBoolParameter* traceThru, CBoolParameter* payloadThru,
                             uint16_t thruBase, CBoolParameter* enable)
    : m_pDriver(driver), m_pTrace16(trace16), m_pTrace1(trace1), m_pLength(length), m_pTraceThru(traceThru),
      m_pPayloadThru(payloadThru), m_nThruBase(thruBase), m_pEnable(enable),
      m_registration(this, {trace16, trace1, length, traceThru, payloadThru, enable})
{
    setName("CSohTraceExec");
}

bool CSohTraceExec::Execute()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    if (!m_pEnable->Read(0))
        return true;
    const bool corrupt = AnyIndicatorOn();
    // Both switches must be on for the trace to go to the thru copy; with either one off it goes
    // to the copy at offset 0.
    const bool thru = m_pTraceThru->Read(0) && m_pPayloadThru->Read(0);
    const uint32_t base = thru ? m_nThruBase : 0;
    if (m_pLength->Read(0) == RS_LEN_1BYTE) {
        const uint8_t byte = m_pTrace1->Read(0);
        // The passed-through copy is never corrupted.
        const uint8_t sent = !thru && corrupt ? static_cast<uint8_t>(~byte) : byte;
        // A one-byte trace has no frame, so the same byte fills the whole trace memory.
        for (uint32_t i = 0; i < kTraceRamBytes; ++i)
            m_pDriver->Set(base + i, sent);
        return true;
    }
    uint8_t frame[CCrc7Calc::kFrameBytes];
    CCrc7Calc::MakeFrame(m_pTrace16, frame);
    // This comes after MakeFrame, so the other bytes remain those computed for the true first
    // byte.
    if (corrupt)
        frame[0] = static_cast<uint8_t>(~frame[0]);
    // The frame is repeated until the memory is full. kTraceRamBytes must be a multiple of
    // kFrameBytes, or the last copy would run past the end.
    for (uint32_t start = 0; start < kTraceRamBytes; start += CCrc7Calc::kFrameBytes)
        m_pDriver->Set(frame, CCrc7Calc::kFrameBytes, base + start);
    return true;
}

// ---- Section overhead

CSohExecutable::CSohExecutable(CUint8MultiArrayParameter* soh, CBoolParameter* thruMode, CBoolMultiArrayParameter* thru,
                               CAbstractUint8ArrayDriver* driver, uint16_t thruBase, CBoolParameter* enable)
    : CUint8MultiArrayWithAlarmsExecutable(soh, driver, enable), m_pThruMode(thruMode), m_pThru(thru),
      m_nThruBase(thruBase), m_registration(this, {thruMode, thru})
{
    setName("CSohExecutable");
}

bool CSohExecutable::Execute()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    if (!IsEnabled())
        return true;
    const bool thruMode = m_pThruMode->Read(0);
    const uint32_t rows = m_pParameter->getRows();
    const uint32_t columns = m_pParameter->getColumns();
    for (uint32_t r = 0; r < rows; ++r) {
        for (uint32_t c = 0; c < columns; ++c) {
            uint8_t value = m_pParameter->Read(r, c, 0);
            // The modifiers run in list order, each on the result of the one before, so their
            // order can matter when two change the same byte.
            for (CMultiArrayModifier* modifier : m_modifiers)
                value = modifier->Modify(r, c, value);
            uint32_t index = r * columns + c;
            // The OR works as an addition only while m_nThruBase shares no bits with an index.
            // With a base of 512, row 4, column 3 of 9 columns goes from 39 to 551. A byte is
            // written to one of the two copies, not to both.
            if (thruMode && m_pThru->Read(r, c, 0))
                index |= m_nThruBase;
            m_pDriver->Set(index, value);
        }
    }
    return true;
}

// ---- Laser and optical module

CTxOpticsExec::CTxOpticsExec(COpticsDriver* driver, CBoolParameter* opticalPelk, CBoolParameter* opticsOn,
                             CBoolParameter* overridePelk)
    : m_pDriver(driver), m_pOpticalPelk(opticalPelk), m_pOpticsOn(opticsOn), m_pOverridePelk(overridePelk),
      m_registration(this, {opticalPelk, opticsOn, overridePelk})
{
    setName("CTxOpticsExec");
}

bool CTxOpticsExec::Execute()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    const bool alarm = AnyIndicatorOn();
    // The override turns the laser on even during an alarm or with the optics off. Without it, all
    // three other conditions must hold.
    const bool laser = m_pOverridePelk->Read(0) || (m_pOpticalPelk->Read(0) && m_pOpticsOn->Read(0) && !alarm);
    m_pDriver->SetTx(laser);
    return true;
}

COpticsExec::COpticsExec(COpticsDriver* driver, CBoolParameter* txOptical, CBoolParameter* rxOptical)
    : m_pDriver(driver), m_pTxOptical(txOptical), m_pRxOptical(rxOptical), m_registration(this, {txOptical, rxOptical})
{
    setName("COpticsExec");
}

bool COpticsExec::Execute()
{
    // Transmitter and receiver share this switch, so one optical direction is enough to keep the
    // optics on.
    m_pDriver->SetOptics(m_pTxOptical->Read(0) || m_pRxOptical->Read(0));
    return true;
}

// ---- Transmit clock

CSdhClockExec::CSdhClockExec(CPllDriver* pll, CVcxoPllDriver* vcxo, CSystem1ppsDriver* system1pps,
                             CBoolParameter* sdhLine, CBoolParameter* wander, CEnumParameter* clkSrc,
                             CEnumParameter* txRate, CEnumParameter* rxPortType)
    : m_pPll(pll), m_pVcxo(vcxo), m_pSystem1pps(system1pps), m_pSdhLine(sdhLine), m_pWander(wander), m_pClkSrc(clkSrc),
      m_pTxRate(txRate), m_pRxPortType(rxPortType), m_registration(this, {sdhLine, wander, clkSrc, txRate, rxPortType})
{
    setName("CSdhClockExec");
}

void CSdhClockExec::SelectRxReference()
{
    const bool optical = m_pRxPortType->Read(0) == PORT_OPT;
    // The transmit rate can stand for the received one because CSdhClockRule refuses RX when the
    // two differ. The port type matters for STM-0 and STM-1; the other two rates have just an
    // optical input here.
    switch (m_pTxRate->Read(0)) {
    case SDH_STM1: optical ? m_pVcxo->SetFromRxStm1o() : m_pVcxo->SetFromRxStm1e(); break;
    case SDH_STM4: m_pVcxo->SetFromRxStm4o(); break;
    case SDH_STM16: m_pVcxo->SetFromRxStm16o(); break;
    case SDH_STM0: optical ? m_pVcxo->SetFromRxStm0o() : m_pVcxo->SetFromRxStm0e(); break;
    default: break;
    }
}

bool CSdhClockExec::Execute()
{
    // During wander generation, or when the line is not SDH, this executable leaves the clock
    // devices alone.
    const bool drives = m_pSdhLine->Read(0) && !m_pWander->Read(0);
    const int32_t source = m_pClkSrc->Read(0);
    const std::vector<double> settings = {static_cast<double>(source), static_cast<double>(m_pTxRate->Read(0)),
                                          static_cast<double>(m_pRxPortType->Read(0))};
    // Unchanged comes first so that it is called even when this executable does not drive the
    // clock. It then gets an empty list, which differs from any three settings, so the clock is
    // set again on return even if source, rate and port are the same.
    if (m_applied.Unchanged(drives ? settings : std::vector<double>{}) || !drives)
        return true;
    // The PLL's clock types differ from the source values for EXT and OFF.
    switch (source) {
    case CLK_SRC_INT: m_pPll->SetSdh(PLL_CLOCK_INT); break;
    case CLK_SRC_EXT: m_pPll->SetSdh(PLL_CLOCK_EXT); break;
    case CLK_SRC_RX:
        // The reference is chosen before the PLL is switched to it, so the PLL does not start on
        // the input of an earlier rate or port.
        SelectRxReference();
        m_pPll->SetSdh(PLL_CLOCK_RX);
        break;
    case CLK_SRC_OFF: m_pPll->SetSdh(PLL_CLOCK_OFFSET); break;
    case CLK_SRC_SYS_1PPS:
        // The same order as for RX: the 1PPS source and the VCXO are set up first and the PLL is
        // switched last.
        m_pSystem1pps->SetSdh();
        m_pVcxo->SetSystem1pps();
        m_pPll->SetSdh(PLL_CLOCK_SYS_1PPS);
        break;
    default: break;
    }
    return true;
}
