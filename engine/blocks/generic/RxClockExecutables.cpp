#include "engine/blocks/generic/RxClockExecutables.h"

#include "engine/blocks/generic/ClockDrivers.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GxbDrivers.h"
#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"

namespace {

// The receive reference select while OTU-1 is not received.
constexpr uint8_t kRxRefSelNoOtu1 = 2;

// The PDH sampler: enable rate, and clock rate with and without wander.
constexpr uint16_t kEnableRate2m = 8192;
constexpr uint16_t kEnableRate1m5 = 6176;
constexpr uint32_t kClockRate2mWander = 147456;
constexpr uint32_t kClockRate1m5Wander = 148224;
constexpr uint32_t kClockRateNoWander = 149914;

// The register value of each high rate (HI_2M ... HI_8M), -1 for none.
const int16_t kJitterModes[] = {5, 2, -1, 4, 3, -1};
const int16_t kWanderModes[] = {6, 2, -1, 5, 1, -1};
constexpr uint8_t kWanderModeNotPdh = 0;

void WriteByRate(CUint8Driver* driver, const int16_t (&values)[6], int32_t hiRate)
{
    if (hiRate >= 0 && hiRate < 6 && values[hiRate] >= 0)
        driver->Set(static_cast<uint8_t>(values[hiRate]));
}

}  // namespace

CTickSrcExecutable::CTickSrcExecutable(CEnumParameter* clock, CTickSrcDriver* driver)
    : m_pClock(clock), m_pDriver(driver), m_registration(this, {clock})
{
    setName("CTickSrcExecutable");
}

bool CTickSrcExecutable::Execute()
{
    switch (m_pClock->Read(0)) {
    case MEAS_CLK_INT: m_pDriver->SetInternal(); break;
    case MEAS_CLK_TX:
    case MEAS_CLK_EXT: m_pDriver->SetTx(); break;
    default: break;
    }
    return true;
}

CJitterModeExecutable::CJitterModeExecutable(CEnumParameter* hiRate, CUint8Driver* driver)
    : m_pHiRate(hiRate), m_pDriver(driver), m_registration(this, {hiRate})
{
    setName("CJitterModeExecutable");
}

bool CJitterModeExecutable::Execute()
{
    WriteByRate(m_pDriver, kJitterModes, m_pHiRate->Read(0));
    return true;
}

CJitterMgtExec::CJitterMgtExec(CJitterRxGxbDriver* driver, CBoolParameter* enable)
    : m_pDriver(driver), m_pEnable(enable), m_registration(this, {enable})
{
    setName("CJitterMgtExec");
    setPriority(EXEC_PRIORITY_3);
}

bool CJitterMgtExec::Execute()
{
    const bool enable = m_pEnable->Read(0);
    if (!m_applied.Unchanged({enable ? 1.0 : 0.0}) && enable)
        m_pDriver->Reset();
    return true;
}

CWanderModeExecutable::CWanderModeExecutable(CEnumParameter* line, CEnumParameter* hiRate, CUint8Driver* driver)
    : m_pLine(line), m_pHiRate(hiRate), m_pDriver(driver), m_registration(this, {line, hiRate})
{
    setName("CWanderModeExecutable");
}

bool CWanderModeExecutable::Execute()
{
    if (m_pLine->Read(0) != LINE_PDH)
        m_pDriver->Set(kWanderModeNotPdh);
    else
        WriteByRate(m_pDriver, kWanderModes, m_pHiRate->Read(0));
    return true;
}

CPdhSampleExecutable::CPdhSampleExecutable(CEnumParameter* line, CEnumParameter* hiRate, CBoolParameter* wander,
                                           CUint16Driver* enableRate, CUint32Driver* clockRate)
    : m_pLine(line), m_pHiRate(hiRate), m_pWander(wander), m_pEnableRate(enableRate), m_pClockRate(clockRate),
      m_registration(this, {line, hiRate, wander})
{
    setName("CPdhSampleExecutable");
}

bool CPdhSampleExecutable::Execute()
{
    if (m_pLine->Read(0) != LINE_PDH)
        return true;
    const bool wander = m_pWander->Read(0);
    switch (m_pHiRate->Read(0)) {
    case HI_2M:
        m_pEnableRate->Set(kEnableRate2m);
        m_pClockRate->Set(wander ? kClockRate2mWander : kClockRateNoWander);
        break;
    case HI_1M5:
        m_pEnableRate->Set(kEnableRate1m5);
        m_pClockRate->Set(wander ? kClockRate1m5Wander : kClockRateNoWander);
        break;
    default: break;
    }
    return true;
}

CSampleClockExecutable::CSampleClockExecutable(CEnumParameter* line, CEnumParameter* hiRate, CSampleClockDriver* driver)
    : m_pLine(line), m_pHiRate(hiRate), m_pDriver(driver), m_registration(this, {line, hiRate})
{
    setName("CSampleClockExecutable");
}

bool CSampleClockExecutable::Execute()
{
    if (m_pLine->Read(0) != LINE_PDH) {
        m_pDriver->SetSdh();
        return true;
    }
    switch (m_pHiRate->Read(0)) {
    case HI_2M: m_pDriver->SetE1(); break;
    case HI_34M: m_pDriver->SetE3(); break;
    case HI_1M5: m_pDriver->SetDs1(); break;
    case HI_45M:
    case HI_8M: m_pDriver->SetDs3(); break;
    default: break;
    }
    return true;
}

CGxbExec::CGxbExec(CBoolParameter* gxb, CGxbDriver* driver, CBoolParameter* otu1, CUint8Driver* rxRefSel,
                   uint8_t rxValue, CUint8Driver* txRefSel, uint8_t txValue)
    : m_pGxb(gxb), m_pDriver(driver), m_pOtu1(otu1), m_pRxRefSel(rxRefSel), m_nRxValue(rxValue), m_pTxRefSel(txRefSel),
      m_nTxValue(txValue), m_registration(this, {gxb, otu1})
{
    setName("CGxbExec");
}

bool CGxbExec::Execute()
{
    if (!m_pGxb->Read(0)) {
        m_pDriver->Set(false);
        return true;
    }
    m_pDriver->Set(true);
    m_pRxRefSel->Set(m_pOtu1->Read(0) ? m_nRxValue : kRxRefSelNoOtu1);
    m_pTxRefSel->Set(m_nTxValue);
    return true;
}
