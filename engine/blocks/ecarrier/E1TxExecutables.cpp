// E1TxExecutablesCtor and its teardown (E1TxExecutables.def): framing, line
// code, timeslot switches, Sa bits, the clock with its offset, the
// 8 Mbit/s multiplexer bit, the idle filling, the VF channel with its codec
// and signalling, jitter and the V.54 loop codes.
#include "engine/blocks/ecarrier/E1TxExecutables.h"

#include "engine/blocks/ecarrier/E1IdleExecutable.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1SaExecutable.h"
#include "engine/blocks/ecarrier/E1Tx.h"
#include "engine/blocks/ecarrier/E1TxDrivers.h"
#include "engine/blocks/ecarrier/E1TxFramingExecutable.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/ecarrier/E1V54Exec.h"
#include "engine/blocks/ecarrier/E1VfAbcdExecutable.h"
#include "engine/blocks/ecarrier/ETxDrivers.h"
#include "engine/blocks/ecarrier/PdhClockExec.h"
#include "engine/blocks/ecarrier/PdhTxJitter.h"
#include "engine/blocks/ecarrier/VfSingleExecutableE1.h"
#include "engine/blocks/generic/CodecExecutables.h"
#include "engine/blocks/generic/DdsExecutable.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxDrivers.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/LineCodeExecutables.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/core/Parameter.h"

#define SLOT_TABLE "engine/blocks/ecarrier/E1TxExecutables.def"
#define SLOT_BUILD E1TxExecutablesCtor
#define SLOT_TEAR_DOWN E1TxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
