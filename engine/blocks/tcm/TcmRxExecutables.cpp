// TcmRxExecutablesCtor and TcmRxExecutablesDtor (TcmRxExecutables.def).
#include "engine/blocks/tcm/TcmRx.h"
#include "engine/blocks/tcm/TcmRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/measure/ResultsExecutable.h"

// SlotTable.inc is steered by these macros alone, so they come before its include; the last two
// name the functions it generates.
#define SLOT_TABLE "engine/blocks/tcm/TcmRxExecutables.def"
#define SLOT_BUILD TcmRxExecutablesCtor
#define SLOT_TEAR_DOWN TcmRxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
