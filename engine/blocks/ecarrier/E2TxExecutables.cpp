// E2TxExecutablesCtor and E2TxExecutablesDtor: the 8 Mbit/s column of
// ETxExecutables.def.
#include "engine/blocks/ecarrier/E2Tx.h"
#include "engine/blocks/ecarrier/EChanExecutables.h"
#include "engine/blocks/ecarrier/ETxDrivers.h"
#include "engine/blocks/ecarrier/ETxFramedExecutables.h"
#include "engine/blocks/ecarrier/ETxParams.h"
#include "engine/blocks/ecarrier/PdhClockExec.h"
#include "engine/blocks/ecarrier/PdhTxJitter.h"
#include "engine/blocks/generic/DdsExecutable.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxDrivers.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/LineCodeExecutables.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/core/Parameter.h"
#include "engine/core/TypedExecutables.h"

#define ETX(E4, E3, E2) E2
#define ETX_TABLE "engine/blocks/ecarrier/ETxExecutables.def"
#define SLOT_BUILD E2TxExecutablesCtor
#define SLOT_TEAR_DOWN E2TxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/ecarrier/ETxRate.inc"
