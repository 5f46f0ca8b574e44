#include "engine/blocks/path/LPathTxParams.h"

#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathTx.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"

namespace {

// Only C2 is set: an unspecified payload (0x02), until the label auto runs.
const uint8_t kPohVc3Default[kHpPohBytes] = {0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
// V5 label 010: asynchronous.
const uint8_t kPohDefault[kVc1xPohBytes] = {0x04, 0x00, 0x00, 0x00};
// The pointer value's minimum is fixed at 0.
CUint32Parameter* const kNoMinimum = nullptr;

}  // namespace

#define SLOT_TABLE "engine/blocks/path/LPathTxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD LPathTxParamsCtor
#define SLOT_TEAR_DOWN LPathTxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
