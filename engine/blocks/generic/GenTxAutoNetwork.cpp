// GenTxAutosCtor and GenTxAutosDtor: the transmitter's auto network
// (GenTxAutoNetwork.def), its reset function and its clock groups, per
// instance. Its memberships leave the groups before the groups go.
#include "engine/blocks/generic/GenNetworkValueLists.h"
#include "engine/blocks/generic/GenRxAutos.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxResets.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTx.h"
#include "engine/blocks/generic/GenTxAutos.h"
#include "engine/blocks/generic/GenTxClockGroups.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/GenTxValues.h"
#include "engine/core/Parameter.h"
#include "engine/core/Registration.h"

namespace {

// The network's own value lists, each ended by -1 (the shared ones are in
// GenNetworkValueLists.h).
const int32_t paramTickExt[] = {MEAS_CLK_TX, MEAS_CLK_EXT, -1};
const int32_t paramExternal[] = {MEAS_CLK_EXT, -1};
const int32_t paramNormal[] = {THRU_NORM, -1};
const int32_t paramThru[] = {THRU_PAYL, THRU_TRANS, -1};
const int32_t paramPayloadThru[] = {THRU_PAYL, -1};
const int32_t paramTransparentThru[] = {THRU_TRANS, -1};
const int32_t paramDropInsertThru[] = {THRU_DROP, -1};
const int32_t paramOtnAsync[] = {OTN_MAP_ASYNC, -1};
const int32_t paramTsContainsLo[] = {LO_64K, LO_56K, -1};
const int32_t paramNotSma[] = {CLK_PORT_UNBAL, CLK_PORT_BAL, -1};
const int32_t paramBal[] = {CLK_PORT_BAL, -1};
const int32_t paramUnbal[] = {CLK_PORT_UNBAL, -1};
const int32_t param2MData[] = {CLK_EXT_2M_DATA, -1};
const int32_t param1M5Data[] = {CLK_EXT_1M5_DATA, -1};
const int32_t paramClock[] = {CLK_EXT_1M5, CLK_EXT_2M, -1};
const int32_t paramMeasClkSrcAuxValid[] = {CLK_EXT_1M5_DATA, CLK_EXT_2M_DATA, -1};
const int32_t paramClkSrcExt1m5[] = {CLK_EXT_1M5_DATA, CLK_EXT_1M5, -1};
const int32_t paramClkSrcExt1m5Data[] = {CLK_EXT_1M5_DATA, -1};
const int32_t paramClkSrcExt1m5Clk[] = {CLK_EXT_1M5, -1};
const int32_t paramClkSrcExt2m[] = {CLK_EXT_2M_DATA, CLK_EXT_2M, -1};
const int32_t paramClkSrcExt2mData[] = {CLK_EXT_2M_DATA, -1};
const int32_t paramClkSrcExt2mClk[] = {CLK_EXT_2M, -1};

}  // namespace

#define SLOT_TABLE "engine/blocks/generic/GenTxAutoNetwork.def"
#define SLOT_ROWS "engine/blocks/kit/AutoRows.inc"
#define SLOT_BUILD GenTxAutosCtor
#define SLOT_TEAR_DOWN GenTxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
