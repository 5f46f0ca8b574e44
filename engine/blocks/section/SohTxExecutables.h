// The section transmitter's executables that the injection block registers
// its indicators and modifiers with, one slot per instance.
#pragma once

#include "engine/blocks/generic/DdsExecutable.h"
#include "engine/blocks/generic/LineCodeExecutables.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/blocks/section/SdhRateExecutables.h"
#include "engine/blocks/section/SohTxExecs.h"
#include "engine/core/TypedExecutables.h"

#define SLOT_TABLE "engine/blocks/section/SohTxExecutables.def"
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotDeclarations.inc"
