// The OTN receiver's drivers, one slot per instance (OtnRxDrivers.def): the
// descrambler and FEC decoder switches and the OPU demapping mode.
#pragma once

class CUint8Driver;

#define OTNRX_DRIVER(Array, Port) extern CUint8Driver* Array[2];
#include "engine/blocks/otn/OtnRxDrivers.def"
#undef OTNRX_DRIVER
