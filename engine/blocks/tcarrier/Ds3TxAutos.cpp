// Ds3TxAutosCtor, Ds3TxRulesCtor and their teardowns (Ds3TxAutos.def,
// Ds3TxRules.def): the clock switches and their group memberships, the
// framed and C-bit flags and the framing forced where a DS1 is carried,
// the channel's validity, the jitter switches and amplitude, the loop
// commands' validity; and the refusals of an unframed DS3 carrying a DS1
// and of the clock choice.
#include "engine/blocks/ecarrier/PdhClockGroup.h"
#include "engine/blocks/ecarrier/PdhTxJitter.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxClockGroups.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/TxClockAutos.h"
#include "engine/blocks/generic/TxClockRules.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/blocks/section/SohTxClock.h"
#include "engine/blocks/tcarrier/Ds3FramedAuto.h"
#include "engine/blocks/tcarrier/Ds3Framing.h"
#include "engine/blocks/tcarrier/Ds3Tx.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Polarity.h"
#include "engine/core/Registration.h"
#include "engine/core/Rules.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds3TxAutos.def"
#define SLOT_ROWS "engine/blocks/kit/AutoRows.inc"
#define SLOT_BUILD Ds3TxAutosCtor
#define SLOT_TEAR_DOWN Ds3TxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds3TxRules.def"
#define SLOT_BUILD Ds3TxRulesCtor
#define SLOT_TEAR_DOWN Ds3TxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
