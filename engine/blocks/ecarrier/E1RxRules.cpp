// E1RxRulesCtor and its teardown (E1RxRules.def): framing and line code
// refused while a test runs, the filter while a jitter test runs, an
// unframed signal under a 64 kbit/s low rate, reserved timeslots and the
// signalling timeslot as VF channel.
#include "engine/blocks/ecarrier/64kTimeslotRule.h"
#include "engine/blocks/ecarrier/E1ChannelRule.h"
#include "engine/blocks/ecarrier/E1Rx.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rules.h"
#include "engine/measure/AppTriggerManager.h"

#define SLOT_TABLE "engine/blocks/ecarrier/E1RxRules.def"
#define SLOT_BUILD E1RxRulesCtor
#define SLOT_TEAR_DOWN E1RxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
