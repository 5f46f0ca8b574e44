#include "engine/blocks/generic/GenTxAutos.h"

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxValues.h"
#include "engine/core/Parameter.h"

CMonitorAuto::CMonitorAuto(CBoolParameter* forcedMonitor, CEnumParameter* operatingMode, CBoolParameter* monitor)
    : CAuto(monitor), m_pForcedMonitor(forcedMonitor), m_pOperatingMode(operatingMode), m_pMonitor(monitor),
      m_registration(this, {forcedMonitor, operatingMode})
{
}

void CMonitorAuto::Calculate(uint8_t group)
{
    const bool monitor = m_pOperatingMode->ReadNew(group) != WEXA_NORMAL && m_pForcedMonitor->ReadNew(group);
    m_pMonitor->WriteCalc(monitor, group);
}

CThruModeAuto::CThruModeAuto(CEnumParameter* rxLine, CEnumParameter* rxSdhRate, CEnumParameter* auTypeInt,
                             CEnumParameter* rxVcType, CBoolParameter* rxBulk, CEnumParameter* throughMode)
    : CAuto(throughMode), m_inputs(rxLine, rxSdhRate, auTypeInt, rxVcType, rxBulk), m_pThroughMode(throughMode),
      m_registration(this, m_inputs.Parameters())
{
}

void CThruModeAuto::Calculate(uint8_t group)
{
    int32_t mode = m_pThroughMode->Read(group);
    if (!m_inputs.RxSdh(group))
        mode = THRU_NORM;
    // Drop and insert stays while one of its conditions still holds; the rule
    // judges the rest.
    if (m_inputs.DropConditions(group) == 0 && mode == THRU_DROP)
        mode = THRU_NORM;
    m_pThroughMode->WriteCalc(mode, group);
}

CSdhAuto::CSdhAuto(CEnumParameter* rxLine, CBoolParameter* thru, CEnumParameter* txLine)
    : CAuto(txLine), m_pRxLine(rxLine), m_pThru(thru), m_pTxLine(txLine), m_registration(this, {rxLine, thru})
{
}

void CSdhAuto::Calculate(uint8_t group)
{
    int32_t line = m_pTxLine->Read(group);
    if (m_pThru->ReadNew(group) && m_pRxLine->ReadNew(group) == LINE_SDH)
        line = LINE_SDH;
    m_pTxLine->WriteCalc(line, group);
}

CTickSrcAuto::CTickSrcAuto(CEnumParameter* rxLine, CEnumParameter* txLine, CEnumParameter* rxSdhRate,
                           CEnumParameter* txSdhRate, CEnumParameter* rxHiRate, CEnumParameter* txHiRate,
                           CBoolParameter* clkSrcInt, CBoolParameter* clkSrcOffPdh, CEnumParameter* tickSrc)
    : CAuto(tickSrc), m_inputs(rxLine, txLine, rxSdhRate, txSdhRate, rxHiRate, txHiRate, clkSrcInt, clkSrcOffPdh),
      m_pTickSrc(tickSrc), m_registration(this, m_inputs.Parameters())
{
}

void CTickSrcAuto::Calculate(uint8_t group)
{
    int32_t clock = m_pTickSrc->Read(group);
    if (m_inputs.LinesDiffer(group) || m_inputs.RatesDiffer(group))
        clock = MEAS_CLK_INT;
    const bool internal = m_inputs.ClkSrcInt(group);
    if (m_inputs.ClkSrcOffPdh(group))
        clock = MEAS_CLK_INT;
    else if (clock == MEAS_CLK_EXT && !internal)
        clock = MEAS_CLK_INT;
    else if (clock == MEAS_CLK_TX && internal)
        clock = MEAS_CLK_INT;
    m_pTickSrc->WriteCalc(clock, group);
}

CSpeedElectricalAuto::CSpeedElectricalAuto(CEnumParameter* line, CEnumParameter* sdhRate, CEnumParameter* portType,
                                           CEnumParameter* hiRate, CBoolParameter* speed, bool high)
    : CAuto(speed), m_pLine(line), m_pSdhRate(sdhRate), m_pPortType(portType), m_pHiRate(hiRate), m_pSpeed(speed),
      m_bHigh(high), m_registration(this, {line, sdhRate, portType, hiRate})
{
}

void CSpeedElectricalAuto::Calculate(uint8_t group)
{
    bool speed = false;
    if (m_pPortType->ReadNew(group) == PORT_EL) {
        switch (m_pLine->ReadNew(group)) {
        case LINE_PDH: speed = (m_pHiRate->ReadNew(group) == HI_140M) == m_bHigh; break;
        case LINE_SDH: speed = m_pSdhRate->ReadNew(group) == (m_bHigh ? SDH_STM1 : SDH_STM0); break;
        default: break;
        }
    }
    m_pSpeed->WriteCalc(speed, group);
}

CMeasExtClkPortAuto::CMeasExtClkPortAuto(CEnumParameter* port, CEnumParameter* rxLine, CEnumParameter* rxPortType,
                                         CBoolParameter* rxBalanced, CEnumParameter* rxHiRate,
                                         CEnumParameter* rxSdhRate)
    : CAuto(port), m_pPort(port), m_registration(this, {rxLine, rxPortType, rxBalanced, rxHiRate, rxSdhRate})
{
}

void CMeasExtClkPortAuto::Calculate(uint8_t group)
{
    m_pPort->WriteCalc(m_pPort->Read(group), group);
}

CMeasExtClkTypeAuto::CMeasExtClkTypeAuto(CEnumParameter* port, CEnumParameter* type)
    : CAuto(type), m_pType(type), m_registration(this, {port})
{
}

void CMeasExtClkTypeAuto::Calculate(uint8_t group)
{
    m_pType->WriteCalc(CLK_EXT_2M_DATA, group);
}
