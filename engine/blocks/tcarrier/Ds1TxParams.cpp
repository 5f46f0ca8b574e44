// Ds1TxParamsCtor and Ds1TxParamsDtor (Ds1TxParams.def), and the names of
// Ds1TxParams.h.
#include "engine/blocks/tcarrier/Ds1TxParams.h"

#include "engine/blocks/ecarrier/PdhClockGroup.h"
#include "engine/blocks/ecarrier/PdhTxJitter.h"
#include "engine/blocks/generic/GenTxConverters.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/blocks/tcarrier/Ds1Tx.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/values/ValueNames.h"

namespace {

const char* const ps1M5IdleCode[] = {
#include "engine/values/IdleCodes.def"
};
constexpr SValueName ps1m5LoopTypeRows[] = {
#include "engine/values/Ds1LoopTypes.def"
};
constexpr auto ps1m5LoopType = ValueNames(ps1m5LoopTypeRows);
const char* const ps1m5LoopModeInband[] = {
#include "engine/values/Ds1InbandLoops.def"
};
const char* const ps1m5LoopModeFdl[] = {
#include "engine/values/Ds1FdlLoops.def"
};
const char* const ps1m5LoopModeHdslShort[] = {
#include "engine/values/HdslShortLoops.def"
};
const char* const ps1m5LoopModeHdslLong[] = {
#include "engine/values/HdslLongLoops.def"
};
const char* const ps1m5LoopWiresHdslLong[] = {
#include "engine/values/HdslLongWires.def"
};
const char* const ps1m5LoopEndHdslLong[] = {
#include "engine/values/HdslLongEnds.def"
};
const char* const ps1M5VfMode[] = {
#include "engine/values/VfModes.def"
};
const char* const ps1M5VfABCDType[] = {
#include "engine/values/VfSignals1M5.def"
};

}  // namespace

// In the order the parameters file builds them.
CEnumConverter ec1M5IdleCode(ps1M5IdleCode);
CEnumConverter ec1m5LoopType(ps1m5LoopType);
CEnumConverter ec1m5LoopModeInband(ps1m5LoopModeInband);
CEnumConverter ec1m5LoopModeFdl(ps1m5LoopModeFdl);
CEnumConverter ec1m5LoopModeHdslShort(ps1m5LoopModeHdslShort);
CEnumConverter ec1m5LoopModeHdslLong(ps1m5LoopModeHdslLong);
CEnumConverter ec1m5LoopWiresHdslLong(ps1m5LoopWiresHdslLong);
CEnumConverter ec1m5LoopEndHdslLong(ps1m5LoopEndHdslLong);
static CEnumConverter ec1M5VfMode(ps1M5VfMode);
CEnumConverter ec1M5VfABCDType(ps1M5VfABCDType);

#define SLOT_TABLE "engine/blocks/tcarrier/Ds1TxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD Ds1TxParamsCtor
#define SLOT_TEAR_DOWN Ds1TxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
