/*
 * Sends trace sections, the FTFL message and the transmit clock choice to the hardware. The trace
 * and FTFL runs return early while their validity flag is clear, leaving what was written before;
 * otherwise they send their bytes in ascending index order through an array driver. The clock run
 * instead remembers what it applied last and skips a repeat.
 */
#include "engine/blocks/otn/OtnTxExecClasses.h"

#include <mutex>

#include "engine/blocks/generic/GenTxValues.h"
#include "engine/blocks/generic/PllDriver.h"
#include "engine/blocks/generic/System1ppsDriver.h"
#include "engine/blocks/generic/VcxoPllDriver.h"
#include "engine/core/DriverInterfaces.h"
#include "engine/core/Parameter.h"

COtnTraceExec::COtnTraceExec(CAbstractUint8ArrayDriver* driver, CUint8ArrayParameter* trace, CBoolParameter* validity,
                             bool leadingZero)
    : m_pDriver(driver), m_pTrace(trace), m_pValidity(validity), m_bLeadingZero(leadingZero),
      m_registration(this, {trace, validity})
{
    setName("COtnTraceExec");
}

bool COtnTraceExec::Execute()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    if (!m_pValidity->Read(0))
        return true;
    // Read once before the loop, so that a section goes out in one polarity: with an indicator on,
    // 0x51 is sent as 0xAE.
    const uint8_t invert = AnyIndicatorOn() ? 0xFF : 0x00;
    uint32_t index = 0;
    // With the leading zero, trace byte j goes to index j + 1, so a 15-byte identifier fills
    // indexes 0 to 15.
    if (m_bLeadingZero)
        m_pDriver->Set(index++, 0);
    for (uint32_t j = 0; j < m_pTrace->getLen(); ++j)
        m_pDriver->Set(index++, static_cast<uint8_t>(m_pTrace->Read(j, 0) ^ invert));
    return true;
}

COtnFtflExec::COtnFtflExec(CAbstractUint8ArrayDriver* driver, CUint8Parameter* forwardInd,
                           CUint8ArrayParameter* forwardUser, CUint8Parameter* backwardInd,
                           CUint8ArrayParameter* backwardUser, CBoolParameter* validity)
    : m_pDriver(driver), m_pForwardInd(forwardInd), m_pForwardUser(forwardUser), m_pBackwardInd(backwardInd),
      m_pBackwardUser(backwardUser), m_pValidity(validity),
      m_registration(this, {forwardInd, forwardUser, backwardInd, backwardUser, validity})
{
    setName("COtnFtflExec");
}

bool COtnFtflExec::Execute()
{
    if (!m_pValidity->Read(0))
        return true;
    WriteField(0, m_pForwardInd, m_pForwardUser);
    WriteField(kFieldBytes, m_pBackwardInd, m_pBackwardUser);
    return true;
}

void COtnFtflExec::WriteField(uint32_t start, CUint8Parameter* indication, CUint8ArrayParameter* user)
{
    m_pDriver->Set(start, indication->Read(0));
    // j runs from 0 to 126, so the backward field ends at 128 + 1 + 126 = 255. Positions past the
    // end of the user array are sent as 0, so nothing of a longer earlier text remains.
    for (uint32_t j = 0; j + 1 < kFieldBytes; ++j)
        m_pDriver->Set(start + 1 + j, j < user->getLen() ? user->Read(j, 0) : 0);
}

COtnClockExec::COtnClockExec(CPllDriver* pll, CVcxoPllDriver* vcxo, CSystem1ppsDriver* system1pps,
                             CBoolParameter* otnLine, CBoolParameter* wander, CEnumParameter* clockSource)
    : m_pPll(pll), m_pVcxo(vcxo), m_pSystem1pps(system1pps), m_pOtnLine(otnLine), m_pWander(wander),
      m_pClockSource(clockSource), m_registration(this, {otnLine, wander, clockSource})
{
    setName("COtnClockExec");
}

bool COtnClockExec::Execute()
{
    // A run on the source applied last writes nothing and waits for no lock.
    const bool drives = m_pOtnLine->Read(0) && !m_pWander->Read(0);
    const int32_t source = m_pClockSource->Read(0);
    // Unchanged is evaluated before drives, so a run that does not drive still records the empty
    // set. The next run that drives then differs from it and writes the PLL again, even for the
    // same source.
    if (m_applied.Unchanged(drives ? std::vector<double>{1, static_cast<double>(source)} : std::vector<double>{}) ||
        !drives)
        return true;
    switch (source) {
    case CLK_SRC_INT: m_pPll->SetOtn1(PLL_CLOCK_INT); break;
    case CLK_SRC_EXT: m_pPll->SetOtn1(PLL_CLOCK_EXT); break;
    case CLK_SRC_RX:
        // The reference comes first, so that the PLL is not switched to the received clock while
        // the VCXO still follows another source.
        m_pVcxo->SetFromRxOtn1();
        m_pPll->SetOtn1(PLL_CLOCK_RX);
        break;
    case CLK_SRC_OFF: m_pPll->SetOtn1(PLL_CLOCK_OFFSET); break;
    case CLK_SRC_SYS_1PPS:
        m_pSystem1pps->SetOtn1();
        m_pVcxo->SetSystem1pps();
        m_pPll->SetOtn1(PLL_CLOCK_SYS_1PPS);
        break;
    default: break;
    }
    return true;
}
