#include "engine/blocks/ecarrier/PdhClockExec.h"

#include "engine/blocks/generic/GenTxValues.h"
#include "engine/core/Parameter.h"

template <void (CPllDriver::*SetPll)(ePllClockType), void (CVcxoPllDriver::*SetFromRx)(),
          void (CSystem1ppsDriver::*Set1pps)()>
CPdhClockExecutable<SetPll, SetFromRx, Set1pps>::CPdhClockExecutable(const char* name, CPllDriver* pll,
                                                                     CVcxoPllDriver* vcxo,
                                                                     CSystem1ppsDriver* system1pps,
                                                                     CBoolParameter* line, CBoolParameter* wander,
                                                                     CEnumParameter* clkSrc)
    : m_pPll(pll), m_pVcxo(vcxo), m_pSystem1pps(system1pps), m_pLine(line), m_pWander(wander), m_pClkSrc(clkSrc),
      m_registration(this, {line, wander, clkSrc})
{
    setName(name);
}

template <void (CPllDriver::*SetPll)(ePllClockType), void (CVcxoPllDriver::*SetFromRx)(),
          void (CSystem1ppsDriver::*Set1pps)()>
bool CPdhClockExecutable<SetPll, SetFromRx, Set1pps>::Execute()
{
    const bool drives = m_pLine->Read(0) && !m_pWander->Read(0);
    const int32_t source = m_pClkSrc->Read(0);
    if (m_applied.Unchanged(drives ? std::vector<double>{1, static_cast<double>(source)} : std::vector<double>{}) ||
        !drives)
        return true;
    switch (source) {
    case CLK_SRC_INT: (m_pPll->*SetPll)(PLL_CLOCK_INT); break;
    case CLK_SRC_EXT: (m_pPll->*SetPll)(PLL_CLOCK_EXT); break;
    case CLK_SRC_RX:
        (m_pVcxo->*SetFromRx)();
        (m_pPll->*SetPll)(PLL_CLOCK_RX);
        break;
    case CLK_SRC_OFF: (m_pPll->*SetPll)(PLL_CLOCK_OFFSET); break;
    case CLK_SRC_SYS_1PPS:
        (m_pSystem1pps->*Set1pps)();
        m_pVcxo->SetSystem1pps();
        (m_pPll->*SetPll)(PLL_CLOCK_SYS_1PPS);
        break;
    default: break;
    }
    return true;
}

#define PDH_CLOCK_EXEC(Class, Pll, Vcxo, Pps)                                                                \
    template class CPdhClockExecutable<&CPllDriver::Pll, &CVcxoPllDriver::Vcxo, &CSystem1ppsDriver::Pps>;    \
    Class::Class(CPllDriver* pll, CVcxoPllDriver* vcxo, CSystem1ppsDriver* system1pps, CBoolParameter* line, \
                 CBoolParameter* wander, CEnumParameter* clkSrc)                                             \
        : CPdhClockExecutable(#Class, pll, vcxo, system1pps, line, wander, clkSrc)                           \
    {                                                                                                        \
    }
#include "engine/blocks/ecarrier/PdhClockRates.def"
#undef PDH_CLOCK_EXEC
