// Ds1TxExecutablesCtor and its teardown (Ds1TxExecutables.def): framing,
// 56k bit, timeslot switches, data link, the clock with its offset, line
// code, the DS2 multiplexer and channel, the VF channel with its codec and
// signalling, the idle filling, the loopback emulation's AIS, thru mode and
// jitter.
#include "engine/blocks/tcarrier/Ds1TxExecutables.h"

#include "engine/blocks/ecarrier/PdhClockExec.h"
#include "engine/blocks/ecarrier/PdhTxJitter.h"
#include "engine/blocks/generic/CodecExecutables.h"
#include "engine/blocks/generic/DdsExecutable.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxDrivers.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/LineCodeExecutables.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/blocks/tcarrier/Ds1EmulAisAlarm.h"
#include "engine/blocks/tcarrier/Ds1IdleExecutable.h"
#include "engine/blocks/tcarrier/Ds1RxDrivers.h"
#include "engine/blocks/tcarrier/Ds1RxEvaluations.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TSExecutable.h"
#include "engine/blocks/tcarrier/Ds1Tx.h"
#include "engine/blocks/tcarrier/Ds1TxDrivers.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds2TxDrivers.h"
#include "engine/blocks/tcarrier/Ds3TxDrivers.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/TypedExecutables.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds1TxExecutables.def"
#define SLOT_BUILD Ds1TxExecutablesCtor
#define SLOT_TEAR_DOWN Ds1TxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
