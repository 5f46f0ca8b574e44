#include "engine/blocks/generic/GenTxConverters.h"

#include "engine/values/ValueNames.h"

// Built before main runs from tables that live as long as the program.
namespace {

const char* const psClkSrc[] = {
#include "engine/values/ClockSources.def"
};
const char* const psClkSrcExt[] = {
#include "engine/values/ExtClockKinds.def"
};
constexpr SValueName psClkPortExtRows[] = {
#include "engine/values/ExtClockPorts.def"
};
constexpr auto psClkPortExt = ValueNames(psClkPortExtRows);
const char* const psLineCodeAux[] = {
#include "engine/values/LineCodesAux.def"
};
const char* const psThru[] = {
#include "engine/values/ThroughModes.def"
};
const char* const psExtClk2MLineCode[] = {
#include "engine/values/LineCodesHdb3.def"
};
const char* const psExtClkTerm[] = {
#include "engine/values/Terminations.def"
};
const char* const psExtClk1M5LineCode[] = {
#include "engine/values/LineCodesB8zs.def"
};

}  // namespace

CEnumConverter ecClkSrc(psClkSrc);
CEnumConverter ecClkSrcExt(psClkSrcExt);
CEnumConverter ecClkPortExt(psClkPortExt);
CEnumConverter ecLineCodeAux(psLineCodeAux);
CEnumConverter ecThru(psThru);
CEnumConverter ecExtClk2MLineCode(psExtClk2MLineCode);
CEnumConverter ecExtClk2MTerm(psExtClkTerm);
CEnumConverter ecExtClk1M5LineCode(psExtClk1M5LineCode);
CEnumConverter ecExtClk1M5LineLevel(psExtClkTerm);
