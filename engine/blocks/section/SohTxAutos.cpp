// SohTxAutosCtor, SohTxAutosDtor (SohTxAutos.def) and SohTxRulesCtor,
// SohTxRulesDtor (SohTxRules.def): the section transmitter's flags, its clock
// choices in the engine-wide clock groups, and the clock settings it refuses.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxClockGroups.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/GenTxValues.h"
#include "engine/blocks/generic/TxClockAutos.h"
#include "engine/blocks/generic/TxClockRules.h"
#include "engine/blocks/section/LaserBoolParameter.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTx.h"
#include "engine/blocks/section/SohTxClock.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Registration.h"

namespace {

// The lists end in -1 because they are passed as bare pointers without a count, as to
// CSystem1ppsClkSrcRule. A new value goes before the -1, and no listed value may itself be -1.
const int32_t paramClkOff[] = {CLK_SRC_OFF, -1};
const int32_t paramClkInt[] = {CLK_SRC_INT, -1};
const int32_t paramClk1pps[] = {CLK_SRC_SYS_1PPS, -1};
const int32_t paramClkExt[] = {CLK_SRC_EXT, -1};
const int32_t paramExtData[] = {CLK_EXT_1M5_DATA, CLK_EXT_2M_DATA, -1};
const int32_t paramPorts[] = {CLK_PORT_UNBAL, CLK_PORT_BAL, -1};
const int32_t paramBal[] = {CLK_PORT_BAL, -1};
const int32_t paramUnbal[] = {CLK_PORT_UNBAL, -1};
const int32_t param2MData[] = {CLK_EXT_2M_DATA, -1};
const int32_t param1M5Data[] = {CLK_EXT_1M5_DATA, -1};
const int32_t paramOptical[] = {PORT_OPT, -1};
const int32_t paramAnySdhRate[] = {SDH_STM0, SDH_STM1, SDH_STM4, SDH_STM16, -1};
const int32_t paramLen16[] = {RS_LEN_16BYTES, -1};
const int32_t paramLen1[] = {RS_LEN_1BYTE, -1};
const int32_t paramVc4c[] = {VC_VC4_4C, -1};
const int32_t paramVc16c[] = {VC_VC4_16C, -1};
// No type here is also in paramVc4c or paramVc16c, so a VC type matches at most one of the three
// lists.
const int32_t paramNonConc[] = {VC_TU11_VC11, VC_TU12_VC11, VC_VC12, VC_VC3, VC_VC4, -1};

}  // namespace

// The value lists must be declared before this include, since the table is expanded here and can
// use names of this file.
#define SLOT_TABLE "engine/blocks/section/SohTxAutos.def"
#define SLOT_ROWS "engine/blocks/kit/AutoRows.inc"
#define SLOT_BUILD SohTxAutosCtor
#define SLOT_TEAR_DOWN SohTxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// SlotTable.inc is included a second time, now for the rules. The table and function names get new
// values without an #undef here, which works because the first include has already dropped the old
// ones. No SLOT_ROWS is set for this table.
#define SLOT_TABLE "engine/blocks/section/SohTxRules.def"
#define SLOT_BUILD SohTxRulesCtor
#define SLOT_TEAR_DOWN SohTxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
