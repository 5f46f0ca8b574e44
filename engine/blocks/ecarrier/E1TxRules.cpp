// E1TxRulesCtor and its teardown (E1TxRules.def).
#include "engine/blocks/ecarrier/64kTimeslotRule.h"
#include "engine/blocks/ecarrier/E1ChannelRule.h"
#include "engine/blocks/ecarrier/E1Tx.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/ecarrier/PdhClockGroup.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/TxClockRules.h"
#include "engine/blocks/section/SohTxClock.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rules.h"

#define SLOT_TABLE "engine/blocks/ecarrier/E1TxRules.def"
#define SLOT_BUILD E1TxRulesCtor
#define SLOT_TEAR_DOWN E1TxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
