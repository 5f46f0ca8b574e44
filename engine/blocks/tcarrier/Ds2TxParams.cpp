// Ds2TxParamsCtor and Ds2TxParamsDtor (Ds2TxParams.def).
#include "engine/blocks/tcarrier/Ds2TxParams.h"

#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/tcarrier/Ds2RxParams.h"
#include "engine/blocks/tcarrier/Ds2Tx.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds2TxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD Ds2TxParamsCtor
#define SLOT_TEAR_DOWN Ds2TxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
