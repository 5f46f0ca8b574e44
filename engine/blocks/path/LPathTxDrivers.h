// The low-order path transmitter's drivers, one slot per instance; the
// injection block switches the TU alarm and LP error ones.
#pragma once

#include "engine/blocks/path/HPathTxDriverClasses.h"
#include "engine/blocks/path/LpPohDriver.h"
#include "engine/blocks/path/PointerDriver.h"
#include "engine/hw/Driver.h"

#define SLOT_TABLE "engine/blocks/path/LPathTxDrivers.def"
#include "engine/blocks/kit/SlotDeclarations.inc"
