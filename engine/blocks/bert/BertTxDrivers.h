// The drivers of the transmit pattern generators, one slot per instance
// (BertTxDrivers.def): the injection block switches the two bit-error
// enables to insert pattern bit errors.
#pragma once

#include "engine/blocks/bert/DwordDriver.h"
#include "engine/hw/Driver.h"

#define SLOT_TABLE "engine/blocks/bert/BertTxDrivers.def"
#include "engine/blocks/kit/SlotDeclarations.inc"
