// The OTN transmitter's drivers, one slot per instance (OtnTxDrivers.def),
// the tandem connections' per instance and level: the OTU-1 framer's
// settings, and the alarm and error insertion the injection block drives.
#pragma once

#include "engine/blocks/otn/OtnTxArrayDrivers.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/hw/Driver.h"

#define OTNTX_DRIVER(Array, Class, Arguments) extern Class* Array[2];
#define OTNTX_TCM_DRIVER(Array, Class, Arguments) extern Class* Array[2][kOtnTcmLevels];
#include "engine/blocks/otn/OtnTxDrivers.def"
#undef OTNTX_DRIVER
#undef OTNTX_TCM_DRIVER
