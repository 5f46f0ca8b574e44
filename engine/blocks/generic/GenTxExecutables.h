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

#define SLOT_TABLE "engine/blocks/generic/GenTxExecutables.def"
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotDeclarations.inc"
