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
#include "engine/values/ValueNames.h"

namespace {

const char* const ps64kIdle[] = {
#include "engine/values/IdleCodes.def"
};
const char* const ps2MVfMode[] = {
#include "engine/values/VfModes.def"
};
const char* const ps2MVfABCDType[] = {
#include "engine/values/VfSignals2M.def"
};

}  // namespace

CEnumConverter ec64kIdle(ps64kIdle);
CEnumConverter ec2MVfMode(ps2MVfMode);
CEnumConverter ec2MVfABCDType(ps2MVfABCDType);

#define SLOT_TABLE "engine/blocks/ecarrier/E1TxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD E1TxParamsCtor
#define SLOT_TEAR_DOWN E1TxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
