// Ds1RxAutosCtor and Ds1RxAutosDtor (Ds1RxAutos.def): the framed, SF, ESF
// and CRC-6 flags, the framing a timeslot low rate forces, jitter and
// wander on the line and their recording, the customer edition's DS1 jitter
// switch, the VF channel's flags and the equaliser. The 64 kbit/s mask has
// no auto: a mask of 0 stands and selects no timeslot.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/tcarrier/Ds1FramedAuto.h"
#include "engine/blocks/tcarrier/Ds1Jitter.h"
#include "engine/blocks/tcarrier/Ds1Rx.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Polarity.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds1RxAutos.def"
#define SLOT_BUILD Ds1RxAutosCtor
#define SLOT_TEAR_DOWN Ds1RxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
