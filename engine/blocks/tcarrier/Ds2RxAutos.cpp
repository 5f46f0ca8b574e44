// Ds2RxAutosCtor, Ds2RxRulesCtor and their teardowns (Ds2RxAutos.def,
// Ds2RxRules.def): the framed flag and the framing forced where a DS1 is
// taken out; the framing refused while a test runs, and an unframed DS2
// carrying a DS1.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/tcarrier/Ds2FramedAuto.h"
#include "engine/blocks/tcarrier/Ds2Rx.h"
#include "engine/blocks/tcarrier/Ds2RxParams.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Polarity.h"
#include "engine/core/Rules.h"
#include "engine/measure/AppTriggerManager.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds2RxAutos.def"
#define SLOT_BUILD Ds2RxAutosCtor
#define SLOT_TEAR_DOWN Ds2RxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds2RxRules.def"
#define SLOT_BUILD Ds2RxRulesCtor
#define SLOT_TEAR_DOWN Ds2RxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
