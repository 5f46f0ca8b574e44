// E4TxParamsCtor, E3TxParamsCtor, E2TxParamsCtor and their teardowns
// (ETxParams.def).
#include "engine/blocks/ecarrier/ETxParams.h"

#include "engine/blocks/ecarrier/E2Tx.h"
#include "engine/blocks/ecarrier/E3Tx.h"
#include "engine/blocks/ecarrier/E4Tx.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/ecarrier/PdhClockGroup.h"
#include "engine/blocks/ecarrier/PdhTxJitter.h"
#include "engine/blocks/generic/GenTxConverters.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"

#define ETX_TABLE "engine/blocks/ecarrier/ETxParams.def"
#define ETX_ROWS "engine/blocks/kit/ParamRows.inc"
#define ETX_STEP Params
#include "engine/blocks/ecarrier/ETxRates.inc"
