// The injection's error-rate generators and multi-error drivers, one slot
// per instance (InjTxDrivers.def); the executable table binds them to the
// injectors.
#pragma once

#include "engine/blocks/bert/ErrorRateDriver.h"
#include "engine/blocks/bert/MultiErrorDriver.h"

#define SLOT_TABLE "engine/blocks/bert/InjTxDrivers.def"
#include "engine/blocks/kit/SlotDeclarations.inc"
