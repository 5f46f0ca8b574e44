// Ds2RxParamsCtor and Ds2RxParamsDtor (Ds2RxParams.def), and the names and
// value list of Ds2RxParams.h.
#include "engine/blocks/tcarrier/Ds2RxParams.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/tcarrier/Ds2Rx.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"

namespace {

const char* const ps6MFramed[] = {"UNFRAM", "FRAM"};

}  // namespace

CEnumConverter ec6MFramed(ps6MFramed, 2);

const int32_t param6MlofValid[] = {DS2_FRAM, -1};

#define SLOT_TABLE "engine/blocks/tcarrier/Ds2RxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD Ds2RxParamsCtor
#define SLOT_TEAR_DOWN Ds2RxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
