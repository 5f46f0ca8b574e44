// E4RxAutosCtor, E3RxAutosCtor, E2RxAutosCtor and their teardowns
// (ERxAutos.def): the framed flags, the framing forced where a lower rate is
// carried, and whether the 34 Mbit/s wander is measured and recorded.
#include "engine/blocks/ecarrier/E2Rx.h"
#include "engine/blocks/ecarrier/E3Rx.h"
#include "engine/blocks/ecarrier/E4Rx.h"
#include "engine/blocks/ecarrier/EFramedAuto.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Polarity.h"

#define ERX_TABLE "engine/blocks/ecarrier/ERxAutos.def"
#define ERX_STEP Autos
#define ERX_INTERNAL
#include "engine/blocks/ecarrier/ERxRates.inc"
