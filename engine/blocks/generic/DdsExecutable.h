// The frequency-offset executable of every rate transmitter: while the offset
// clock is selected it loads the DDS with the offset and re-locks the transmit
// PLL only for a large step; otherwise it loads a zero offset and re-locks. A
// run on the settings applied last loads nothing and re-locks nothing.
#pragma once

#include <string>

#include "engine/core/AppliedValues.h"
#include "engine/core/Executable.h"
#include "engine/core/Registration.h"
#include "engine/core/Rules.h"

class CBoolParameter;
class CFloatParameter;
class CDdsDriver;
class CPllDriver;

class CDdsExecutable : public CExecutable {
public:
    // A step of more than this many ppm from the last applied offset re-locks.
    static constexpr float kRelockPpm = 10000.0f;

    // Watches the three parameters. Also refuses, at the vote, an offset that
    // is not a finite number (the range lets a NaN through), so none reaches
    // the DDS word: "Number KEY out of range".
    CDdsExecutable(CBoolParameter* enable, CBoolParameter* offsetClock, CFloatParameter* offset, CDdsDriver* dds,
                   CPllDriver* pll);
    bool Execute() override;

    // The offset in ppm the DDS holds from this executable; "none" (the
    // largest float) after construction and whenever it is not applied.
    float getLastOffset() const { return m_fLastOffset; }

private:
    CBoolParameter* m_pEnable;
    CBoolParameter* m_pOffsetClock;
    CFloatParameter* m_pOffset;
    CDdsDriver* m_pDds;
    CPllDriver* m_pPll;
    float m_fLastOffset;
    std::string m_finiteMessage;
    CFloatLimitRule m_finiteRule;
    CAppliedValues m_applied;
    CRegistration m_registration;
};
