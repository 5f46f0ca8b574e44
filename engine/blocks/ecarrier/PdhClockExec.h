// The transmit clock of a PDH line (140, 34, 8 and 2 Mbit/s, DS3, DS1): the
// transmit PLL programmed for the rate by the clock source, while the rate is
// the transmitted line and no wander measurement runs (in wander mode the
// PLL keeps whatever it was last set to). A run on the line and source
// applied last writes nothing and waits for no lock. The rates differ only in
// the three driver operations they call; the drivers are the generic
// transmitter's.
#pragma once

#include "engine/blocks/generic/PllDriver.h"
#include "engine/blocks/generic/System1ppsDriver.h"
#include "engine/blocks/generic/VcxoPllDriver.h"
#include "engine/core/AppliedValues.h"
#include "engine/core/Executable.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;

// INT: PLL type 0; EXT: 3; RX: the VCXO's receive reference, then 2; OFF: 1;
// SYS:1PPS: the 1 pps synthesiser, the VCXO's 1 pps reference, then 4.
// Registers on the line, the wander flag and the source.
template <void (CPllDriver::*SetPll)(ePllClockType), void (CVcxoPllDriver::*SetFromRx)(),
          void (CSystem1ppsDriver::*Set1pps)()>
class CPdhClockExecutable : public CExecutable {
public:
    bool Execute() override;

protected:
    CPdhClockExecutable(const char* name, CPllDriver* pll, CVcxoPllDriver* vcxo, CSystem1ppsDriver* system1pps,
                        CBoolParameter* line, CBoolParameter* wander, CEnumParameter* clkSrc);

private:
    CPllDriver* m_pPll;
    CVcxoPllDriver* m_pVcxo;
    CSystem1ppsDriver* m_pSystem1pps;
    CBoolParameter* m_pLine;
    CBoolParameter* m_pWander;
    CEnumParameter* m_pClkSrc;
    CAppliedValues m_applied;
    CRegistration m_registration;
};

#define PDH_CLOCK_EXEC(Class, Pll, Vcxo, Pps)                                                                    \
    class Class : public CPdhClockExecutable<&CPllDriver::Pll, &CVcxoPllDriver::Vcxo, &CSystem1ppsDriver::Pps> { \
    public:                                                                                                      \
        Class(CPllDriver* pll, CVcxoPllDriver* vcxo, CSystem1ppsDriver* system1pps, CBoolParameter* line,        \
              CBoolParameter* wander, CEnumParameter* clkSrc);                                                   \
    };
#include "engine/blocks/ecarrier/PdhClockRates.def"
#undef PDH_CLOCK_EXEC
