// OtnTxDriversCtor and OtnTxDriversDtor: the transmitter's drivers over the
// register map's ports (OtnTxDrivers.def).
#include "engine/blocks/otn/OtnTxDrivers.h"

#include <cstdint>

#include "engine/blocks/otn/OtnTx.h"
#include "engine/hw/RegisterMap.h"

namespace {

// A trace's sections in the framer's trace memory, for channel c: SAPI at c,
// DAPI at 128 + c, the operator part at 256 + c. The OTU section is channel
// 0, the ODU path channel 7, TCM k + 1 channel 6 - k.
constexpr uint32_t kSapiBase = 0;
constexpr uint32_t kDapiBase = 128;
constexpr uint32_t kUserBase = 256;
constexpr uint32_t kOtuChannel = 0;
constexpr uint32_t kOduChannel = 7;
constexpr uint32_t kTcm1Channel = 6;

}  // namespace

#define SLOT_TABLE "engine/blocks/otn/OtnTxDrivers.def"
#define SLOT_BUILD OtnTxDriversCtor
#define SLOT_TEAR_DOWN OtnTxDriversDtor
#include "engine/blocks/kit/SlotTable.inc"
