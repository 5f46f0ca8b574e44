// SohTxExecutablesCtor and SohTxExecutablesDtor (SohTxExecutables.def).
#include "engine/blocks/section/SohTxExecutables.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxDrivers.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTx.h"
#include "engine/blocks/section/SohTxDrivers.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/Parameter.h"

namespace {

// Where a rate's overhead and trace memories take the bytes passed through:
// from index 512 up in the STM-0, STM-1 and STM-4 memories; the STM-16
// overhead memory from 2048, its trace memory from 64.
constexpr uint16_t kThruBase = 512;
constexpr uint16_t kStm16SohThruBase = 2048;
constexpr uint16_t kStm16TraceThruBase = 64;

}  // namespace

#define SLOT_TABLE "engine/blocks/section/SohTxExecutables.def"
#define SLOT_BUILD SohTxExecutablesCtor
#define SLOT_TEAR_DOWN SohTxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
