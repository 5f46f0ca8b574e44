// The OTN receiver's drivers, one slot per instance (OtnRxDrivers.def): the
// descrambler and FEC decoder switches and the OPU demapping mode.
#pragma once

class CUint8Driver;

#define SLOT_TABLE "engine/blocks/otn/OtnRxDrivers.def"
#include "engine/blocks/kit/SlotDeclarations.inc"
