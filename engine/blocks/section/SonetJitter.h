// The customer edition measures SDH jitter only at OC-3 (STM-1 optical): the
// rule refuses switching it on at another rate, and the auto switches it
// off when the edition or the rate moves away from OC-3.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"
#include "engine/core/Rule.h"

class CBoolParameter;

class CSonetJitterRule : public CRule {
public:
    // Registers on all three.
    CSonetJitterRule(CBoolParameter* wexaSonet, CBoolParameter* stm1o, CBoolParameter* jitterSonetMode);
    bool Vote(uint8_t group) override;

private:
    CBoolParameter* m_pWexaSonet;
    CBoolParameter* m_pStm1o;
    CBoolParameter* m_pJitterSonetMode;
    CRegistration m_registration;
};

class CSonetJitterAuto : public CAuto {
public:
    // Registers on the first two only: a change of the jitter setting itself
    // is the rule's to judge.
    CSonetJitterAuto(CBoolParameter* wexaSonet, CBoolParameter* stm1o, CBoolParameter* jitterSonetMode);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pWexaSonet;
    CBoolParameter* m_pStm1o;
    CBoolParameter* m_pJitterSonetMode;
    CRegistration m_registration;
};
