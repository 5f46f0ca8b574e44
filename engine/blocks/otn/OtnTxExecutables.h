// The OTN transmitter's executables that the injection block attaches its
// trace mismatch and payload label insertions to, one slot per instance. The
// rest of OtnTxExecutables.def is the block's own.
#pragma once

#include "engine/blocks/otn/OtnTxExecClasses.h"
#include "engine/core/WithAlarmsExecutables.h"

#define OTNTX_EXEC(Array, Class, Arguments)
#define OTNTX_SHARED_EXEC(Array, Class, Arguments) extern Class* Array[2];
#define OTNTX_TCM_EXEC OTNTX_EXEC
#include "engine/blocks/otn/OtnTxExecutables.def"
#undef OTNTX_EXEC
#undef OTNTX_SHARED_EXEC
#undef OTNTX_TCM_EXEC
