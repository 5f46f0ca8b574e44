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

namespace {

const char* const ps1M5IdleCode[] = {"AIS", "IDLE"};
const char* const ps1m5LoopType[] = {"IN", "FDL", "HDSL:SHORT", "USER", "HDSL:LONG"};
const char* const ps1m5LoopModeInband[] = {"CSU", "NIU:FAC1", "NIU:FAC2"};
const char* const ps1m5LoopModeFdl[] = {"LINE", "PAYL"};
const char* const ps1m5LoopModeHdslShort[] = {"NLOC", "NDU1", "NDU2", "NREM", "CREM", "CDU1", "CDU2", "CLOC"};
const char* const ps1m5LoopModeHdslLong[] = {"HTU-C", "H4R1", "H4R2", "H4R3", "HTU-R"};
const char* const ps1m5LoopWiresHdslLong[] = {"4WIRE", "2WIRE"};
const char* const ps1m5LoopEndHdslLong[] = {"NET", "CPE"};
const char* const ps1M5VfMode[] = {"TALK", "TONE"};
const char* const ps1M5VfABCDType[] = {"ONHOOK", "OFFHOOK", "WINK", "USER"};

}  // namespace

// In the order the parameters file builds them.
CEnumConverter ec1M5IdleCode(ps1M5IdleCode, 2);
CEnumConverter ec1m5LoopType(ps1m5LoopType, 5);
CEnumConverter ec1m5LoopModeInband(ps1m5LoopModeInband, 3);
CEnumConverter ec1m5LoopModeFdl(ps1m5LoopModeFdl, 2);
CEnumConverter ec1m5LoopModeHdslShort(ps1m5LoopModeHdslShort, 8);
CEnumConverter ec1m5LoopModeHdslLong(ps1m5LoopModeHdslLong, 5);
CEnumConverter ec1m5LoopWiresHdslLong(ps1m5LoopWiresHdslLong, 2);
CEnumConverter ec1m5LoopEndHdslLong(ps1m5LoopEndHdslLong, 2);
static CEnumConverter ec1M5VfMode(ps1M5VfMode, 2);
CEnumConverter ec1M5VfABCDType(ps1M5VfABCDType, 4);

#define SLOT_TABLE "engine/blocks/tcarrier/Ds1TxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD Ds1TxParamsCtor
#define SLOT_TEAR_DOWN Ds1TxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
