// BertTxParamsCtor and BertTxParamsDtor (BertTxParams.def).
#include "engine/blocks/bert/BertTxParams.h"

#include "engine/blocks/bert/BertTx.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"

namespace {

const char* const kTxWordKeys[kBertWords] = {
    "TX:PRBS:DWORD32_1", "TX:PRBS:DWORD32_2", "TX:PRBS:DWORD32_3", "TX:PRBS:DWORD32_4", "TX:PRBS:DWORD32_5",
    "TX:PRBS:DWORD32_6", "TX:PRBS:DWORD32_7", "TX:PRBS:DWORD32_8", "TX:PRBS:DWORD32_9", "TX:PRBS:DWORD32_10"};

}  // namespace

#define SLOT_TABLE "engine/blocks/bert/BertTxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD BertTxParamsCtor
#define SLOT_TEAR_DOWN BertTxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
