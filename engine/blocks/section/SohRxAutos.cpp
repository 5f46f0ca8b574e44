// SohRxAutosCtor, SohRxAutosDtor (SohRxAutos.def) and SohRxRulesCtor,
// SohRxRulesDtor (SohRxRules.def): the section receiver's flags and the
// settings it refuses while a test runs.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/section/SohRx.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SonetJitter.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rules.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

const int32_t paramLen16[] = {RS_LEN_16BYTES, -1};
const int32_t paramLen1[] = {RS_LEN_1BYTE, -1};
const int32_t paramOptical[] = {PORT_OPT, -1};
const int32_t paramAnySdhRate[] = {SDH_STM0, SDH_STM1, SDH_STM4, SDH_STM16, -1};
const int32_t paramVc4c[] = {VC_VC4_4C, -1};
const int32_t paramVc16c[] = {VC_VC4_16C, -1};
const int32_t paramConc[] = {VC_VC4_4C, VC_VC4_16C, -1};
const int32_t paramNonConc[] = {VC_TU11_VC11, VC_TU12_VC11, VC_VC12, VC_VC3, VC_VC4, -1};
const int32_t paramVt15[] = {1, -1};  // "VT1.5"
const int32_t paramDs1[] = {0, -1};   // "DS1"

}  // namespace

#define SLOT_TABLE "engine/blocks/section/SohRxAutos.def"
#define SLOT_BUILD SohRxAutosCtor
#define SLOT_TEAR_DOWN SohRxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

#define SLOT_TABLE "engine/blocks/section/SohRxRules.def"
#define SLOT_BUILD SohRxRulesCtor
#define SLOT_TEAR_DOWN SohRxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
