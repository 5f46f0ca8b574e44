// Ds3TxExecutablesCtor and Ds3TxExecutablesDtor (Ds3TxExecutables.def).
#include "engine/blocks/ecarrier/PdhClockExec.h"
#include "engine/blocks/ecarrier/PdhTxJitter.h"
#include "engine/blocks/generic/DdsExecutable.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxDrivers.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/LineCodeExecutables.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/blocks/tcarrier/Ds3FeacExec.h"
#include "engine/blocks/tcarrier/Ds3RxExecutables.h"
#include "engine/blocks/tcarrier/Ds3Tx.h"
#include "engine/blocks/tcarrier/Ds3TxDrivers.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/Parameter.h"

// The rows are compiled in this file, so whatever a row names must be declared by an include
// above, and a new row may need a new include. The table is expanded without a SLOT_ROWS file,
// unlike the parameter table in Ds3TxParams.cpp.
#define SLOT_TABLE "engine/blocks/tcarrier/Ds3TxExecutables.def"
#define SLOT_BUILD Ds3TxExecutablesCtor
#define SLOT_TEAR_DOWN Ds3TxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
