// Ds2TxExecutablesCtor and Ds2TxExecutablesDtor (Ds2TxExecutables.def).
#include <cstdint>

#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/tcarrier/Ds2Tx.h"
#include "engine/blocks/tcarrier/Ds2TxDrivers.h"
#include "engine/blocks/tcarrier/Ds3TxDrivers.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/TypedExecutables.h"

namespace {

// The DS2 justification counts of the transmitter, by the DS3's framing.
constexpr uint16_t kJustificationCBit = 0x769C;
constexpr uint16_t kJustificationM13 = 0x552A;

}  // namespace

#define SLOT_TABLE "engine/blocks/tcarrier/Ds2TxExecutables.def"
#define SLOT_BUILD Ds2TxExecutablesCtor
#define SLOT_TEAR_DOWN Ds2TxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
