#include "engine/blocks/section/SohRxParams.h"

#include "engine/blocks/generic/GenRxConverters.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/section/SohRx.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"

namespace {

const char* const psSdhRsLen[] = {"1BYTE", "16BYTES"};
const char* const psSdhApsDecode[] = {"LINEAR", "RING"};
const char* const psSdhStm0eLineLevel[] = {"High", "DSX", "Monitor", "Low"};
const char* const psSts1AutoMode[] = {"STS1", "VT1.5"};
const char* const psSts145MAutoMode[] = {"DS1", "DS3"};

CEnumConverter ecSdhStm0eLineLevel(psSdhStm0eLineLevel, 4);
CEnumConverter ecSts1AutoMode(psSts1AutoMode, 2);
CEnumConverter ecSts145MAutoMode(psSts145MAutoMode, 2);

}  // namespace

CEnumConverter ecSdhRsLen(psSdhRsLen, 2);
CEnumConverter ecSdhApsDecode(psSdhApsDecode, 2);

#define SLOT_TABLE "engine/blocks/section/SohRxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD SohRxParamsCtor
#define SLOT_TEAR_DOWN SohRxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
