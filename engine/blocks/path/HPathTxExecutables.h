// The high-order path transmitter's executables that other blocks reach:
// the overhead and trace ones take the injection block's modifiers and
// indicators, the pointer one its generator's state.
#pragma once

#include "engine/blocks/path/HPathTxTraceExec.h"
#include "engine/blocks/path/PointerExec.h"
#include "engine/core/WithAlarmsExecutables.h"

#define SLOT_TABLE "engine/blocks/path/HPathTxExecutables.def"
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotDeclarations.inc"
