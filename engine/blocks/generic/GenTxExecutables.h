// The generic transmitter's executables that other blocks reach (the
// transmit line outputs, switched off by the injection's LOS indicators),
// one slot per instance, and the executable classes it and other transmit
// blocks build. The rest of GenTxExecutables.def is the block's own.
#pragma once

#include "engine/blocks/generic/DdsExecutable.h"
#include "engine/blocks/generic/LineCodeExecutables.h"
#include "engine/blocks/generic/RxClockExecutables.h"
#include "engine/blocks/generic/StructureExecutables.h"
#include "engine/blocks/generic/TermExecutables.h"
#include "engine/blocks/generic/TxExecutables.h"
#include "engine/core/TypedExecutables.h"
#include "engine/core/WithAlarmsExecutables.h"

#define GENTX_EXEC(Array, Class, Arguments)
#define GENTX_SHARED_EXEC(Array, Class, Arguments) extern Class* Array[2];
#define GENTX_JITTER_EXEC GENTX_EXEC
#include "engine/blocks/generic/GenTxExecutables.def"
#undef GENTX_EXEC
#undef GENTX_SHARED_EXEC
#undef GENTX_JITTER_EXEC
