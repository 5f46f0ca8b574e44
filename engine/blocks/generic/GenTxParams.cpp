// GenTxParamsCtor and GenTxParamsDtor (GenTxParams.def).
#include "engine/blocks/generic/GenTxParams.h"

#include "engine/blocks/generic/GenRxConverters.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTx.h"
#include "engine/blocks/generic/GenTxConverters.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"

namespace {

// The converters only this block's parameters name their values with.
#define GENTX_SHARED_CONVERTER(Converter, NameTable, ...)
#define GENTX_PRIVATE_CONVERTER GENTX_DEFINE_CONVERTER
#include "engine/blocks/generic/GenTxConverters.def"
#undef GENTX_SHARED_CONVERTER
#undef GENTX_PRIVATE_CONVERTER

}  // namespace

#define SLOT_TABLE "engine/blocks/generic/GenTxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD GenTxParamsCtor
#define SLOT_TEAR_DOWN GenTxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
