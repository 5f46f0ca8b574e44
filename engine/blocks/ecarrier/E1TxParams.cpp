// E1TxParamsCtor and its teardown (E1TxParams.def), and the names of
// E1TxParams.h.
#include "engine/blocks/ecarrier/E1TxParams.h"

#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1Tx.h"
#include "engine/blocks/ecarrier/PdhClockGroup.h"
#include "engine/blocks/ecarrier/PdhTxJitter.h"
#include "engine/blocks/generic/GenTxConverters.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"

namespace {

const char* const ps64kIdle[] = {"AIS", "IDLE"};
const char* const ps2MVfMode[] = {"TALK", "TONE"};
const char* const ps2MVfABCDType[] = {"IDLE", "SEIZE", "USER"};

}  // namespace

CEnumConverter ec64kIdle(ps64kIdle, 2);
CEnumConverter ec2MVfMode(ps2MVfMode, 2);
CEnumConverter ec2MVfABCDType(ps2MVfABCDType, 3);

#define SLOT_TABLE "engine/blocks/ecarrier/E1TxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD E1TxParamsCtor
#define SLOT_TEAR_DOWN E1TxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
