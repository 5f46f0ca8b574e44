// TcmRxParamsCtor and TcmRxParamsDtor (TcmRxParams.def).
#include "engine/blocks/tcm/TcmRxParams.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/tcm/TcmRx.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"

namespace {

constexpr uint32_t kApiLength = kOtnTtiApiLength;
constexpr uint32_t kUserLength = kOtnTtiUserLength;

// Each array holds one name per level and none per instance, so a row that runs over the slots 6 *
// i + k has to index it with k alone.
const char* const pNameRxTcmOtnEn[kOtnTcmLevels] = TCM_LEVEL_KEYS("RX:TCM:OTN", "");
const char* const pNameRxOtnTcmTim[kOtnTcmLevels] = TCM_LEVEL_KEYS("RX:TCM:OTN", ":TIM");
const char* const pNameRxOtuTcmTtiSapi[kOtnTcmLevels] = TCM_LEVEL_KEYS("RX:TCM:OTN", ":TTI:SAPI");
const char* const pNameRxOtuTcmTtiDapi[kOtnTcmLevels] = TCM_LEVEL_KEYS("RX:TCM:OTN", ":TTI:DAPI");
const char* const pNameRxOtuTcmTtiUser[kOtnTcmLevels] = TCM_LEVEL_KEYS("RX:TCM:OTN", ":TTI:USER");

}  // namespace

// TcmRxParams.h expands this table with the same rows file, which keeps declarations and
// definitions in step. The name arrays and lengths above must come first, because the rows are
// expanded at the include below.
#define SLOT_TABLE "engine/blocks/tcm/TcmRxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD TcmRxParamsCtor
#define SLOT_TEAR_DOWN TcmRxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
