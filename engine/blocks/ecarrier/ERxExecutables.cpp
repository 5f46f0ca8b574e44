// E4RxExecutablesCtor, E3RxExecutablesCtor, E2RxExecutablesCtor and their
// teardowns (ERxExecutables.def): framing, line code, termination,
// demultiplexer and channel registers, the 34 Mbit/s jitter filter, and
// the invalidation of the results by framing, channel and filter.
#include "engine/blocks/ecarrier/E2Rx.h"
#include "engine/blocks/ecarrier/E3Rx.h"
#include "engine/blocks/ecarrier/E4Rx.h"
#include "engine/blocks/ecarrier/EChanExecutables.h"
#include "engine/blocks/ecarrier/ERxDrivers.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/ecarrier/ETermExecutables.h"
#include "engine/blocks/ecarrier/PdhJitFilterExecutable.h"
#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/LineCodeExecutables.h"
#include "engine/core/Parameter.h"
#include "engine/core/TypedExecutables.h"
#include "engine/measure/ResultsExecutable.h"

#define ERX_TABLE "engine/blocks/ecarrier/ERxExecutables.def"
#define ERX_STEP Executables
#define ERX_INTERNAL
#include "engine/blocks/ecarrier/ERxRates.inc"
