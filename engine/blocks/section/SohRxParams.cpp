#include "engine/blocks/section/SohRxParams.h"

#include "engine/blocks/generic/GenRxConverters.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/section/SohRx.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/values/ValueNames.h"

namespace {

const char* const psSdhRsLen[] = {
#include "engine/values/RsTraceLengths.def"
};
const char* const psSdhApsDecode[] = {
#include "engine/values/ApsDecodes.def"
};
const char* const psSdhStm0eLineLevel[] = {"High", "DSX", "Monitor", "Low"};
const char* const psSts1AutoMode[] = {
#include "engine/values/Sts1AutoModes.def"
};
const char* const psSts145MAutoMode[] = {
#include "engine/values/Sts1Ds3AutoModes.def"
};

CEnumConverter ecSdhStm0eLineLevel(psSdhStm0eLineLevel, 4);
CEnumConverter ecSts1AutoMode(psSts1AutoMode);
CEnumConverter ecSts145MAutoMode(psSts145MAutoMode);

}  // namespace

CEnumConverter ecSdhRsLen(psSdhRsLen);
CEnumConverter ecSdhApsDecode(psSdhApsDecode);

#define SLOT_TABLE "engine/blocks/section/SohRxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD SohRxParamsCtor
#define SLOT_TEAR_DOWN SohRxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
