// Ds3RxAutosCtor and Ds3RxAutosDtor (Ds3RxAutos.def): the framed and C-bit
// flags, the framing forced where a DS1 is taken out, the channel's and the
// auto channel's validity, whether jitter and wander are measured on the
// line and recorded, and the customer edition's DS3 jitter switch.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/tcarrier/Ds3FramedAuto.h"
#include "engine/blocks/tcarrier/Ds3Jitter.h"
#include "engine/blocks/tcarrier/Ds3Rx.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Polarity.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds3RxAutos.def"
#define SLOT_BUILD Ds3RxAutosCtor
#define SLOT_TEAR_DOWN Ds3RxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
