// E4RxParamsCtor, E3RxParamsCtor, E2RxParamsCtor and their teardowns
// (ERxParams.def), and the names and value lists of ERxParams.h.
#include "engine/blocks/ecarrier/ERxParams.h"

#include "engine/blocks/ecarrier/E2Rx.h"
#include "engine/blocks/ecarrier/E3Rx.h"
#include "engine/blocks/ecarrier/E4Rx.h"
#include "engine/blocks/generic/GenRxConverters.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/values/ValueNames.h"

namespace {

const char* const psFramed[] = {
#include "engine/values/FramingsG751.def"
};
const char* const ps140MLineCode[] = {"CMI"};
const char* const psLineCode[] = {
#include "engine/values/LineCodesHdb3.def"
};
const char* const psTerm[] = {
#include "engine/values/TerminationsHiRate.def"
};

}  // namespace

CEnumConverter ec140MFramed(psFramed);
CEnumConverter ec140MLineCode(ps140MLineCode, 1);
CEnumConverter ec140MTerm(psTerm);
CEnumConverter ec34MFramed(psFramed);
CEnumConverter ec34MLineCode(psLineCode);
CEnumConverter ec34MTerm(psTerm);
CEnumConverter ec8MFramed(psFramed);
CEnumConverter ec8MLineCode(psLineCode);
CEnumConverter ec8MTerm(psTerm);

const int32_t param140MlofValid[] = {FRAMED_G751, -1};
const int32_t param34MlofValid[] = {FRAMED_G751, -1};
const int32_t param8MlofValid[] = {FRAMED_G751, -1};

#define ERX_TABLE "engine/blocks/ecarrier/ERxParams.def"
#define ERX_ROWS "engine/blocks/kit/ParamRows.inc"
#define ERX_STEP Params
#include "engine/blocks/ecarrier/ERxRates.inc"
