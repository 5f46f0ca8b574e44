// E1TxAutosCtor and its teardown (E1TxAutos.def): the clock switches and
// their group memberships, the structure flags, the framing and timeslots a
// 64 kbit/s low rate forces, the VF channel's flags and channel, and the
// jitter switches and amplitude limit.
#include "engine/blocks/ecarrier/64kTimeslotAuto.h"
#include "engine/blocks/ecarrier/E1ChannelAuto.h"
#include "engine/blocks/ecarrier/E1FramedAuto.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1Tx.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/ecarrier/PdhClockGroup.h"
#include "engine/blocks/ecarrier/PdhTxJitter.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxClockGroups.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/TxClockAutos.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/blocks/section/SohTxClock.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Polarity.h"
#include "engine/core/Registration.h"

namespace {

const int32_t paramE1VfTone[] = {E1_VF_TONE, -1};
const int32_t paramE1AbcdUser[] = {E1_ABCD_USER, -1};

}  // namespace

#define SLOT_TABLE "engine/blocks/ecarrier/E1TxAutos.def"
#define SLOT_ROWS "engine/blocks/kit/AutoRows.inc"
#define SLOT_BUILD E1TxAutosCtor
#define SLOT_TEAR_DOWN E1TxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
