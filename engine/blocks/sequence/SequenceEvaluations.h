// The sequence block's evaluation, one slot per instance (SequenceEvaluations.def).
#pragma once

#include "engine/blocks/sequence/MultiBertEsEval.h"

#define SLOT_TABLE "engine/blocks/sequence/SequenceEvaluations.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"
