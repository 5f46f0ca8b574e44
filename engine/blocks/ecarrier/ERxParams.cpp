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

namespace {

const char* const psFramed[] = {"UNFRAM", "G751"};
const char* const ps140MLineCode[] = {"CMI"};
const char* const psLineCode[] = {"HDB3", "AMI"};
const char* const psTerm[] = {"TERM", "MON"};

}  // namespace

CEnumConverter ec140MFramed(psFramed, 2);
CEnumConverter ec140MLineCode(ps140MLineCode, 1);
CEnumConverter ec140MTerm(psTerm, 2);
CEnumConverter ec34MFramed(psFramed, 2);
CEnumConverter ec34MLineCode(psLineCode, 2);
CEnumConverter ec34MTerm(psTerm, 2);
CEnumConverter ec8MFramed(psFramed, 2);
CEnumConverter ec8MLineCode(psLineCode, 2);
CEnumConverter ec8MTerm(psTerm, 2);

const int32_t param140MlofValid[] = {FRAMED_G751, -1};
const int32_t param34MlofValid[] = {FRAMED_G751, -1};
const int32_t param8MlofValid[] = {FRAMED_G751, -1};

#define ERX_TABLE "engine/blocks/ecarrier/ERxParams.def"
#define ERX_ROWS "engine/blocks/kit/ParamRows.inc"
#define ERX_STEP Params
#include "engine/blocks/ecarrier/ERxRates.inc"
