// The receiver's executables, one slot per instance (GenRxExecutables.def),
// and the executable classes it and other blocks build.
#pragma once

#include "engine/blocks/generic/CodecExecutables.h"
#include "engine/blocks/generic/LineCodeExecutables.h"
#include "engine/blocks/generic/RxClockExecutables.h"
#include "engine/blocks/generic/StructureExecutables.h"
#include "engine/blocks/generic/TermExecutables.h"
#include "engine/core/TypedExecutables.h"
#include "engine/measure/ResultsExecutable.h"

#define SLOT_TABLE "engine/blocks/generic/GenRxExecutables.def"
#include "engine/blocks/kit/SlotDeclarations.inc"
