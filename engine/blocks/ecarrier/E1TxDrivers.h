// The drivers of the 2 Mbit/s transmit half, one slot per instance
// (E1TxDrivers.def): the injection block drives the remote alarm and the
// error insertions, the E1 loop sequence the V.54 field.
#pragma once

#include "engine/blocks/ecarrier/E1IdleDriver.h"
#include "engine/blocks/ecarrier/E1RdiDriver.h"
#include "engine/blocks/ecarrier/E1V54Driver.h"
#include "engine/blocks/ecarrier/E1VfAbcdDriver.h"
#include "engine/blocks/ecarrier/SaDriver.h"
#include "engine/blocks/ecarrier/TSDriver.h"
#include "engine/hw/Driver.h"

#define SLOT_TABLE "engine/blocks/ecarrier/E1TxDrivers.def"
#include "engine/blocks/kit/SlotDeclarations.inc"
