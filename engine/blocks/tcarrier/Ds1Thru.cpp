#include "engine/blocks/tcarrier/Ds1Thru.h"

#include "engine/blocks/generic/GenTxValues.h"
#include "engine/blocks/tcarrier/Ds1Framing.h"
#include "engine/core/Parameter.h"

namespace {

// The new values allow thru.
bool ThruAllowed(CBoolParameter* line, CEnumParameter* framing, CEnumParameter* clockSource, uint8_t group)
{
    const int32_t f = framing->ReadNew(group);
    return line->ReadNew(group) && (f == DS1_SF || f == DS1_ESF) && clockSource->ReadNew(group) == CLK_SRC_RX;
}

}  // namespace

CDs1ThruAuto::CDs1ThruAuto(CBoolParameter* line, CEnumParameter* framing, CEnumParameter* clockSource,
                           CBoolParameter* thru)
    : CAuto(thru), m_pLine(line), m_pFraming(framing), m_pClockSource(clockSource),
      m_registration(this, {line, framing, clockSource})
{
}

void CDs1ThruAuto::Calculate(uint8_t group)
{
    auto* thru = static_cast<CBoolParameter*>(m_pOutput);
    thru->WriteCalc(ThruAllowed(m_pLine, m_pFraming, m_pClockSource, group) && thru->Read(group), group);
}

CDs1ThruRule::CDs1ThruRule(CBoolParameter* line, CEnumParameter* framing, CEnumParameter* clockSource,
                           CBoolParameter* thru)
    : CRule("Invalid DS1 Through mode configuration"), m_pLine(line), m_pFraming(framing), m_pClockSource(clockSource),
      m_pThru(thru), m_registration(this, {line, framing, clockSource, thru})
{
}

bool CDs1ThruRule::Vote(uint8_t group)
{
    return !m_pThru->ReadNew(group) || ThruAllowed(m_pLine, m_pFraming, m_pClockSource, group);
}
