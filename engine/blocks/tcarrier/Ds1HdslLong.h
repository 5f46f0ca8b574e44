// The long HDSL loop codes over two wires reach no repeater: changing the
// wires to 2WIRE turns a committed H4R1, H4R2 or H4R3 mode into HTU-C (the
// auto, registered on the wires only); asking for 2WIRE together with a
// repeater mode is refused ("Invalid mode for Wires selection").
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"
#include "engine/core/Rule.h"

class CEnumParameter;

class CDs1HdslLongAuto : public CAuto {
public:
    CDs1HdslLongAuto(CEnumParameter* wires, CEnumParameter* mode);
    void Calculate(uint8_t group) override;

private:
    CEnumParameter* m_pWires;
    CRegistration m_registration;
};

class CDs1HdslLongRule : public CRule {
public:
    CDs1HdslLongRule(CEnumParameter* wires, CEnumParameter* mode);
    bool Vote(uint8_t group) override;

private:
    CEnumParameter* m_pWires;
    CEnumParameter* m_pMode;
    CRegistration m_registration;
};
