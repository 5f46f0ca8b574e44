/*
 * Builds and tears down the transmitter's parameter slots from the table and row forms that the
 * header also declares them from, and holds the default path overhead, whose nine bytes stand in
 * the order of eHpPohByte.
 */
#include "engine/blocks/path/HPathTxParams.h"

#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/HPathTx.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"

namespace {

// Only C2 is set: an unspecified payload (0x02).
const uint8_t kPohDefault[kHpPohBytes] = {0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

}  // namespace

#define SLOT_TABLE "engine/blocks/path/HPathTxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD HPathTxParamsCtor
#define SLOT_TEAR_DOWN HPathTxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
