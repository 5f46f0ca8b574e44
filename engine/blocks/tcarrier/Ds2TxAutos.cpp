// Ds2TxAutosCtor, Ds2TxRulesCtor and their teardowns (Ds2TxAutos.def,
// Ds2TxRules.def): the framed flag and the framing forced where a DS1 is
// put in, and the refusal of an unframed DS2 carrying a DS1.
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/tcarrier/Ds2FramedAuto.h"
#include "engine/blocks/tcarrier/Ds2RxParams.h"
#include "engine/blocks/tcarrier/Ds2Tx.h"
#include "engine/blocks/tcarrier/Ds2TxParams.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Polarity.h"
#include "engine/core/Rules.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds2TxAutos.def"
#define SLOT_BUILD Ds2TxAutosCtor
#define SLOT_TEAR_DOWN Ds2TxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds2TxRules.def"
#define SLOT_BUILD Ds2TxRulesCtor
#define SLOT_TEAR_DOWN Ds2TxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
