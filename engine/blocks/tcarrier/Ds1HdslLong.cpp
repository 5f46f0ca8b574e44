/*
 * Keeps the HDSL mode compatible with the wires: the auto recalculates the mode from the new
 * wires, and the rule votes on the new values of both. They share one repeater test, so the HTU-C
 * written by the auto passes the rule.
 */
#include "engine/blocks/tcarrier/Ds1HdslLong.h"

#include "engine/blocks/tcarrier/Ds1TxValues.h"
#include "engine/core/Parameter.h"

namespace {

bool IsRepeater(int32_t mode)
{
    return mode == DS1_HDSL_H4R1 || mode == DS1_HDSL_H4R2 || mode == DS1_HDSL_H4R3;
}

}  // namespace

CDs1HdslLongAuto::CDs1HdslLongAuto(CEnumParameter* wires, CEnumParameter* mode)
    : CAuto(mode), m_pWires(wires), m_registration(this, {wires})
{
}

void CDs1HdslLongAuto::Calculate(uint8_t group)
{
    auto* mode = static_cast<CEnumParameter*>(m_pOutput);
    int32_t value = mode->Read(group);
    // The committed mode is judged against the new wires: H4R2 becomes HTU-C on 2WIRE and is
    // written back unchanged on other wires.
    if (m_pWires->ReadNew(group) == DS1_WIRES_2 && IsRepeater(value))
        value = DS1_HDSL_HTUC;
    mode->WriteCalc(value, group);
}

CDs1HdslLongRule::CDs1HdslLongRule(CEnumParameter* wires, CEnumParameter* mode)
    : CRule("Invalid mode for Wires selection"), m_pWires(wires), m_pMode(mode), m_registration(this, {wires, mode})
{
}

bool CDs1HdslLongRule::Vote(uint8_t group)
{
    return !(m_pWires->ReadNew(group) == DS1_WIRES_2 && IsRepeater(m_pMode->ReadNew(group)));
}
