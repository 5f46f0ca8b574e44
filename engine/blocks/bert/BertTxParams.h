// The parameters of the transmit pattern test, one slot per instance
// (BertTxParams.def); the stored user words and their flags twenty, word n
// of instance i at kBertWords * i + n - 1. The injection block reads the
// pattern and overhead enables, the coupler and the pages the settings.
#pragma once

#include "engine/blocks/bert/BertPatterns.h"
#include "engine/core/ParameterClasses.h"

#define SLOT_TABLE "engine/blocks/bert/BertTxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"
