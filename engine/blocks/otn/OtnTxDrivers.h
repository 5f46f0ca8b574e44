// The OTN transmitter's drivers, one slot per instance (OtnTxDrivers.def),
// the tandem connections' per instance and level: the OTU-1 framer's
// settings, and the alarm and error insertion the injection block drives.
#pragma once

#include "engine/blocks/otn/OtnLevels.h"
#include "engine/blocks/otn/OtnTxArrayDrivers.h"
#include "engine/hw/Driver.h"

#define SLOT_TABLE "engine/blocks/otn/OtnTxDrivers.def"
#include "engine/blocks/kit/SlotDeclarations.inc"
