// E1RxAutosCtor and its teardown (E1RxAutos.def): the structure flags of the
// 2 Mbit/s signal, the framing and timeslots a 64 kbit/s low rate forces,
// the VF channel, jitter, wander and equaliser flags.
#include "engine/blocks/ecarrier/64kTimeslotAuto.h"
#include "engine/blocks/ecarrier/E1ChannelAuto.h"
#include "engine/blocks/ecarrier/E1FramedAuto.h"
#include "engine/blocks/ecarrier/E1Rx.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Polarity.h"

#define SLOT_TABLE "engine/blocks/ecarrier/E1RxAutos.def"
#define SLOT_BUILD E1RxAutosCtor
#define SLOT_TEAR_DOWN E1RxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
