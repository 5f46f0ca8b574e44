// Ds1TxAutosCtor, Ds1TxRulesCtor and their teardowns (Ds1TxAutos.def,
// Ds1TxRules.def): the clock switches and their group memberships, the
// framed, SF, ESF and CRC-6 flags and the framing a timeslot low rate
// forces, the loop-code validity flags and their consistency, the VF
// channel's flags and signalling switches, thru mode, the jitter switches
// and amplitude; and the refusals that go with them.
#include "engine/blocks/ecarrier/PdhClockGroup.h"
#include "engine/blocks/ecarrier/PdhTxJitter.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxClockGroups.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/TxClockAutos.h"
#include "engine/blocks/generic/TxClockRules.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/blocks/section/SohTxClock.h"
#include "engine/blocks/tcarrier/Ds1FramedAuto.h"
#include "engine/blocks/tcarrier/Ds1HdslLong.h"
#include "engine/blocks/tcarrier/Ds1LoopTypeAuto.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1Thru.h"
#include "engine/blocks/tcarrier/Ds1Tx.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Polarity.h"
#include "engine/core/Registration.h"
#include "engine/core/Rules.h"

namespace {

const int32_t param1M5VfTone[] = {DS1_VF_TONE, -1};
const int32_t param1M5VfABCDUser[] = {DS1_SIG_USER, -1};
// The loop types of each group.
const int32_t paramInbandValid[] = {DS1_LOOP_IN, -1};
const int32_t paramFdlValid[] = {DS1_LOOP_FDL, -1};
const int32_t paramHdslShortValid[] = {DS1_LOOP_HDSL_SHORT, -1};
const int32_t paramHdslLongValid[] = {DS1_LOOP_HDSL_LONG, -1};
const int32_t paramUserValid[] = {DS1_LOOP_USER, -1};
// The types with loop-up and loop-down codes: all but USER.
const int32_t paramDirValid[] = {DS1_LOOP_FDL, DS1_LOOP_IN, DS1_LOOP_HDSL_SHORT, DS1_LOOP_HDSL_LONG, -1};
const int32_t paramFdl[] = {DS1_LOOP_FDL, -1};
const int32_t paramNotEsf[] = {DS1_UNFRAM, DS1_SF, -1};

}  // namespace

#define SLOT_TABLE "engine/blocks/tcarrier/Ds1TxAutos.def"
#define SLOT_ROWS "engine/blocks/kit/AutoRows.inc"
#define SLOT_BUILD Ds1TxAutosCtor
#define SLOT_TEAR_DOWN Ds1TxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds1TxRules.def"
#define SLOT_BUILD Ds1TxRulesCtor
#define SLOT_TEAR_DOWN Ds1TxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
