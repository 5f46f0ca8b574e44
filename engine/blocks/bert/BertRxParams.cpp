// BertRxParamsCtor and BertRxParamsDtor (BertRxParams.def).
#include "engine/blocks/bert/BertRxParams.h"

#include "engine/blocks/bert/BertRx.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"

namespace {

// Entry n - 1 is the key of DWORD32_n. A list with fewer than kBertWords entries would still
// compile and end in null pointers.
const char* const kRxWordKeys[kBertWords] = {
    "RX:PRBS:DWORD32_1", "RX:PRBS:DWORD32_2", "RX:PRBS:DWORD32_3", "RX:PRBS:DWORD32_4", "RX:PRBS:DWORD32_5",
    "RX:PRBS:DWORD32_6", "RX:PRBS:DWORD32_7", "RX:PRBS:DWORD32_8", "RX:PRBS:DWORD32_9", "RX:PRBS:DWORD32_10"};

}  // namespace

// The header expands the same rows as declarations, so a parameter is added in the .def file only.
#define SLOT_TABLE "engine/blocks/bert/BertRxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD BertRxParamsCtor
#define SLOT_TEAR_DOWN BertRxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
