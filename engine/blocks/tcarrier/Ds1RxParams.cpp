// Ds1RxParamsCtor and Ds1RxParamsDtor (Ds1RxParams.def), and the names and
// value lists of Ds1RxParams.h and Ds1Framing.h.
#include "engine/blocks/tcarrier/Ds1RxParams.h"

#include "engine/blocks/generic/GenRxConverters.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/tcarrier/Ds1Rx.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/values/ValueNames.h"

namespace {

const char* const ps1M5Framed[] = {
#include "engine/values/Framings1M5.def"
};
const char* const ps1M5LineCode[] = {
#include "engine/values/LineCodesB8zs.def"
};
const char* const ps1M5LineLevel[] = {
#include "engine/values/Terminations.def"
};
const char* const ps1M5VfCoding[] = {
#include "engine/values/VfCodings.def"
};
const char* const ps1M5VfListen[] = {"OFF", "RX1"};
const char* const ps1M5LoopEmulation[] = {
#include "engine/values/LoopEmulations.def"
};

CEnumConverter ec1M5LineLevel(ps1M5LineLevel);
CEnumConverter ec1M5VfCoding(ps1M5VfCoding);
CEnumConverter ec1M5VfListen(ps1M5VfListen, 2);

}  // namespace

CEnumConverter ec1M5Framed(ps1M5Framed);
CEnumConverter ec1M5LineCode(ps1M5LineCode);
CEnumConverter ec1M5LoopEmulation(ps1M5LoopEmulation);

const int32_t param1M5Unframed[] = {DS1_UNFRAM, -1};
const int32_t param1M5lofValid[] = {DS1_SF, DS1_ESF, -1};
const int32_t param1M5sfValid[] = {DS1_SF, -1};
const int32_t param1M5crcValid[] = {DS1_ESF, -1};

#define SLOT_TABLE "engine/blocks/tcarrier/Ds1RxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD Ds1RxParamsCtor
#define SLOT_TEAR_DOWN Ds1RxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
