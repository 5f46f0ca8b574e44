// The OTN receiver's executables, one slot per instance
// (OtnRxExecutables.def): descrambler, FEC decoder and OPU mode, and the
// invalidators of the instance's results.
#pragma once

#include "engine/core/TypedExecutables.h"
#include "engine/measure/ResultsExecutable.h"

#define SLOT_TABLE "engine/blocks/otn/OtnRxExecutables.def"
#include "engine/blocks/kit/SlotDeclarations.inc"
