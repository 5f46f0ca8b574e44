// The low-order path transmitter's executables that other blocks reach:
// the overhead and trace ones take the injection block's modifiers and
// indicators.
#pragma once

#include "engine/blocks/path/LPathTxTraceExec.h"
#include "engine/core/TypedExecutables.h"
#include "engine/core/WithAlarmsExecutables.h"

#define SLOT_TABLE "engine/blocks/path/LPathTxExecutables.def"
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotDeclarations.inc"
