// The parameters of the receive pattern test, one slot per instance
// (BertRxParams.def); the stored user words and their flags twenty, word n
// of instance i at kBertWords * i + n - 1. The performance blocks read the
// enable and the bit rate, the coupler and the pages the settings.
#pragma once

#include "engine/blocks/bert/BertPatterns.h"
#include "engine/core/ParameterClasses.h"

#define SLOT_TABLE "engine/blocks/bert/BertRxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"
