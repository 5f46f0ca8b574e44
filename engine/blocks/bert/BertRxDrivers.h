// The drivers of the receive pattern analysers, one slot per instance
// (BertRxDrivers.def), for the block's executables.
#pragma once

#include "engine/blocks/bert/DwordDriver.h"
#include "engine/hw/Driver.h"

#define SLOT_TABLE "engine/blocks/bert/BertRxDrivers.def"
#include "engine/blocks/kit/SlotDeclarations.inc"
