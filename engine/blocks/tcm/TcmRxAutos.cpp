// TcmRxAutosCtor and TcmRxAutosDtor (TcmRxAutos.def): the transmitted
// tandem connection status, the levels' flags and the path layers' container
// flags.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/tcm/OtnOhAuto.h"
#include "engine/blocks/tcm/TcmRx.h"
#include "engine/blocks/tcm/TcmRxParams.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Polarity.h"

#define SLOT_TABLE "engine/blocks/tcm/TcmRxAutos.def"
#define SLOT_BUILD TcmRxAutosCtor
#define SLOT_TEAR_DOWN TcmRxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
