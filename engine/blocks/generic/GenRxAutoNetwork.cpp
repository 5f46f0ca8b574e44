// GenRxAutosCtor and GenRxAutosDtor: the receiver's auto network
// (GenRxAutoNetwork.def) and its reset functions, per instance.
#include "engine/blocks/generic/GenNetworkValueLists.h"
#include "engine/blocks/generic/GenRx.h"
#include "engine/blocks/generic/GenRxAutos.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxResets.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

// The network's own value lists, each ended by -1 (the shared ones are in
// GenNetworkValueLists.h).
const int32_t paramJitterAdc[] = {HI_1M5, HI_2M, -1};
const int32_t paramWexaFeatures[] = {WEXA_DS1, WEXA_DS3, WEXA_SONET, -1};
const int32_t paramWexaDs1[] = {WEXA_DS1, -1};
const int32_t paramWexaDs3[] = {WEXA_DS3, -1};
const int32_t paramWexaSonet[] = {WEXA_SONET, -1};

}  // namespace

#define SLOT_TABLE "engine/blocks/generic/GenRxAutoNetwork.def"
#define SLOT_BUILD GenRxAutosCtor
#define SLOT_TEAR_DOWN GenRxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
