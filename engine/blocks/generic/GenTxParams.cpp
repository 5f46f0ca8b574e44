// GenTxParamsCtor and GenTxParamsDtor (GenTxParams.def).
#include "engine/blocks/generic/GenTxParams.h"

#include "engine/blocks/generic/GenRxConverters.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTx.h"
#include "engine/blocks/generic/GenTxConverters.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/values/ValueNames.h"

namespace {

// The converters only this block's parameters name their values with.
const char* const psTxLineLevel[] = {
#include "engine/values/TxLineLevels.def"
};
const char* const psDs3TxLineLevel[] = {
#include "engine/values/Ds3TxLineLevels.def"
};
CEnumConverter ecTxLineLevel(psTxLineLevel);
CEnumConverter ecDs3TxLineLevel(psDs3TxLineLevel);

}  // namespace

#define SLOT_TABLE "engine/blocks/generic/GenTxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD GenTxParamsCtor
#define SLOT_TEAR_DOWN GenTxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
